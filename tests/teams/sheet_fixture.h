#pragma once
// The team sheet on the headless menu display with the generated pictures:
// the tables the sheet reads, two teams with faces, and a way to run the
// sheet against a plan of clicks and checks.
#include <string>

#include "core/builtin_tables.h"
#include "core/flags.h"
#include "core/skills.h"
#include "core/team_table.h"
#include "core/toolkit/png_palette.h"
#include "core/toolkit/utility_module.h"
#include "teams/faces.h"
#include "teams/team_sheet.h"
#include "teams_fixture.h"

namespace teams_test {

// Key set 2's fire in these tests.
inline constexpr int key2_fire1 = 'C';

// Buttons of the sheet.
inline constexpr int sheet_first_tactic = 33;
inline constexpr int sheet_board_toggle = 51;
inline constexpr int sheet_opponent_view = 52;
inline constexpr int sheet_device = 55;
inline constexpr int sheet_play = 56;
inline constexpr int sheet_back = 57;

class SheetFixture : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    mouse_on();
    key[1]->fire1 = key2_fire1;
    for (int t = 0; t < tactic_count; ++t)
      for (int r = 1; r < player_slots; ++r) tactics_list[t][r] = r <= row_map_places ? row_map_table[t][r - 1] : r;
    for (int s = 0; s < price_steps; ++s) {
      price[s] = std::make_shared<t_price>();
      price[s]->level = price_table[s].level;
    }
    hair_color = hair_color_table;
    skin_color = skin_color_table;
    shaved_table = shaved_row_table;
    shaved_color = shaved_color_table;
    for (auto& entry : colors) entry = std::make_shared<t_color>();
    crc_init(crc_table);
    set_tactics_names();
    set_player_types();
    load_flags_table();
    settings->bench_size = 5;
    settings->show_flags = 1;
    own = make_team(u"HOME CLUB", 20, 0, u"ITA", control_player_coach, device_key_set_1, 0);
    other = make_team(u"AWAY CLUB", 18, 0, u"ESP", control_coach, no_device, 3);
  }

  // A team with n players numbered 1.., named "First<k>" "Last<k>", of
  // varied looks and skills, and three kits.
  static std::shared_ptr<t_team> make_team(const std::u16string& name, int n, int national, const std::u16string& country,
                                           int control, int device, int tactics) {
    auto t = std::make_shared<t_team>();
    t->name = name;
    t->country = country;
    t->national = national;
    t->number = 999;
    t->coach_name = u"Coach of " + name;
    t->control = control;
    t->device = device;
    t->tactics = tactics;
    t->players = CreateList<t_player>();
    for (int k = 1; k <= n; ++k) {
      auto p = t->new_player();
      p->number = k;
      p->name = u"First" + Str(k);
      p->surname = u"Last" + Str(k);
      p->nationality = k % 4 == 0 ? u"BRA" : country;
      p->role = k == 1 ? 0 : 1 + k % 7;
      p->hair_type = (k * 5) % hair_cut_count;
      p->hair_color = k % 9;
      p->skin = k % 7;
      p->passing = k % 8;
      p->shooting = (k * 3) % 8;
      p->heading = (k * 5) % 8;
      p->tackling = (k * 7) % 8;
      p->ball_control = (k + 3) % 8;
      p->speed = (k + 5) % 8;
      p->finishing = (k * 2) % 8;
      p->price = (k * 7) % price_steps;
      order_skills(*p);
      create_face(*p);
    }
    t->player_count = n;
    t->kits = CreateList<t_kit>();
    for (int k = 0; k < 3; ++k) {
      auto kit = t->new_kit();
      kit->type = k;
      kit->first = 4 + k;
      kit->second = 1;
    }
    t->kit_count = 3;
    return t;
  }

  // Runs the sheet of own against other; fails when it has not ended after
  // max_flips frames. Returns its result, or -2 after a fatal error, whose
  // message is kept.
  int run_sheet(int max_flips = 600) {
    headless::set_flip_limit(headless::flips() + max_flips);
    int result = -3;
    try {
      result = menu_team(*own, *other);
    } catch (const FatalError& error) {
      fatal = error.what();
      result = -2;
    } catch (const headless::FrameLimit&) {
      ADD_FAILURE() << "the sheet did not end";
    }
    headless::set_flip_limit(0);
    return result;
  }

  // The player at 1-based list position k.
  std::shared_ptr<t_player> listed(int k) const { return own->players->value_at(k - 1); }

  std::shared_ptr<t_team> own;
  std::shared_ptr<t_team> other;
  std::string fatal;
};

}  // namespace teams_test

#pragma once
// The team editors on the headless menu display with the generated
// pictures: team[0] is a squad made in memory (the sheet fixture's), or a
// team chosen from a team file of the test's own, and the screens run
// against a plan of clicks, keys and checks.
#include <memory>
#include <string>

#include "core/builtin_tables.h"
#include "core/team_file.h"
#include "core/toolkit/utility_module.h"
#include "menus/menu_pass.h"
#include "platform/core/timing.h"
#include "sheet_fixture.h"
#include "teams/player_field_edit.h"
#include "teams/team_choice.h"
#include "teams/team_editors.h"

namespace teams_test {

// The squad editor's buttons: cell (column c, row r) is 32 c + r.
constexpr int squad_cell(int column, int row) { return 32 * column + row; }
inline constexpr int col_hair_colour = 0;
inline constexpr int col_hair_type = 1;
inline constexpr int col_skin = 2;
inline constexpr int col_face = 3;
inline constexpr int col_number = 4;
inline constexpr int col_name = 5;
inline constexpr int col_surname = 6;
inline constexpr int col_nationality = 7;
inline constexpr int col_role = 8;
inline constexpr int col_passing = 9;
inline constexpr int col_price = 16;
inline constexpr int squad_team_name = 552;
inline constexpr int squad_details = 553;
inline constexpr int squad_add = 554;
inline constexpr int squad_delete = 555;
inline constexpr int squad_save = 556;
inline constexpr int squad_back = 557;

// The details editor's.
constexpr int details_row(int r) { return 44 + r; }
constexpr int details_tactic(int t) { return 56 + t; }
inline constexpr int details_team_name = 74;
inline constexpr int details_city = 76;
inline constexpr int details_coach = 84;
inline constexpr int details_style = 85;
inline constexpr int details_first_colour = 86;
inline constexpr int details_shorts = 88;
constexpr int details_kit(int k) { return 90 + k; }
inline constexpr int details_players = 95;
inline constexpr int details_add_kit = 96;
inline constexpr int details_delete_kit = 97;
inline constexpr int details_save = 98;
inline constexpr int details_back = 99;

class EditorFixture : public SheetFixture {
 protected:
  void SetUp() override {
    SheetFixture::SetUp();
    col = kit_color_table;
    ply_temp.reset();
    menu->modified = 0;
    menu->game_mode = game_mode_team_editing;
    menu->current = menu_edit_players_number;
    own->file = u"ita";
    own->number = 1;
    team[0] = own;
  }
  void TearDown() override {
    ply_temp.reset();
    SheetFixture::TearDown();
  }

  static std::string run_squad_editor(int max_flips = 800) {
    return run([] { menu_edit_players(*team[0]); }, max_flips);
  }
  static std::string run_details_editor(int max_flips = 800) {
    return run([] { menu_edit_team(*team[0]); }, max_flips);
  }

  // The player shown on row r of the edited team.
  static std::shared_ptr<t_player> on_row(int r) {
    return team[0]->players->value_at(tactics_list[team[0]->tactics][r] - 1);
  }

  // Keys while a text entry is open: each one held for a pass, then let go.
  static step key(int code) {
    return [code] {
      headless::press(code);
      headless::idle();
    };
  }
  // Characters typed one a pass, as the entry takes them.
  static step type(const std::string& latin1) {
    return [latin1] {
      for (char c : latin1) {
        headless::type_text(std::string(1, c));
      }
      headless::idle();
    };
  }
  // A held Backspace for that many passes.
  static step backspace(int passes) {
    return [passes] {
      headless::hold(vk::backspace, passes);
      headless::release(vk::backspace);
      headless::idle();
    };
  }
};

}  // namespace teams_test

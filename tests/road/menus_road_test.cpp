// The real program on the headless backend from its first start to the main
// menu and the friendly set-up: the buttons, the music fading in, the
// selection moved by keys and by the mouse, the squad rules stepped with
// their coupling and the settings file written at every step, Back, and the
// quit keys. Screenshots of both screens go to <build>/screenshots/.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/data_file_fixtures.h"
#include "core/globals.h"
#include "core/lexicon/dictionary.h"
#include "core/team_list.h"
#include "menus/league.h"
#include "menus/menu_globals.h"
#include "menus/menu_state.h"
#include "platform/gfx/keycodes.h"
#include "platform/headless/headless.h"
#include "road_frames.h"
#include "road_game_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr char settings_name[] = "zarvo_soccer.ini";
constexpr std::size_t settings_bytes = 104;
constexpr int substitutions_offset = 20;
constexpr int bench_offset = 24;
constexpr int not_written = -1;

struct saved_settings {
  bool present = false;
  std::size_t size = 0;
  int version = 0;
  int substitutions = 0;
  int bench = 0;
};

int big_endian_at(const std::vector<unsigned char>& b, int offset) {
  return int(std::uint32_t(b[offset]) << 24 | std::uint32_t(b[offset + 1]) << 16 | std::uint32_t(b[offset + 2]) << 8 |
             std::uint32_t(b[offset + 3]));
}

saved_settings read_settings_file() {
  saved_settings s;
  std::ifstream in(settings_name, std::ios::binary);
  if (!in) return s;
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  s.present = true;
  s.size = bytes.size();
  if (bytes.size() < settings_bytes) return s;
  s.version = big_endian_at(bytes, 0);
  s.substitutions = big_endian_at(bytes, substitutions_offset);
  s.bench = big_endian_at(bytes, bench_offset);
  return s;
}

// The whole settings file, written at this step, with these two values.
void expect_saved(int substitutions, int bench, const char* what) {
  const saved_settings s = read_settings_file();
  ASSERT_TRUE(s.present) << what << ": the file was written at this step";
  EXPECT_EQ(s.size, settings_bytes) << what;
  EXPECT_EQ(s.version, 73) << what;
  EXPECT_EQ(s.substitutions, substitutions) << what;
  EXPECT_EQ(s.bench, bench) << what;
}

void hold_only(const std::vector<int>& keys) {
  for (int k = 1; k < 256; ++k) headless::set_key(k, false);
  for (int k : keys) headless::set_key(k, true);
}

fs::path screenshot_folder() {
  const fs::path folder = fs::path(ZS_GAME_DIR).parent_path() / "screenshots";
  fs::create_directories(folder);
  return folder;
}

enum class screen { other, main_menu, friendly };

screen showing() {
  if (menu->current == 1 && btc == 6 && bt[6] && bt[6]->x == 592 && bt[6]->y == 400) return screen::main_menu;
  if (menu->current == 5 && btc == 9 && bt[9] && bt[9]->x == 422) return screen::friendly;
  return screen::other;
}

class MenusRoad : public ::testing::Test {
 protected:
  // The button table outlives a run; a stale one would pass for a screen.
  void SetUp() override {
    headless::init();
    btc = 0;
  }
  RoadGameFolder folder;
};

TEST_F(MenusRoad, MainMenuToFriendlySetUpAndBack) {
  ASSERT_FALSE(read_settings_file().present) << "a first run";

  // What to do at each flip of a visit to a screen, by the flip's number in
  // that visit. Keys set at flip n are read by the next pass, whose move
  // shows in the frame after it.
  std::vector<std::function<void()>> main_first(40), friendly(70), main_again(4);
  std::vector<int> subs_while_held;

  main_first[0] = [&] {
    EXPECT_EQ(btc, 6) << "no competition, so no seventh button";
    const std::u16string captions[] = {dictionary->term_game_options, dictionary->term_match_options,
                                       dictionary->term_controls,     dictionary->term_friendly,
                                       dictionary->term_diy_competition, dictionary->term_edit_teams};
    for (int i = 1; i <= 6; ++i) {
      EXPECT_EQ(bt[i]->caption_text, captions[i - 1]) << i;
      EXPECT_EQ(bt[i]->width, 320);
      EXPECT_EQ(bt[i]->height, 34);
      EXPECT_EQ(bt[i]->x, i <= 3 ? 112 : 592);
      EXPECT_EQ(bt[i]->y, 300 + 50 * ((i - 1) % 3));
    }
    EXPECT_EQ(selected(), 1);
  };
  main_first[1] = [] { headless::set_mouse(990, 640); };  // moved, but onto no button
  main_first[22] = [&] {
    EXPECT_EQ(selected(), 1) << "the pointer moved onto no button";
    headless::save_framebuffer((screenshot_folder() / "main_menu.png").string());
    hold_only({vk::down});
  };
  main_first[23] = [] { hold_only({}); };
  main_first[24] = [] {
    EXPECT_EQ(selected(), 2) << "down";
    hold_only({vk::right});
  };
  main_first[25] = [] { hold_only({}); };
  main_first[26] = [] {
    EXPECT_EQ(selected(), 5) << "right, on the same row";
    hold_only({vk::down});
  };
  main_first[27] = [] { hold_only({}); };
  main_first[28] = [] {
    EXPECT_EQ(selected(), 6);
    hold_only({vk::down});
  };
  main_first[29] = [] { hold_only({}); };
  main_first[30] = [] {
    EXPECT_EQ(selected(), 6) << "nothing below without a competition";
    headless::set_mouse(200, 415);  // onto button 3
  };
  main_first[32] = [] {
    EXPECT_EQ(selected(), 3) << "the moving pointer selects";
    headless::set_mouse(700, 310);  // onto button 4, the friendly
  };
  main_first[34] = [] {
    EXPECT_EQ(selected(), 4);
    headless::set_mouse_button(1, true);
  };

  friendly[0] = [&] {
    headless::set_mouse_button(1, false);
    EXPECT_EQ(menu->previous, 1);
    EXPECT_EQ(menu->game_mode, game_mode_friendly);
    EXPECT_EQ(team_list_target, 2);
    EXPECT_EQ(bt[1]->caption_text, dictionary->term_friendly);
    EXPECT_EQ(bt[3]->caption_text, u"2");
    EXPECT_EQ(bt[5]->caption_text, u"5");
    EXPECT_EQ(bt[6]->caption_text, dictionary->term_clubs);
    EXPECT_EQ(bt[9]->caption_text, dictionary->term_back);
    EXPECT_EQ(selected(), 6) << "club teams first";
    headless::save_framebuffer((screenshot_folder() / "friendly.png").string());
    EXPECT_FALSE(read_settings_file().present) << "entering writes nothing";
    hold_only({vk::up});
  };
  friendly[1] = [] { hold_only({}); };
  friendly[3] = [] {
    EXPECT_EQ(selected(), 5) << "up from the clubs: the bench value";
    hold_only({vk::comma});  // fire 1
  };
  friendly[4] = [] {
    hold_only({});
    expect_saved(2, 2, "bench 5 wraps to 2 and the limit follows");
    EXPECT_EQ(bt[5]->caption_text, u"5") << "the caption catches up on the next pass";
  };
  friendly[5] = [] {
    EXPECT_EQ(bt[5]->caption_text, u"2");
    hold_only({vk::up});
  };
  friendly[6] = [] { hold_only({}); };
  friendly[8] = [] {
    EXPECT_EQ(selected(), 3);
    fs::remove(settings_name);
    hold_only({vk::comma});
  };
  friendly[9] = [] {
    hold_only({});
    expect_saved(2, 2, "a limit of 3 would pass the bench of 2");
  };
  friendly[11] = [] {
    fs::remove(settings_name);
    hold_only({vk::period});  // fire 2
  };
  friendly[12] = [] {
    expect_saved(2, 2, "a limit of 1 is below 2: the bench size");
    hold_only({vk::down});
  };
  friendly[13] = [] { hold_only({}); };
  friendly[15] = [] {
    EXPECT_EQ(selected(), 5);
    fs::remove(settings_name);
    hold_only({vk::period});
  };
  friendly[16] = [] {
    hold_only({});
    expect_saved(2, 5, "bench 2 wraps down to 5, the limit stays");
  };
  friendly[18] = [] { hold_only({vk::up}); };
  friendly[19] = [] { hold_only({}); };
  friendly[21] = [] {
    EXPECT_EQ(selected(), 3);
    fs::remove(settings_name);
    hold_only({vk::comma});
  };
  for (int f = 22; f <= 42; ++f) {
    friendly[f] = [&subs_while_held] {
      const saved_settings s = read_settings_file();
      if (s.present) {
        EXPECT_EQ(s.size, settings_bytes);
      }
      subs_while_held.push_back(s.present ? s.substitutions : not_written);
      fs::remove(settings_name);
    };
  }
  friendly[43] = [] {
    hold_only({});
    headless::set_mouse(512, 717);  // onto Back
  };
  friendly[45] = [] {
    EXPECT_EQ(selected(), 9);
    fs::remove(settings_name);
    hold_only({vk::period});
  };

  main_again[0] = [] {
    EXPECT_EQ(menu->previous, 5) << "Back returned to the main menu";
    EXPECT_FALSE(read_settings_file().present) << "Back writes nothing";
    hold_only({vk::left_alt, vk::f1});
  };

  screen last = screen::other;
  int visit_flip = 0;
  int main_visits = 0;
  headless::on_flip([&](int) {
    const screen now = showing();
    if (now != last) {
      visit_flip = 0;
      if (now == screen::main_menu) ++main_visits;
    } else {
      ++visit_flip;
    }
    last = now;
    std::vector<std::function<void()>>* plan = nullptr;
    if (now == screen::main_menu) plan = main_visits == 1 ? &main_first : &main_again;
    if (now == screen::friendly) plan = &friendly;
    if (plan && visit_flip < int(plan->size()) && (*plan)[std::size_t(visit_flip)]) (*plan)[std::size_t(visit_flip)]();
  });
  headless::set_flip_limit(2000);
  headless::idle(2);
  headless::press(vk::space);  // leaves the notice

  const road_outcome outcome = run_game();
  ASSERT_TRUE(outcome.ended) << outcome.fatal;
  EXPECT_EQ(main_visits, 2);
  EXPECT_EQ(menu->current, -1);
  EXPECT_FALSE(read_settings_file().present) << "the quit keys write nothing";

  // Music: from 0 up to the default volume 4 in steps of 0.25 a pass, so the
  // channel reaches 0.4 on the 16th pass and stays there.
  // Music: start-up starts it at level 0; then the main menu raises the
  // level by 0.25 a pass up to the default volume 4, so the channel reaches
  // 0.4 on the 16th pass and stays there.
  int music_channel = 0;
  std::vector<float> volumes;
  for (const auto& e : headless::audio_log()) {
    if (e.kind == headless::AudioEvent::Play && e.sound.find("menu.ogg") != std::string::npos) music_channel = e.channel;
    if (e.kind == headless::AudioEvent::Volume && e.channel == music_channel && music_channel != 0) {
      volumes.push_back(e.volume);
    }
  }
  ASSERT_GE(volumes.size(), 21u);
  EXPECT_EQ(volumes[0], 0.0f);
  for (std::size_t k = 1; k <= 20; ++k) {
    const double expected = 0.1f * std::min(4.0, 0.25 * double(k));
    EXPECT_NEAR(volumes[k], expected, 1e-6) << "pass " << k;
  }

  // Fire 1 held on the limit: steps at the press, 10 passes later, then
  // every 4, each written at once and no pass between writing: 3, 4, 5 and
  // back to 2.
  constexpr int n = not_written;
  EXPECT_EQ(subs_while_held,
            (std::vector<int>{3, n, n, n, n, n, n, n, n, n, 4, n, n, n, 5, n, n, n, 2, n, n}));
  EXPECT_EQ(settings->substitutions, 2);
  EXPECT_EQ(settings->bench_size, 5);
}

// With a competition in memory the main menu has a seventh button, which
// continues it or, once finished, restarts it; the competition button leads
// to the warning instead. The run stops at the first frame of the screen
// chosen.
struct CompetitionCase {
  const char* what;
  int finished;
  std::vector<int> moves;  // keys pressed one after another from button 1
  int target;
};

class MainMenuCompetition : public MenusRoad, public ::testing::WithParamInterface<CompetitionCase> {
 protected:
  void TearDown() override { league.reset(); }
};

TEST_P(MainMenuCompetition, SeventhButtonAndWarning) {
  const CompetitionCase& c = GetParam();
  data_test::TeamBlock alpha;
  alpha.number = 1;
  alpha.name = "Alpha";
  data_test::TeamBlock beta;
  beta.number = 2;
  beta.name = "Beta";
  data_test::put_file("data/team_tst.zvt", data_test::team_block(alpha) + data_test::team_block(beta));
  league = new_designed_league();
  league->teams = CreateList<t_team>();
  for (int n : {2, 1}) {
    auto t = std::make_shared<t_team>();
    t->file = u"tst";
    t->number = n;
    t->name = u"Before";
    t->won = 1;
    t->points = 3;
    league->teams->add_last(t);
  }
  league->matches_played = 1;
  league->legs_played = 1;
  league->total_matches = 1;
  league->finished = c.finished;

  std::vector<std::function<void()>> plan;
  plan.push_back([&] {
    EXPECT_EQ(btc, 7);
    EXPECT_EQ(bt[7]->caption_text,
              c.finished ? dictionary->term_restart_competition : dictionary->term_continue_competition);
    EXPECT_EQ(bt[7]->font, 10);
    EXPECT_EQ(bt[7]->x, 252);
    EXPECT_EQ(bt[7]->y, 470);
    EXPECT_EQ(bt[7]->width, 520);
    EXPECT_EQ(selected(), 1);
  });
  for (int k : c.moves) {
    plan.push_back([k] { hold_only({k}); });
    plan.push_back([] { hold_only({}); });
  }
  plan.push_back([] { hold_only({vk::comma}); });
  int main_flip = -1;
  headless::on_flip([&](int) {
    if (menu->current == c.target) headless::stop();
    if (menu->current != 1 || btc != 7) return;
    ++main_flip;
    if (main_flip < int(plan.size())) plan[std::size_t(main_flip)]();
  });
  headless::set_flip_limit(500);
  headless::idle(2);
  headless::press(vk::space);

  bool stopped = false;
  try {
    run_game();
  } catch (const headless::Stop&) {
    stopped = true;
  }
  EXPECT_TRUE(stopped) << c.what;
  EXPECT_EQ(menu->current, c.target);
  EXPECT_EQ(menu->previous, 1);
  ASSERT_TRUE(league);
  const auto first = league->teams->value_at(0);
  if (c.target == 51) {
    EXPECT_EQ(menu->game_mode, game_mode_competition);
  }
  if (c.finished && c.target == 51) {
    EXPECT_EQ(league->matches_played + league->legs_played + league->finished, 0);
    EXPECT_EQ(first->name, u"Beta") << "read again from its team file";
    EXPECT_EQ(first->won + first->points, 0);
  } else {
    EXPECT_EQ(league->matches_played, 1) << "standings untouched";
    EXPECT_EQ(first->name, u"Before");
    EXPECT_EQ(first->points, 3);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MainMenuCompetition,
    ::testing::Values(
        // 1 down 2 down 3 down 7 up 3 down 7.
        CompetitionCase{"restart", 1, {vk::down, vk::down, vk::down, vk::up, vk::down}, 51},
        CompetitionCase{"continue", 0, {vk::right, vk::down, vk::down, vk::down}, 51},
        CompetitionCase{"warning", 0, {vk::right, vk::down}, 58}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace

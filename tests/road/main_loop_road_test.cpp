// The top-level loop on the real program: screens, the team sheets and the
// match stand in as small fakes registered by number, so that the loop's own
// work (menu display and fonts, entry settings, the pre-match step and the
// match step) can be followed from the notice to the end.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/main_loop.h"
#include "menus/menu_globals.h"
#include "menus/menu_pass.h"
#include "menus/menu_state.h"
#include "platform/core/timing.h"
#include "platform/gfx/display.h"
#include "platform/gfx/keycodes.h"
#include "platform/headless/headless.h"
#include "road_frames.h"
#include "road_game_folder.h"

namespace {

constexpr const char* menu_error = "Menu error: invalid menu number!";

// What the fakes saw, and what each of them does when called.
struct loop_trace {
  std::vector<std::string> events;
  std::map<int, std::function<void()>> screens;
  std::function<int(t_team&, t_team&)> sheet;
  std::vector<const t_player*> faces;
};
loop_trace* trace = nullptr;

template <int N>
void fake_screen() {
  trace->events.push_back("screen " + std::to_string(N) + " previous " + std::to_string(menu->previous));
  trace->screens.at(N)();
}
void fake_face(t_player& who) { trace->faces.push_back(&who); }
int fake_sheet(t_team& shown, t_team& opponent) { return trace->sheet(shown, opponent); }
void fake_match() {
  trace->events.push_back("match " + std::to_string(GraphicsWidth()) + "x" + std::to_string(GraphicsHeight()));
  trace->screens.at(0)();
}

std::shared_ptr<t_team> make_team(const std::u16string& name, int players, int kits, int control, int device) {
  auto t = std::make_shared<t_team>();
  t->name = name;
  t->players = CreateList<t_player>();
  for (int i = 0; i < players; ++i) t->new_player()->number = i + 1;
  t->player_count = players;
  t->kits = CreateList<t_kit>();
  for (int k = 0; k < kits; ++k) t->new_kit();
  t->kit_count = kits;
  t->control = control;
  t->device = device;
  return t;
}

// The fakes replace the game's own registrations once start-up has made them,
// at the notice's frame.
void register_fakes() {
  clear_registrations();
  register_screen(1, fake_screen<1>);
  register_screen(5, fake_screen<5>);
  register_screen(6, fake_screen<6>);
  register_screen(7, fake_screen<7>);
  register_screen(20, fake_screen<20>);
  register_screen(40, fake_screen<40>);
  register_screen(41, fake_screen<41>);
  register_screen(52, fake_screen<52>);
  register_match(fake_match);
  register_team_sheet(fake_face, fake_sheet);
}

// A run of the program: the notice is left with Space, and at the notice's
// frame the registrations are replaced (by the fakes, or as the test says).
void start_run(std::function<void()> registrations = register_fakes) {
  headless::init();
  script_start_up();
  headless::press(vk::space);
  headless::on_flip([registrations](int n) {
    if (n == 1) registrations();
  });
}

class LoopRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    trace = &t;
    t.screens[0] = [] {};
    start_run();
  }
  void TearDown() override {
    clear_registrations();
    trace = nullptr;
  }
  loop_trace t;
  RoadGameFolder folder;
};

// The display start-up opened serves the first screen; after each match the
// menu display is opened again and the fonts are loaded anew, and the screen
// that follows sees its own number as the previous one.
TEST_F(LoopRoad, MenuDisplayAndFontsAtTheStartAndAfterEachMatch) {
  TImage first_font;
  bool notice_still_shown = false;
  t.screens[1] = [&] {
    notice_still_shown = !lit_in(headless::framebuffer(), 0, 312, 1023, 323).empty();
    first_font = img_ucode10;
    menu->game_mode = game_mode_friendly;
    set_menu(0);
  };
  t.screens[0] = [] { EXPECT_FALSE(headless::mouse_visible()); };
  t.screens[41] = [&] {
    EXPECT_EQ(GraphicsWidth(), 1024);
    EXPECT_TRUE(lit_in(headless::framebuffer(), 0, 0, 1023, 767).empty()) << "a fresh display";
    EXPECT_NE(img_ucode10, first_font) << "the fonts are loaded again";
    EXPECT_TRUE(img_ucode14 && img_arrow);
    menu->game_mode = game_mode_competition;
    set_menu(0);
  };
  t.screens[52] = [] { set_menu(-1); };

  const road_outcome outcome = run_game();
  ASSERT_TRUE(outcome.ended) << outcome.fatal;
  EXPECT_EQ(outcome.status, 0);
  EXPECT_TRUE(notice_still_shown) << "the first screen runs on the display start-up opened";
  EXPECT_TRUE(first_font);
  const std::vector<std::string> expected = {"screen 1 previous 1", "match 800x600", "screen 41 previous 41",
                                             "match 800x600", "screen 52 previous 52"};
  EXPECT_EQ(t.events, expected);
  EXPECT_FALSE(headless::display_open()) << "the end closes the display";
  EXPECT_EQ(screen_w, 800);
  EXPECT_EQ(screen_h, 600);
}

// Entering 5, 6 and 7 sets the game mode (and for 5 the number of teams to
// choose) every time, Back included; a match that starts in team editing
// comes back to the main menu.
TEST_F(LoopRoad, EntrySettingsAndAMatchFromTeamEditing) {
  int main_menu_visits = 0;
  t.screens[1] = [&] {
    ++main_menu_visits;
    set_menu(main_menu_visits == 1 ? 5 : -1);
  };
  int friendly_visits = 0;
  t.screens[5] = [&] {
    EXPECT_EQ(menu->game_mode, game_mode_friendly);
    EXPECT_EQ(team_list_target, 2);
    team_list_target = 7;
    menu->game_mode = game_mode_team_editing;
    set_menu(++friendly_visits == 1 ? 6 : 7);
  };
  t.screens[6] = [] {
    EXPECT_EQ(menu->game_mode, game_mode_competition);
    set_menu(menu->previous);
  };
  t.screens[7] = [] {
    EXPECT_EQ(menu->game_mode, game_mode_team_editing);
    set_menu(0);
  };

  const road_outcome outcome = run_game();
  ASSERT_TRUE(outcome.ended) << outcome.fatal;
  const std::vector<std::string> expected = {"screen 1 previous 1", "screen 5 previous 1", "screen 6 previous 5",
                                             "screen 5 previous 6", "screen 7 previous 5", "match 800x600",
                                             "screen 1 previous 1"};
  EXPECT_EQ(t.events, expected);
}

TEST_F(LoopRoad, NumbersWithoutAScreenStop) {
  for (int number : {9, 13, 100}) {
    RoadGameFolder copy;
    start_run();
    t.screens[1] = [number] { set_menu(number); };
    const road_outcome outcome = run_game();
    EXPECT_EQ(outcome.fatal, menu_error) << number;
  }
  for (int step : {0, 30}) {
    RoadGameFolder copy;
    start_run([] {
      clear_registrations();
      register_screen(1, fake_screen<1>);
    });
    t.screens[1] = [step] {
      team[0] = make_team(u"A", 11, 3, control_computer, no_device);
      team[1] = make_team(u"B", 11, 3, control_computer, no_device);
      set_menu(step);
    };
    const road_outcome outcome = run_game();
    EXPECT_EQ(outcome.fatal, menu_error) << "step " << step << " without the code it runs";
  }
}

struct device_case {
  int control_0, device_0, control_1, device_1;
  int expected_0, expected_1;
  int sheets;
};

// The pre-match step: the music fades out, every player gets his face, the
// human teams' sheets are shown with default devices, and the squads, kits and
// devices go to the match by reference.
TEST_F(LoopRoad, PreMatchStepHandsBothSquadsOver) {
  const std::vector<device_case> cases = {
      {control_player_coach, no_device, control_coach, no_device, 1, 2, 2},
      {control_player_coach, 3, control_player_coach, no_device, 3, 1, 2},
      {control_computer, no_device, control_player_coach, no_device, no_device, 1, 1},
      {control_computer, no_device, control_computer, no_device, no_device, no_device, 0},
  };
  for (const device_case& c : cases) {
    RoadGameFolder copy;
    start_run();
    t.faces.clear();
    std::shared_ptr<t_team> home, away;
    std::vector<std::shared_ptr<t_player>> earlier;
    int sheets = 0;
    int fade_start_ms = 0;
    t.screens[1] = [&] {
      // An earlier squad of 20 in side 1, so that slots past a smaller squad
      // show whether they were cleared.
      auto big = make_team(u"Old", 20, 5, control_computer, no_device);
      for (int s = 1; s <= 20; ++s) player[1][s] = big->players->value_at(s - 1);
      for (int k = 0; k < 5; ++k) kit[1][k] = big->kits->value_at(k);
      home = make_team(u"Home", 18, 4, c.control_0, c.device_0);
      away = make_team(u"Away", 16, 3, c.control_1, c.device_1);
      team[0] = home;
      team[1] = away;
      music_volume = 4.0f;
      fade_start_ms = MilliSecs();
      set_menu(30);
    };
    t.sheet = [&](t_team& shown, t_team& opponent) {
      ++sheets;
      EXPECT_EQ(music_volume, 0.0f) << "the fade comes first";
      EXPECT_EQ(MilliSecs() - fade_start_ms, 400);
      EXPECT_EQ(t.faces.size(), 34u) << "all faces are made before the sheets";
      EXPECT_NE(&shown, &opponent);
      return 1;
    };
    t.screens[40] = [&] {
      EXPECT_EQ(menu->previous, 30);
      EXPECT_EQ(p[0]->device, c.expected_0);
      EXPECT_EQ(p[1]->device, c.expected_1);
      EXPECT_EQ(home->device, c.expected_0);
      EXPECT_EQ(away->device, c.expected_1);
      for (int s = 1; s <= 18; ++s) EXPECT_EQ(player[0][s], home->players->value_at(s - 1)) << s;
      for (int s = 1; s <= 16; ++s) EXPECT_EQ(player[1][s], away->players->value_at(s - 1)) << s;
      for (int s = 17; s < player_slots; ++s) EXPECT_FALSE(player[1][s]) << "slot " << s << " cleared";
      EXPECT_FALSE(player[0][0]);
      for (int k = 0; k < 4; ++k) EXPECT_EQ(kit[0][k], home->kits->value_at(k));
      EXPECT_FALSE(kit[0][4]);
      for (int k = 3; k < kit_slots; ++k) EXPECT_FALSE(kit[1][k]);
      set_menu(-1);
    };
    const road_outcome outcome = run_game();
    ASSERT_TRUE(outcome.ended) << outcome.fatal;
    EXPECT_EQ(sheets, c.sheets);
    EXPECT_EQ(t.events.back(), "screen 40 previous 30") << "the presentation follows";
    ASSERT_EQ(t.faces.size(), 34u);
    EXPECT_EQ(t.faces[0], home->players->first().get());
    EXPECT_EQ(t.faces[18], away->players->first().get()) << "the first team's faces first, in list order";
  }
}

// A sheet left by Back hands nothing over and shows no second sheet; the
// number it chose runs next, and coming back to 30 repeats the whole step.
TEST_F(LoopRoad, BackOnTheFirstSheetHandsNothingOver) {
  int sheets = 0;
  int visits_20 = 0;
  t.screens[1] = [] {
    player = {};
    team[0] = make_team(u"Home", 16, 3, control_player_coach, no_device);
    team[1] = make_team(u"Away", 16, 3, control_player_coach, no_device);
    music_volume = 2.25f;
    set_menu(30);
  };
  t.sheet = [&](t_team&, t_team&) {
    ++sheets;
    set_menu(20);
    return 0;
  };
  t.screens[20] = [&] {
    EXPECT_EQ(music_volume, -0.25f) << "a level of 2.25 fades to -0.25";
    EXPECT_EQ(p[0]->device, 0) << "nothing was handed over";
    EXPECT_FALSE(player[0][1]);
    set_menu(++visits_20 == 1 ? 30 : -1);
  };
  const road_outcome outcome = run_game();
  ASSERT_TRUE(outcome.ended) << outcome.fatal;
  EXPECT_EQ(sheets, 2) << "one sheet per pass through 30";
  EXPECT_EQ(t.faces.size(), 64u) << "the faces are made again";
  EXPECT_EQ(team[0]->device, 1);
  EXPECT_EQ(team[1]->device, no_device) << "the second sheet never came";
}

}  // namespace

// Moving the selection: nearest button by weighted distance, ties, what is
// no candidate, vertical before horizontal, and the devices merged.
#include "menu_fixture.h"

namespace menu_test {
namespace {

using Navigation = MenuFixture;

struct MoveCase {
  const char* what;
  std::vector<Box> boxes;
  int from;
  std::vector<int> held;
  int expected;
};

class NavigationMoves : public MenuFixture, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(NavigationMoves, ChoosesTheNearestCandidate) {
  const MoveCase& c = GetParam();
  layout(c.boxes);
  EXPECT_EQ(pass(c.from, c.held), c.expected) << c.what;
}

// Selection 1 has its centre at (500, 300) in every layout below.
const Box centre{450, 290, 100, 20};

INSTANTIATE_TEST_SUITE_P(
    Cases, NavigationMoves,
    ::testing::Values(
        // Straight up 50 costs 50; 30 aside and 40 up costs |(210, 40)| = 213.8.
        MoveCase{"straight above beats nearer aside", {centre, {480, 250, 100, 20}, {450, 240, 100, 20}}, 1,
                 {vk::up}, 3},
        MoveCase{"equal costs: the lower number", {centre, {600, 200, 100, 20}, {300, 200, 100, 20}}, 1,
                 {vk::up}, 2},
        MoveCase{"vertical overlap is no candidate for up", {centre, {450, 271, 100, 20}}, 1, {vk::up}, 1},
        MoveCase{"touching edges count as wholly above", {centre, {450, 270, 100, 20}}, 1, {vk::up}, 2},
        MoveCase{"horizontal overlap is no candidate for left", {centre, {360, 200, 91, 200}}, 1, {vk::left}, 1},
        MoveCase{"sideways the same row wins", {centre, {700, 290, 100, 20}, {600, 200, 100, 20}}, 1,
                 {vk::right}, 2},
        MoveCase{"labels are never chosen", {centre, {450, 100, 100, 20, 0}, {450, 400, 100, 20}}, 1, {vk::up}, 1},
        MoveCase{"only active exactly 1 counts", {centre, {450, 100, 100, 20, 2}}, 1, {vk::up}, 1},
        MoveCase{"a cost of 50000 is never chosen", {{450, 60000, 100, 20}, {450, 10000, 100, 20}}, 1, {vk::up}, 1},
        MoveCase{"no candidate: stays", {centre}, 1, {vk::down}, 1},
        MoveCase{"up and right: up first, then right of the new button",
                 {centre, {450, 200, 100, 20}, {700, 200, 100, 20}, {700, 290, 100, 20}}, 1, {vk::up, vk::right},
                 3},
        MoveCase{"key set 2 moves too", {centre, {450, 400, 100, 20}}, 1, {'Z'}, 2},
        MoveCase{"left on set 1 and right on set 2 cancel", {centre, {100, 290, 100, 20}, {800, 290, 100, 20}}, 1,
                 {vk::left, 'S'}, 1}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The main menu's layout: its own edge cases.
TEST_F(Navigation, MainMenuReachesTheCompetitionButtonFromBothColumns) {
  layout({{112, 300, 320, 34}, {112, 350, 320, 34}, {112, 400, 320, 34}, {592, 300, 320, 34},
          {592, 350, 320, 34}, {592, 400, 320, 34}});
  EXPECT_EQ(pass(3, {vk::down}), 3);
  EXPECT_EQ(pass(6, {vk::down}), 6);
  layout({{112, 300, 320, 34}, {112, 350, 320, 34}, {112, 400, 320, 34}, {592, 300, 320, 34},
          {592, 350, 320, 34}, {592, 400, 320, 34}, {252, 470, 520, 34}});
  pass(1);  // release between moves
  EXPECT_EQ(pass(3, {vk::down}), 7);
  pass(1);
  EXPECT_EQ(pass(6, {vk::down}), 7);
  pass(1);
  EXPECT_EQ(pass(7, {vk::up}), 3);  // ties with 6
}

TEST_F(Navigation, JoystickAndKeysMerge) {
  layout({centre, {100, 290, 100, 20}, {800, 290, 100, 20}});
  headless::set_joysticks({headless::Joystick{1.0f, 0, 0}});
  EXPECT_EQ(pass(1, {vk::left}), 1);  // left on set 1, right on joystick 1
  EXPECT_EQ(menu_input->x, 0);
  EXPECT_EQ(menu_input->x_repeat, 0);
  pass(1);
  headless::set_joysticks({headless::Joystick{0.4f, 0, 0}});
  EXPECT_EQ(pass(1), 1) << "half way or less is no direction";
  headless::set_joysticks({headless::Joystick{0.6f, 0, 0}});
  EXPECT_EQ(pass(1), 3);
  headless::set_joysticks({{}, headless::Joystick{0, 0, 0b10}});
  pass(1);
  EXPECT_EQ(menu_input->fire2, 1) << "second joystick's second button";
  EXPECT_EQ(menu_input->fire1, 0);
}

// The pass numbers on which a held direction moves and a held fire acts by
// the repeat test, counted from the press.
TEST_F(Navigation, HeldDirectionMovesAtOnceThenAfterEightThenEveryTwo) {
  std::vector<Box> row;
  for (int i = 0; i < 30; ++i) row.push_back({10 + 30 * i, 300, 20, 20});
  layout(row);
  int selection = 1;
  std::vector<int> moves;
  for (int p = 0; p < 15; ++p) {
    const int next = pass(selection, {vk::right});
    if (next != selection) moves.push_back(p);
    selection = next;
  }
  EXPECT_EQ(moves, (std::vector<int>{0, 8, 10, 12, 14}));
  pass(selection);
  EXPECT_EQ(pass(selection, {vk::right}), selection + 1) << "one pass released: the next press moves at once";
}

TEST_F(Navigation, CountersRunWithoutCandidates) {
  layout({centre});
  pass(1, {vk::up});
  EXPECT_EQ(menu_input->y_repeat, direction_first_repeat - 1);
}

// Passes on which fire 1 of key set 1 acts by the repeat test; it is held
// except on the passes from release_after until press_again.
std::vector<int> fire_acts(int passes, int release_after = -1, int press_again = -1) {
  std::vector<int> acts;
  for (int p = 0; p < passes; ++p) {
    const bool held = (release_after < 0 || p < release_after) || (press_again >= 0 && p >= press_again);
    pass(1, held ? std::vector<int>{vk::comma} : std::vector<int>{});
    if (menu_fire_repeat()) acts.push_back(p);
  }
  return acts;
}

TEST_F(Navigation, HeldFireRepeatsAfterTenThenEveryFour) {
  layout({centre});
  pass(1);
  pass(1);
  EXPECT_EQ(fire_acts(19), (std::vector<int>{0, 10, 14, 18}));
}

TEST_F(Navigation, FireHeldIntoANewScreenWaitsTenPasses) {
  layout({centre});
  pass(1, {vk::comma});
  pass(1, {vk::comma});
  reset_menu_input();
  std::vector<int> acts;
  for (int p = 1; p <= 12; ++p) {
    pass(1, {vk::comma});
    if (menu_fire_repeat()) acts.push_back(p);
  }
  EXPECT_EQ(acts, (std::vector<int>{10}));
}

TEST_F(Navigation, PressRightAfterAReleaseWaitsForTheCounter) {
  layout({centre});
  pass(1);
  pass(1);
  // Held for passes 0..2, released on 3, pressed again from 4 on: the
  // counter of the first press still runs, and the new press restarts it.
  EXPECT_EQ(fire_acts(16, 3, 4), (std::vector<int>{0, 14}));
}

TEST_F(Navigation, PressEdgeActsOncePerPress) {
  layout({centre});
  pass(1);
  int edges = 0;
  for (int p = 0; p < 20; ++p) {
    pass(1, {vk::comma});
    if (menu_fire1_pressed()) ++edges;
  }
  EXPECT_EQ(edges, 1);
}

TEST_F(Navigation, ResetKeepsFireValuesAndClearsDirections) {
  layout({centre});
  pass(1, {vk::comma, vk::up});
  reset_menu_input();
  EXPECT_EQ(menu_input->fire1, 1);
  EXPECT_EQ(menu_input->y, 0);
  EXPECT_EQ(menu_input->y_repeat, 0);
  EXPECT_EQ(menu_input->fire1_repeat, fire_first_repeat);
  EXPECT_EQ(menu_input->fire2_repeat, fire_first_repeat);
}

// The mouse's left button is fire 1 only on the selected button, a pass late.
TEST_F(Navigation, MouseButtonCountsOnTheSelectionOnePassLate) {
  layout({centre, {450, 400, 100, 20}});
  mouse->enabled = 1;
  headless::set_mouse(500, 300);
  auto mouse_pass = [&](int selection, bool down) {
    headless::set_mouse_button(1, down);
    read_mouse();
    return pass(selection);
  };
  mouse_pass(1, false);
  mouse_pass(1, true);
  EXPECT_EQ(menu_input->fire1, 0) << "the read before this one had it up";
  mouse_pass(1, true);
  EXPECT_EQ(menu_input->fire1, 1);
  mouse_pass(2, true);
  EXPECT_EQ(menu_input->fire1, 0) << "pointer not on the selected button";
  mouse->enabled = 0;
  mouse_pass(1, true);
  EXPECT_EQ(menu_input->fire1, 0) << "mouse not in use";
}

}  // namespace
}  // namespace menu_test

// The team sheet: its opening state and row colours, exchanges under a new
// tactic, the device button, Play's two conditions, Back by game mode, the
// read-only opponent view, the quit keys, and the yellow small font.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/input/input.h"
#include "core/toolkit/png_palette.h"
#include "menus/button.h"
#include "menus/menu_pass.h"
#include "platform/gfx/keycodes.h"
#include "sheet_fixture.h"

namespace teams_test {
namespace {

// Colour probes for the tests below. Both read the frame on display, so they make sense inside a
// plan step, while the sheet is still running; the tests store what they saw and compare it after
// run_sheet returns.
class Sheet : public SheetFixture {
 protected:
  // A point of a row button that no roster text covers.
  static bool row_colour_is(int r, int colour) {
    // Rows start at y 126 and lie 19 pixels apart, so row 17 is read at 126 + 19 * 16 + 3 = 433.
    return near_colour(headless::framebuffer().rgb(350, 126 + 19 * (r - 1) + 3), colour);
  }
  // Takes the place from the live button, 6 pixels in from its right edge and 4 below its top, so
  // it follows the layout but needs bt[n] to exist already.
  static bool button_colour_is(int n, int colour) {
    const t_button& b = *bt[n];
    return near_colour(headless::framebuffer().rgb(b.x + b.width - 6, b.y + 4), colour);
  }
};

TEST_F(Sheet, OpensOnPlayWithTheSquadsRows) {
  std::vector<int> actives;
  std::vector<bool> colours;
  plan({[&] {
          for (int r = 1; r <= 32; ++r) actives.push_back(bt[r]->active);
          // The rows sit on both sides of each colour change for 20 players and a bench of 5: 1,
          // then 2 to 11, the bench 12 to 16, the rest of the squad 17 to 20, and the empty rows
          // from 21.
          const std::vector<std::pair<int, int>> rows = {{1, 0x00A7DE},  {2, 0x003FDE},  {11, 0x003FDE}, {12, 0x111188},
                                                         {16, 0x111188}, {17, 0x404040}, {20, 0x404040}, {21, 0x202020},
                                                         {32, 0x202020}};
          for (const auto& [r, colour] : rows) colours.push_back(row_colour_is(r, colour));
          // The own team starts with tactic 0, so the first tactic button has the chosen colour
          // and its neighbour the plain one.
          colours.push_back(button_colour_is(sheet_first_tactic, 0x9D7B03));
          colours.push_back(button_colour_is(sheet_first_tactic + 1, 0xE2B004));
          colours.push_back(near_colour(headless::framebuffer().rgb(300, 60), 0x6A5ACD));
          EXPECT_TRUE(selection_frame_at(627, 686)) << "Play is selected";
          EXPECT_EQ(bt[sheet_device]->caption_text, u"  " + dictionary->term_keyboard + u" 1");
          EXPECT_EQ(bt[54]->caption_text, dictionary->term_player + u":");
          EXPECT_EQ(bt[sheet_board_toggle]->caption_text, dictionary->term_board_one_team);
          screenshot("team_sheet");
        },
        click(sheet_board_toggle),
        [&] {
          EXPECT_EQ(bt[sheet_board_toggle]->caption_text, dictionary->term_board_both_teams);
          screenshot("team_sheet_both_teams");
        },
        click(sheet_back)});
  EXPECT_EQ(run_sheet(), 0) << fatal;
  // Had the step not run, actives would be empty and differ from these 32 values; the same holds
  // for the 12 colours, nine rows and three single points.
  std::vector<int> expected(32, 0);
  std::fill(expected.begin(), expected.begin() + 20, 1);
  EXPECT_EQ(actives, expected) << "rows 1..20 of a squad of 20";
  EXPECT_EQ(colours, std::vector<bool>(12, true));
  EXPECT_EQ(menu->current, menu_select_teams_number);
  EXPECT_FALSE(own->logo);
  EXPECT_FALSE(other->logo);
}

// Row 3 picked, tactic 11 ("defend") chosen, then row 7: the players that
// rows 3 and 7 show under tactic 11 - list positions 2 and 9 - change
// places. Firing one row twice changes nothing.
TEST_F(Sheet, APickedRowIsExchangedUnderTheNewTactic) {
  // Keeps the player pointers in their first order, so the final check compares the players
  // themselves and not their names or numbers.
  std::vector<std::shared_ptr<t_player>> before;
  for (int k = 1; k <= 20; ++k) before.push_back(listed(k));
  bool picked_shown = false;
  // The second click on row 7 comes after the exchange has used up the pick, so it picks row 7
  // afresh and the third click drops it. Were either click taken as another exchange, the order
  // below would not match.
  plan({click(3), [&] { picked_shown = row_colour_is(3, 0x993333); }, click(sheet_first_tactic + 11), click(7), click(7),
        click(7), click(sheet_back)});
  EXPECT_EQ(run_sheet(), 0) << fatal;
  EXPECT_TRUE(picked_shown);
  EXPECT_EQ(own->tactics, 11);
  std::vector<std::shared_ptr<t_player>> expected = before;
  // List positions count from 1 and the vector from 0, so positions 2 and 9 are the elements 1 and
  // 8.
  std::swap(expected[1], expected[8]);
  for (int k = 1; k <= 20; ++k) EXPECT_EQ(listed(k), expected[std::size_t(k - 1)]) << "list position " << k;
}

// The clicks first go from 1 to 2 and back to 1. With two joysticks the round grows to four
// devices: 2, 3, 4, then 1 again. The pointer stays on the button for the two key presses that
// follow.
TEST_F(Sheet, TheDeviceButtonStepsOrTakesTheDeviceWhoseFireIsHeld) {
  std::vector<int> devices;
  auto note = [&] { devices.push_back(own->device); };
  plan({click(sheet_device), note, click(sheet_device), note, [] { joysticks = 2; }, click(sheet_device), note,
        click(sheet_device), note, click(sheet_device), note, click(sheet_device), note,
        // The keyboard: fire of a key set on the button takes that set.
        [] { headless::press(key2_fire1); }, note, [] { headless::press(key_fire1); }, note, click(sheet_back)});
  EXPECT_EQ(run_sheet(), 0) << fatal;
  // The last value is the telling one: from device 2 a plain step would give 3 with two joysticks,
  // while key set 1's fire gives 1. The 2 before it would come out of a step as well.
  EXPECT_EQ(devices, (std::vector<int>{2, 1, 2, 3, 4, 1, 2, 1}));
}

TEST_F(Sheet, PlayWantsADeviceOfItsOwnAndAFreshPress) {
  other->device = device_key_set_1;
  // These flags are set by steps that run while the sheet is open. If Play ended it too early, the
  // later steps would not be reached and the flag would stay false.
  bool still_open_when_blocked = false;
  bool still_open_while_held = false;
  const auto play_centre_x = 627 + 100;
  const auto play_centre_y = 686 + 22;
  // Both teams hold key set 1 at first, so the first click on Play is refused. The device button
  // then moves the own team to key set 2, which clears the way for Play.
  plan({click(sheet_play), [&] { still_open_when_blocked = true; }, click(sheet_device),
        // Key set 2's fire goes down on the device button (it keeps set 2)
        // and stays down while the pointer moves onto Play.
        [] { headless::hold(key2_fire1); }, [&] { headless::mouse_to(play_centre_x, play_centre_y); headless::idle(24); },
        [&] { still_open_while_held = true; }, [] { headless::release(key2_fire1, 2); }, [] { headless::press(key2_fire1); }});
  EXPECT_EQ(run_sheet(), 1) << fatal;
  EXPECT_TRUE(still_open_when_blocked) << "the same device as the opponent";
  EXPECT_TRUE(still_open_while_held) << "a held fire reaches Play only by its repeat";
  EXPECT_EQ(own->device, device_key_set_2);
  EXPECT_EQ(menu->current, 0) << "Play sets no menu number";
}

TEST_F(Sheet, BackLeadsByTheGameModeAndKeepsTheChanges) {
  for (const auto& [mode, target] : {std::pair{game_mode_friendly, 20}, std::pair{game_mode_competition, 51}}) {
    menu->game_mode = mode;
    // Set back for each mode: in the second round the device would otherwise start at key set 2
    // and the click would step past it, and tactic 4 would already be set before its button is
    // clicked.
    own->tactics = 0;
    own->device = device_key_set_1;
    plan({click(sheet_first_tactic + 4), click(sheet_device), click(sheet_back)});
    EXPECT_EQ(run_sheet(), 0) << fatal;
    EXPECT_EQ(menu->current, target);
    EXPECT_EQ(own->tactics, 4);
    EXPECT_EQ(own->device, device_key_set_2);
  }
}

TEST_F(Sheet, TheOpponentsSheetIsReadOnly) {
  std::vector<bool> colours;
  int pointer_x = 0;
  int pointer_y = 0;
  // The opponent has 18 players and tactic 3, so row 17 is still a squad row, row 19 is empty, and
  // the fourth tactic button is the chosen one. The down key must not move the selection, so fire
  // then acts on the view button and returns to the own sheet.
  plan({click(sheet_opponent_view),
        [&] {
          const headless::Frame f = headless::framebuffer();
          colours.push_back(near_colour(f.rgb(300, 60), 0xC14531));
          for (const auto& [r, colour] : std::vector<std::pair<int, int>>{
                   {1, 0xE60000}, {2, 0xB40000}, {12, 0x780000}, {17, 0x404040}, {19, 0x202020}})
            colours.push_back(row_colour_is(r, colour));
          colours.push_back(button_colour_is(sheet_first_tactic + 3, 0x9D7B03));
          colours.push_back(!near_colour(f.rgb(727, 700), 0xDC0000));  // Play is not drawn
          EXPECT_EQ(bt[54]->caption_text, dictionary->term_coach + u":");
          pointer_x = headless::current_state().mouse_x;
          pointer_y = headless::current_state().mouse_y;
          screenshot("team_sheet_opponent");
        },
        [] { press_key(vk::down, 3); }, [] { headless::press(key_fire1); },
        [&] {
          colours.push_back(near_colour(headless::framebuffer().rgb(300, 60), 0x6A5ACD));
          EXPECT_TRUE(selection_frame_at(627, 500)) << "back on the own sheet, still on the view button";
        },
        click(sheet_back)});
  EXPECT_EQ(run_sheet(), 0) << fatal;
  // Nine checks: the title, five rows, the tactic button and the missing Play in the opponent's
  // view, then the title again after the return.
  EXPECT_EQ(colours, std::vector<bool>(9, true));
  EXPECT_EQ(pointer_x, 627 + 175 / 2);
  EXPECT_EQ(pointer_y, 500 + 34 / 2);
  EXPECT_EQ(other->tactics, 3);
}

TEST_F(Sheet, TheQuitKeysLeaveWithoutResult) {
  // Alt goes down in a step of its own and stays down, so it is already held when F1 arrives. The
  // result is 0, as for Back; the caller tells the two apart by menu->current.
  plan({[] { headless::hold(vk::left_alt); }, [] { headless::press(vk::f1); }});
  EXPECT_EQ(run_sheet(), 0) << fatal;
  EXPECT_EQ(menu->current, -1);
  EXPECT_FALSE(own->logo);
  EXPECT_FALSE(other->logo);
}

TEST_F(Sheet, TheYellowSmallFontIsTheSmallFontInYellow) {
  const TImage yellow = make_yellow_small_font();
  ASSERT_EQ(ImageWidth(yellow), ImageWidth(img_ucode10));
  // Both pictures stay locked through the loop and are compared pixel by pixel at the same places.
  TPixmap a = LockImage(img_ucode10);
  TPixmap b = LockImage(yellow);
  int glyph = 0;
  for (int y = 0; y < ImageHeight(yellow); ++y) {
    for (int x = 0; x < ImageWidth(yellow); ++x) {
      const std::uint32_t white = std::uint32_t(ReadPixel(a, x, y));
      const std::uint32_t gold = std::uint32_t(ReadPixel(b, x, y));
      // For a clear pixel the alpha alone counts; its hidden colour may differ between the two
      // fonts.
      if ((white >> 24) == 0) {
        ASSERT_EQ(gold >> 24, 0u) << "clear where the font is clear, at " << x << ", " << y;
        continue;
      }
      ASSERT_EQ(white & 0xFFFFFF, 0xFCFCFCu);
      ASSERT_EQ(gold, 0xFFFCFC00u) << x << ", " << y;
      ++glyph;
    }
  }
  UnlockImage(img_ucode10);
  UnlockImage(yellow);
  // Without this, a font picture that is clear all over would pass the loop with nothing compared.
  EXPECT_GT(glyph, 1000);
  EXPECT_EQ(colors[0]->from, 0xFCFCFC);
  EXPECT_EQ(colors[0]->to, 0xFCFC00);
}

TEST_F(Sheet, ASmallFontWithoutAPaletteStops) {
  namespace fs = std::filesystem;
  // The process number keeps test programs running side by side out of each other's folder.
  const fs::path scratch = fs::temp_directory_path() / ("zs_sheet_font_" + std::to_string(getpid()));
  fs::create_directories(scratch / "images");
  const fs::path previous = fs::current_path();
  TPixmap plain = CreatePixmap(8, 8);
  ASSERT_TRUE(SavePixmapPNG(plain, (scratch / "images/ucode_10.png").string()));
  // Stays empty if nothing is thrown, and the comparison at the end then fails.
  fs::current_path(scratch);
  std::string message;
  try {
    make_yellow_small_font();
  } catch (const FatalError& e) {
    message = e.what();
  }
  // The working directory goes back before the folder is deleted and before the check, so later
  // tests find their pictures whatever the outcome here.
  fs::current_path(previous);
  fs::remove_all(scratch);
  EXPECT_EQ(message, palette_not_found_message);
}

}  // namespace
}  // namespace teams_test

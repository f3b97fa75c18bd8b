// The road of a team edit on the headless backend, as a player takes it with
// the mouse and the keyboard: the main menu, Edit teams, a club by area,
// nation and division, the squad editor (a player's name retyped, a skill
// stepped), the team details (the home kit's first colour stepped), Save;
// then the program is started again in the same game folder and a friendly
// with the edited club shows the change on its team sheet and on the
// presentation. Screenshots of every editor screen go to <build>/screenshots/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/toolkit/utility_module.h"
#include "menus/menu_globals.h"
#include "menus/menu_state.h"
#include "platform/core/text.h"
#include "platform/gfx/keycodes.h"
#include "platform/gfx/pixmap.h"
#include "platform/headless/headless.h"
#include "road_driver.h"

namespace {

namespace fs = std::filesystem;

constexpr int main_friendly = 4;
constexpr int main_edit_teams = 6;
constexpr int edit_clubs = 2;
constexpr int friendly_clubs = 6;
constexpr int first_area = 2;
constexpr int first_team = 2;
// The squad editor's cells: column c of row r is button 32 c + r.
constexpr int edited_row = 2;
constexpr int name_cell = 5 * 32 + edited_row;
constexpr int passing_cell = 9 * 32 + edited_row;
constexpr int details_button = 553;
// The details editor.
constexpr int first_colour_button = 86;
constexpr int details_save = 98;
constexpr int sheet_play = 56;
constexpr int presentation_play = 9;
constexpr int name_length = 14;
constexpr int first_listed = 5;  // the first team on menu 20

const std::u16string new_name = u"ZOLTAN";

fs::path screenshot_folder() { return fs::path(ZS_GAME_DIR).parent_path() / "screenshots"; }

std::string file_bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Some pixel of the image wears a shade of kit colour c.
bool image_holds_colour(const TImage& image, int c) {
  const TPixmap pixels = LockImage(image);
  bool found = false;
  for (int y = 0; y < ImageHeight(image) && !found; ++y) {
    for (int x = 0; x < ImageWidth(image) && !found; ++x) {
      const int rgb = ReadPixel(pixels, x, y) & 0xFFFFFF;
      for (int shade : col[c]) found = found || rgb == shade;
    }
  }
  UnlockImage(image);
  return found;
}

class TeamEditRoad : public RoadTest {
 protected:
  static std::function<void()> shot(const std::string& name, std::function<void()> then) {
    return shot_to(screenshot_folder() / ("team_edit_road_" + name + ".png"), std::move(then));
  }
  // Clears the field's text with a held Backspace and types the new text,
  // both taken one character a pass, then confirms it with Return.
  static void retype(const std::u16string& text) {
    headless::hold(vk::backspace, name_length + 2);
    headless::release(vk::backspace);
    headless::type_text(text);
    headless::idle(int(text.size()));
    headless::press(vk::enter);
    headless::idle(2);
  }
  // Starts the program again in the same game folder, as a player would.
  void restart() {
    headless::init();
    script_start_up();
    headless::press(vk::space);
  }
};

TEST_F(TeamEditRoad, EditedPlayerAndHomeKitReachTheNextFriendlyAfterARestart) {
  std::u16string club;
  std::u16string file_code;
  int club_number = 0;
  int passing_before = -1;
  int colour_before = -1;
  run_road({{1, shot("1_main_menu", on(main_edit_teams))},
            {7, shot("7_edit_teams", on(edit_clubs))},
            {10, on(first_area)},
            {11, on_named(u"England")},
            {12, on_named(u"PREMIER DIVISION")},
            {21, shot("21_team_to_edit", [&] {
               club = bt[first_team]->caption_text;
               club_number = bt[first_team]->item_number;
               click(first_team);
             })},
            {35, shot("35_squad_editor", [&] {
               file_code = team[0]->file;
               passing_before = team[0]->players->value_at(tactics_list[team[0]->tactics][edited_row] - 1)->passing;
               click(name_cell);
               retype(new_name);
             })},
            {35, shot("35_name_retyped", on(passing_cell))},
            {35, on(details_button)},
            {36, shot("36_team_details", [&] {
               colour_before = team[0]->kits->value_at(0)->first;
               click(first_colour_button);
             })},
            {36, shot("36_home_kit_changed", on(details_save))},
            {21, [] { headless::stop(); }}},
           3000);
  ASSERT_EQ(menu->current, 21) << outcome.fatal;
  EXPECT_EQ(visited, (std::vector<int>{1, 7, 10, 11, 12, 21, 35, 36, 21}));
  const std::string code = platform::to_latin1(Lower(file_code));
  const fs::path data = fs::path(folder.path()) / "data";
  EXPECT_NE(file_bytes(data / ("team_" + code + ".zvt")).find("ZOLTAN"), std::string::npos);

  const int passing_after = (passing_before & 7) == 7 ? passing_before - 7 : passing_before + 1;
  const int colour_after = (colour_before + 1) % kit_colour_count;

  restart();
  std::u16string sheet_name;
  int sheet_passing = -1;
  bool home_kit_shows_colour = false;
  run_road({{1, on(main_friendly)},
            {5, on(friendly_clubs)},
            {10, on(first_area)},
            {11, on_named(u"England")},
            {12, on_named(u"PREMIER DIVISION")},
            {20, [&] { click(button_named(club)); }},
            {20, [&] { click(button_named(club)); }},  // a player-coach
            {20, [&] { click(first_listed == button_named(club) ? first_listed + 1 : first_listed); }},  // computer
            {20, [] { click(btc); }},
            {30, shot("30_sheet_after_restart", [&] {
               const t_player& p = *team[0]->players->value_at(tactics_list[team[0]->tactics][edited_row] - 1);
               sheet_name = p.name;
               sheet_passing = p.passing;
               click(sheet_play);
               headless::idle(6);
             })},
            {40, shot("40_presentation_after_restart", [&] {
               home_kit_shows_colour = image_holds_colour(img_kit[0], colour_after);
               headless::stop();
             })}},
           6000);
  ASSERT_EQ(menu->current, 40) << outcome.fatal;
  EXPECT_EQ(team[0]->name, Trim(club));
  EXPECT_EQ(team[0]->number, club_number);
  EXPECT_EQ(sheet_name, new_name);
  EXPECT_EQ(sheet_passing, passing_after);
  EXPECT_EQ(team[0]->kits->value_at(0)->first, colour_after);
  EXPECT_EQ(team[0]->kit_index, 0);
  EXPECT_TRUE(home_kit_shows_colour) << "the presentation's home kit in the new first colour";
}

}  // namespace

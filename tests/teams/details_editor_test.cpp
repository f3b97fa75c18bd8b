// The team details and kits editor and its board: kit styles and colours
// with their wrap, adding and deleting kits and which kit is edited, the
// buttons that follow the kit count, the badge after a home-kit edit, the
// held row and the tactic, the national-team variant, and the kit template
// when a picture is missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "core/toolkit/badges.h"
#include "core/toolkit/image_helpers.h"
#include "editor_fixture.h"

namespace teams_test {
namespace {

using DetailsEditor = EditorFixture;

// A kit as five plain numbers. The defaulted comparison lets one check cover all of them, so a
// change to a field that the test did not click also fails it.
struct kit_values {
  int type, first, second, shorts, socks;
  bool operator==(const kit_values&) const = default;
};
kit_values values_of(const t_kit& k) { return {k.type, k.first, k.second, k.shorts, k.socks}; }
// Writes into the kit that the team already holds; team[0] is the same team as own, so the editor
// opens on these values.
void set_kit(t_kit& k, const kit_values& v) {
  k.type = v.type;
  k.first = v.first;
  k.second = v.second;
  k.shorts = v.shorts;
  k.socks = v.socks;
}

TEST_F(DetailsEditor, StylesAndColoursStepWithWrap) {
  t_kit& home = *own->kits->value_at(0);
  // Each clicked field starts at the end of its range, so each click has to wrap: style 18 to 0,
  // first colour 22 to 0, and shorts 0 back to 22, because a click with 2 as its second argument
  // steps backwards. Second colour 3 and socks 5 must stay.
  set_kit(home, {18, 22, 3, 0, 5});
  plan({click(details_style), click(details_first_colour), click(details_shorts, 2), click(details_back)});
  EXPECT_EQ(run_details_editor(), "");
  EXPECT_EQ(values_of(home), (kit_values{0, 0, 3, 22, 5}));
  // Three edits still give 1: modified is a flag and not a count.
  EXPECT_EQ(menu->modified, 1);

  set_kit(home, {0, 4, 3, 2, 5});
  plan({click(details_style, 2), click(details_back)});
  EXPECT_EQ(run_details_editor(), "");
  EXPECT_EQ(home.type, 18);
}

TEST_F(DetailsEditor, AddKitCopiesTheHomeAndAwayKitsCrosswise) {
  // Ten different numbers show where each field of a new kit comes from. The fourth kit takes
  // style and both colours from the home kit but shorts and socks from the away kit, giving 1 2 3
  // 9 10; the fifth does the reverse, giving 6 7 8 4 5.
  set_kit(*own->kits->value_at(0), {1, 2, 3, 4, 5});
  set_kit(*own->kits->value_at(1), {6, 7, 8, 9, 10});
  std::vector<int> kit_buttons_at_four;
  std::vector<int> buttons_at_five;
  plan({click(details_add_kit),
        [&] {
          // Recorded while the editor is open, since the next Add changes these states. The list
          // holds five button states and then the edited kit's index.
          for (int k = 0; k < 5; ++k) kit_buttons_at_four.push_back(bt[details_kit(k)]->active);
          kit_buttons_at_four.push_back(own->kit_index);
        },
        click(details_add_kit),
        [&] {
          for (int n : {details_kit(4), details_add_kit, details_delete_kit}) buttons_at_five.push_back(bt[n]->active);
          screenshot("details_editor_five_kits");
        },
        click(details_add_kit), click(details_back)});
  EXPECT_EQ(run_details_editor(), "");
  // Stops the test here on a wrong count, because the next checks read kits 3 and 4.
  ASSERT_EQ(own->kit_count, 5);
  EXPECT_EQ(values_of(*own->kits->value_at(3)), (kit_values{1, 2, 3, 9, 10}));
  EXPECT_EQ(values_of(*own->kits->value_at(4)), (kit_values{6, 7, 8, 4, 5}));
  EXPECT_EQ(kit_buttons_at_four, (std::vector<int>{1, 1, 1, 1, 0, 3})) << "the new kit is edited";
  EXPECT_EQ(buttons_at_five, (std::vector<int>{1, 0, 1})) << "Add grey at five kits";
  EXPECT_EQ(own->kit_index, 4) << "Add at five kits adds nothing and edits the last";
}

TEST_F(DetailsEditor, DeleteKitRemovesTheLastAndMovesTheEditedKitOnlyWhenItGoes) {
  for (int k = 0; k < 2; ++k) add_kit(*own);
  std::vector<int> edited;
  // With kit 1 edited, going from five kits to four leaves the index at 1. With kit 3 edited,
  // deleting it moves the index to 2. The third Delete finds three kits, the minimum, and changes
  // nothing.
  plan({click(details_kit(1)), click(details_delete_kit), [&] { edited.push_back(own->kit_index); },
        click(details_kit(3)), click(details_delete_kit), [&] { edited.push_back(own->kit_index); },
        click(details_delete_kit), [&] {
          edited.push_back(own->kit_count);
          for (int n : {details_kit(3), details_kit(4), details_delete_kit}) edited.push_back(bt[n]->active);
        },
        click(details_kit(4)), click(details_back)});
  EXPECT_EQ(run_details_editor(), "");
  EXPECT_EQ(edited, (std::vector<int>{1, 2, 3, 0, 0, 0}))
      << "the away kit stays edited; the fourth kit's deletion moves to the third; three kits stay";
  EXPECT_EQ(own->kit_count, 3);
  EXPECT_EQ(own->kit_index, 2) << "a grey kit button does nothing";
}

TEST_F(DetailsEditor, ChoosingAKitIsNoChange) {
  plan({click(details_kit(2)), click(details_kit(0)), click(details_back)});
  EXPECT_EQ(run_details_editor(), "");
  EXPECT_EQ(own->kit_index, 0);
  EXPECT_EQ(menu->modified, 0);
}

// The team has no badge of its own: its standard badge is drawn in the home
// kit, so only a home-kit edit redraws it.
TEST_F(DetailsEditor, AHomeKitEditRedrawsTheStandardBadge) {
  own->number = 777;
  TImage after_away;
  TImage after_home;
  TImage at_entry;
  // The logo is compared as an image handle, not by its pixels: the away edit must leave the very
  // image from entry in place, and the home edit must bring a new one.
  plan({[&] { at_entry = own->logo; }, click(details_kit(1)), click(details_first_colour),
        [&] { after_away = own->logo; }, click(details_kit(0)), click(details_first_colour),
        [&] { after_home = own->logo; }, click(details_back)});
  EXPECT_EQ(run_details_editor(), "");
  ASSERT_TRUE(at_entry);
  EXPECT_EQ(after_away, at_entry);
  ASSERT_NE(after_home, at_entry);
  const TPixmap pixels = LockImage(after_home);
  // One pixel in the shirt's first colour is enough. That colour is read after the run, so it is
  // the one the click stepped to, and the mask drops the alpha byte before the comparison.
  bool home_colour = false;
  for (int y = 0; y < ImageHeight(after_home); ++y)
    for (int x = 0; x < ImageWidth(after_home); ++x)
      home_colour = home_colour || (ReadPixel(pixels, x, y) & 0xFFFFFF) == col[std::size_t(own->kits->value_at(0)->first)][0];
  UnlockImage(after_home);
  EXPECT_TRUE(home_colour);
}

TEST_F(DetailsEditor, AHeldRowIsExchangedUnderTheNewTactic) {
  // Row 2 is watched through its buttons 2 and 24, that is r and 22 + r. After the exchange, rows
  // 1 and 2 must show their two different greens again.
  bool held_red = false;
  bool released_green = false;
  plan({click(details_row(3)), click(details_row(3)), click(details_tactic(own->tactics)),
        [&] { EXPECT_EQ(menu->modified, 0) << "hold and release, the same tactic"; }, click(details_row(2)),
        [&] { held_red = bt[2]->main_color == 0x993333 && bt[24]->main_color == 0x993333; },
        click(details_tactic(2)), click(details_row(9)),
        [&] { released_green = bt[2]->main_color == 0x308C3B && bt[1]->main_color == 0x4AC058; },
        click(details_back)});
  // Taken before the run, because the exchange reorders own->players. The pointers are compared
  // afterwards, so the same player objects must have moved, not equal copies.
  std::vector<std::shared_ptr<t_player>> before;
  for (const auto& p : *own->players) before.push_back(p);
  EXPECT_EQ(run_details_editor(), "");
  EXPECT_TRUE(held_red);
  EXPECT_TRUE(released_green);
  EXPECT_EQ(own->tactics, 2);
  // Rows 2 and 9 as tactic 2 maps them; row 9 is list position 10.
  const auto& map = tactics_list[2];
  EXPECT_EQ(map[9], 10);
  // tactics_list holds positions counted from 1, hence the minus 1: row 9 is position 10, index 9.
  // Both rows are looked up in tactic 2, although row 2 was picked up under the earlier tactic, so
  // what is held is the row and not the player.
  std::swap(before[std::size_t(map[2] - 1)], before[std::size_t(map[9] - 1)]);
  for (std::size_t k = 0; k < before.size(); ++k) EXPECT_EQ(own->players->value_at(int(k)), before[k]) << k;
  EXPECT_EQ(menu->modified, 1);
}

TEST_F(DetailsEditor, ANationalTeamShowsItsConfederationAndNoDivision) {
  // Replaces the fixture's club in team[0], which is the team that the run edits.
  team[0] = make_team(u"ITALIA", 18, 1, u"UEF", control_computer, no_device, 0);
  plan({[] { screenshot("details_editor_national"); }, click(details_back)});
  EXPECT_EQ(run_details_editor(), "");
  EXPECT_EQ(bt[79]->caption_text, dictionary->term_confederation + u":");
  EXPECT_EQ(bt[79]->y, 235);
  EXPECT_EQ(bt[80]->caption_text, u"UEF");
  EXPECT_EQ(bt[81]->caption_text, u"");
  EXPECT_EQ(bt[81]->main_color, 0);
  EXPECT_EQ(bt[82]->caption_text, u"");
}

TEST_F(DetailsEditor, ShowsTheTeamAndItsBoard) {
  on_row(5)->surname = u"TWELVELETTER";
  plan({[] { screenshot("details_editor"); }, click(details_back)});
  EXPECT_EQ(run_details_editor(), "");
  EXPECT_EQ(bt[22 + 5]->caption_text, on_row(5)->name + u" TWELVELETTER") << "the row shows the whole name";
  EXPECT_EQ(bt[details_team_name]->caption_text, own->name);
  EXPECT_EQ(bt[82]->caption_text, Str(own->division));
  EXPECT_EQ(bt[details_save]->active, 0);
}

// A game folder whose images are the generated ones but for what a test
// takes away or spoils: every entry linked, the kit folder copied link by
// link.
class KitTemplate : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    namespace fs = std::filesystem;
    // fs::remove deletes a symbolic link itself and leaves its target alone; it throws on a
    // directory that still has contents.
    fs::remove("images");
    fs::create_directory("images");
    for (const auto& entry : fs::directory_iterator(fs::path(ZS_GAME_DIR) / "images")) {
      const std::string leaf = entry.path().filename().string();
      // kit and custom are left out because tests delete and write inside them; through a linked
      // folder that would reach the game's own files. ZS_GAME_DIR has to be absolute, since a
      // relative link target is resolved from the link's own folder.
      if (leaf != "kit" && leaf != "custom") fs::create_symlink(entry.path(), fs::path("images") / leaf);
    }
    fs::create_directories("images/kit");
    for (const auto& entry : fs::directory_iterator(fs::path(ZS_GAME_DIR) / "images/kit")) {
      fs::create_symlink(entry.path(), fs::path("images/kit") / entry.path().filename());
    }
  }
};

TEST_F(KitTemplate, ABrokenPictureOfTheTeamGivesWayToTheStandardOne) {
  std::filesystem::create_directories("images/custom/clubs/ita");
  // The file exists but cannot be decoded, which is a different case from an absent picture. The
  // empty result below means that the editor ran without a fatal message.
  std::ofstream("images/custom/clubs/ita/kit.png") << "not a picture";
  plan({click(details_back)});
  EXPECT_EQ(run_details_editor(), "");
  EXPECT_EQ(menu->current, menu_team_to_edit_number);
}

TEST_F(KitTemplate, AMissingStandardTemplateStopsWithItsPath) {
  // Removes only the link in this test's folder. No plan is laid, as the run ends with the
  // message.
  std::filesystem::remove("images/kit/plain.png");
  EXPECT_EQ(run_details_editor(), "File not found: images/kit/plain.png");
}

}  // namespace
}  // namespace teams_test

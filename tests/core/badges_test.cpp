/*
 * Checks which badge, shadow and custom image path a team gets, using small image files in a
 * scratch folder. Each badge has a second pixel of its own colour, so one pixel of the loaded logo
 * tells which file was chosen, or which kit colour and shade a standard logo was given. The
 * fixture writes the files and fills the kit colour table, and each test then builds a team and
 * runs the lookup on it.
 */
#include "core/toolkit/badges.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/team.h"
#include "core/toolkit/utility_module.h"
#include "platform/headless/headless.h"
#include "toolkit_fixtures.h"

namespace {

using toolkit_test::fatal_message;
using toolkit_test::make_folder;
using toolkit_test::put_file;
using toolkit_test::put_rgba_png;
using toolkit_test::ScratchFolder;

constexpr std::uint32_t background = 0xFFFF3399u;  // the badges' mask colour

// A 2 x 1 badge: background, then a mark telling the files apart.
void put_badge(const std::string& name, std::uint32_t mark) { put_rgba_png(name, 2, 1, {background, mark}); }

// Reads the pixel at x 1, the mark. The alpha byte is part of the result, so expected values start
// with FF.
std::uint32_t mark_of(const TImage& image) { return std::uint32_t(ReadPixel(LockImage(image), 1, 0)); }

// Makes one kit per style, in the given order, and sets kit_count to match. Kit colours keep their
// defaults unless a test changes them.
std::shared_ptr<t_team> make_team(int national, const std::u16string& country, int number,
                                  const std::vector<int>& styles) {
  auto team = std::make_shared<t_team>();
  team->national = national;
  team->country = country;
  team->number = number;
  team->kits = CreateList<t_kit>();
  for (int style : styles) team->new_kit()->type = style;
  team->kit_count = int(styles.size());
  return team;
}

class Badges : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::init();
    // Each table entry encodes its own place: colour 6 at shade 0 is 0x000600, colour 0 at shade 1
    // is 0x000001. A pixel read back therefore names both.
    for (int k = 0; k < kit_colour_count; ++k)
      for (int s = 0; s < kit_colour_shades; ++s) col[std::size_t(k)][std::size_t(s)] = (k << 8) | s;
    put_badge("images/logos/ita/007.png", 0xFF770001u);
    put_badge("images/logos/ita/007_old.png", 0xFF770002u);
    put_badge("images/logos/ita/008.png", 0xFF770003u);
    // Lies outside the region folders. It would be found if a country of "../" were simply
    // appended to images/logos/, which the test with that code rules out.
    put_badge("images/007.png", 0xFF770004u);
    put_file("images/logos/ita/007_notes.txt", "not a badge");
    make_folder("images/logos/ita/007_folder.png");
    put_badge("images/flags/uefa/012.png", 0xFF770012u);
    put_badge("images/flags/caf/012.png", 0xFF770013u);
    // Standard logos in the first shirt's lightest template shade.
    put_rgba_png("images/logos/std/check.png", 2, 1, {background, 0xFFE20020u});
    // The tests expect this mark back as shade 1 of the kit's colour, and the mark of check.png as
    // shade 0.
    put_rgba_png("images/logos/std/plain.png", 2, 1, {background, 0xFFBF001Bu});
  }
  // As a member it is set up before SetUp runs, so the relative paths written there land in the
  // scratch folder.
  ScratchFolder folder;
};

TEST_F(Badges, ClubBadgeIsTheLastMatchingPngListed) {
  auto team = make_team(0, u"ITA", 7, {0, 0, 0});
  load_clnf(*team, 0);
  ASSERT_TRUE(team->logo);
  EXPECT_EQ(mark_of(team->logo), 0xFF770002u);                    // 007_old.png sorts after 007.png
  EXPECT_EQ(ReadPixel(LockImage(team->logo), 0, 0), 0x00FF3399);  // masked
  EXPECT_EQ(team->logo->flags, MASKEDIMAGE | DYNAMICIMAGE);
  EXPECT_FALSE(team->logo_shadow);
}

// Both teams have number 12, so only the country code can lead to different flags.
TEST_F(Badges, NationalTeamsLookInTheirConfederationsFlags) {
  auto uefa = make_team(1, u"UEF", 12, {0, 0, 0});
  auto caf = make_team(1, u"CAF", 12, {0, 0, 0});
  load_clnf(*uefa, 1);
  load_clnf(*caf, 1);
  EXPECT_EQ(mark_of(uefa->logo), 0xFF770012u);
  EXPECT_EQ(mark_of(caf->logo), 0xFF770013u);
  EXPECT_FALSE(uefa->logo_shadow);  // national teams get no shadow
}

TEST_F(Badges, WithoutABadgeTheFirstKitsStandardLogo) {
  // Style 4 (check) first, wearing the plain second kit.
  auto team = make_team(0, u"ITA", 9, {4, 0, 0});
  team->kits->first()->first = 6;
  team->kit_index = 1;
  load_clnf(*team, 0);
  // 0x0600 is colour 6 at shade 0, so the logo is check.png in the first kit's colour, although
  // kit_index selects the plain second kit.
  EXPECT_EQ(mark_of(team->logo), 0xFF000600u);

  // A region without a folder, and a code that is no region (it would list
  // images/ itself), count as no badge: the plain logo, shade 1 of colour 0.
  auto abroad = make_team(0, u"ESP", 7, {0, 0, 0});
  auto odd = make_team(0, u"../", 7, {0, 0, 0});
  load_clnf(*abroad, 0);
  load_clnf(*odd, 0);
  EXPECT_EQ(mark_of(abroad->logo), 0xFF000001u);
  EXPECT_EQ(mark_of(odd->logo), 0xFF000001u);
}

TEST_F(Badges, ClubShadowInTheShadowColour) {
  auto team = make_team(0, u"ITA", 8, {0, 0, 0});
  load_clnf(*team, 1);
  ASSERT_TRUE(team->logo_shadow);
  EXPECT_EQ(ReadPixel(LockImage(team->logo_shadow), 0, 0), 0x00FF3399);
  // By the fixture's encoding 0x2400 is colour 0x24, or 36, at shade 0. The logo checked next
  // keeps its own mark, so the shadow is recoloured apart from it.
  EXPECT_EQ(mark_of(team->logo_shadow), 0xFF002400u);
  EXPECT_EQ(mark_of(team->logo), 0xFF770003u);
}

// Style 19 has an empty name, hence the bare ".png" in the first message. The folder is deleted
// only afterwards, as the first case needs it to exist.
TEST_F(Badges, MissingStandardLogoStops) {
  auto unknown_style = make_team(0, u"ITA", 9, {19, 0, 0});
  EXPECT_EQ(fatal_message([&] { load_clnf(*unknown_style, 0); }), "File not found: images/logos/std/.png");
  std::filesystem::remove_all("images/logos/std");
  auto team = make_team(0, u"ITA", 9, {0, 0, 0});
  EXPECT_EQ(fatal_message([&] { load_clnf(*team, 0); }), "Folder not found: images/logos/std");
}

TEST_F(Badges, CustomPaths) {
  put_file("images/custom/clubs/ita/007_x/kit_2.png", "");
  put_file("images/custom/clubs/ita/007_x/kit_10.png", "");
  put_file("images/custom/clubs/ita/007_x/kit_1.jpg", "");
  put_file("images/custom/clubs/ita/007_x/kit.png", "");
  put_file("images/custom/clubs/ita/007_x/player_3_away.png", "");
  make_folder("images/custom/clubs/ita/007_x/kit_4.png");
  put_file("images/custom/clubs/ita/007.png", "");    // a file, not a team folder
  put_file("images/custom/clubs/ita/kit_1.png", "");  // for every team of the region without a folder
  put_file("images/custom/nationals/uefa/012/player.png", "");
  // File names count kits from 1 but kit_index counts from 0, so index 1 looks for kit_2 and index
  // 9 for kit_10. Without a file for that kit the unnumbered one is taken, and without any custom
  // file the path falls back to the standard image of the kit's style.
  struct Case {
    int national;
    std::u16string country;
    int number, kit_index;
    std::u16string kind, path;
  } cases[] = {
      {0, u"ITA", 7, 1, u"kit", u"images/custom/clubs/ita/007_x/kit_2.png"},
      {0, u"ITA", 7, 0, u"kit", u"images/custom/clubs/ita/007_x/kit.png"},  // kit_10 is not kit_1
      {0, u"ITA", 7, 9, u"kit", u"images/custom/clubs/ita/007_x/kit_10.png"},
      {0, u"ITA", 7, 3, u"kit", u"images/custom/clubs/ita/007_x/kit.png"},  // kit_4.png is a folder
      {0, u"ITA", 7, 2, u"player", u"images/custom/clubs/ita/007_x/player_3_away.png"},
      {0, u"ITA", 7, 0, u"player", u"images/player/big_check.png"},
      {0, u"ITA", 8, 0, u"kit", u"images/custom/clubs/ita/kit_1.png"},
      {0, u"ITA", 8, 1, u"kit", u"images/kit/vertical.png"},
      {1, u"UEF", 12, 0, u"player", u"images/custom/nationals/uefa/012/player.png"},
      {1, u"UEF", 12, 0, u"kit", u"images/kit/big_check.png"},
      {0, u"ESP", 7, 2, u"kit", u"images/kit/diagonal_half.png"},
      {0, u"I/A", 7, 0, u"kit", u"images/kit/big_check.png"},
      {0, u"ITA", 7, 5, u"player", u"images/player/.png"},  // no kit at that index
  };
  for (const Case& c : cases) {
    // Styles 15, 2 and 18 are big_check, vertical and diagonal_half. As they differ, a fallback
    // path also shows which kit was looked up.
    auto team = make_team(c.national, c.country, c.number, {15, 2, 18});
    team->kit_index = c.kit_index;
    EXPECT_EQ(get_custom_path(*team, c.kind), c.path)
        << std::string(c.country.begin(), c.country.end()) << " " << c.number << " kit " << c.kit_index;
  }
}

TEST(KitStyles, Names) {
  EXPECT_EQ(kit_style_name(0), u"plain");
  EXPECT_EQ(kit_style_name(4), u"check");
  EXPECT_EQ(kit_style_name(13), u"two_stripes");
  EXPECT_EQ(kit_style_name(18), u"diagonal_half");
  // 18 is the last style with a name, so 19 and -1 test the first value outside each end.
  EXPECT_EQ(kit_style_name(19), u"");
  EXPECT_EQ(kit_style_name(-1), u"");
}

}  // namespace

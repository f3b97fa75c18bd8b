/*
 * Checks how load_tactics turns a file of one-byte cells into target positions for one side. The
 * side's team gives a tactic number, tactics_file turns it into a name under data/tactics, and the
 * cells end up in tactics[side][place][zone] as x and y. These are globals, so the fixture sets
 * them before each test and drops the teams afterwards. A file has 9 header bytes and then 35
 * zones for each of the places 2 to 11.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/tactics_file.h"
#include "data_file_fixtures.h"
#include "platform/core/text.h"

namespace {

using data_test::put_file;

// The position is the tactic number: 0 is 442 and 12 is utn a, as the tests below use them.
constexpr std::array<const char16_t*, tactic_count> file_names = {
    u"442", u"541", u"451", u"532", u"352", u"433", u"424", u"343", u"sweep",
    u"523", u"attack", u"defend", u"utn a", u"utn b", u"utn c", u"utn d", u"utn e", u"utn f"};

class TacticsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int t = 0; t < tactic_count; ++t) tactics_file[std::size_t(t)] = file_names[std::size_t(t)];
    // Tests that do not choose a tactic expect 442, so they rely on a new t_team having tactic 0.
    for (auto& side : team) side = std::make_shared<t_team>();
    tactics = {};
  }
  void TearDown() override { team = {}; }
  // The header is 9 bytes and 10 places times 35 zones make 350 cells, 359 bytes in all.
  static std::string cells(unsigned char fill) { return std::string("HEADER123") + std::string(350, char(fill)); }
  data_test::ScratchFolder folder;
};

TEST_F(TacticsFileTest, CellsDecodeToTargetsOnTheZoneGrid) {
  // The high half of a cell is x in steps of 68 with 7 as zero, the low half y in steps of 80 from
  // -600. So 0x8A gives (8 - 7) * 68 = 68 and -600 + 10 * 80 = 200.
  const struct {
    unsigned char cell;
    int x, y;
  } cases[] = {{0x77, 0, -40}, {0xFF, 544, 600}, {0x00, -476, -600}, {0x8A, 68, 200}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.cell));
    put_file("data/tactics/442.tac", cells(c.cell));
    load_tactics(0);
    for (int place = 2; place < formation_places; ++place) {
      for (int zone = 0; zone < ball_zones; ++zone) {
        ASSERT_EQ(tactics[0][std::size_t(place)][std::size_t(zone)][0], c.x);
        ASSERT_EQ(tactics[0][std::size_t(place)][std::size_t(zone)][1], c.y);
      }
    }
    EXPECT_EQ(tactics[0][1][17][0], 0);  // the goalkeeper's place is never filled
  }
}

TEST_F(TacticsFileTest, CellsAreLaidOutByPlaceThenZoneAndOnlyThatSideChanges) {
  std::string bytes = cells(0x77);
  // Places start at 2 in the file, hence the subtraction: this is byte 131, while place 11 with
  // zone 34 is byte 358, the last one. 0x9F decodes to 2 * 68 = 136 and 600.
  bytes[9 + 35 * (5 - 2) + 17] = char(0x9F);  // place 5, centre zone
  bytes[9 + 35 * (11 - 2) + 34] = char(0x10);  // place 11, last zone
  put_file("data/tactics/utn a.tac", bytes + "ignored trailing bytes");
  put_file("data/tactics/442.tac", cells(0x00));
  team[1]->tactics = 12;
  load_tactics(0);
  load_tactics(1);
  EXPECT_EQ(tactics[1][5][17][0], 136);
  EXPECT_EQ(tactics[1][5][17][1], 600);
  EXPECT_EQ(tactics[1][11][34][0], -408);
  EXPECT_EQ(tactics[1][11][34][1], -600);
  // The zone before the changed cell keeps the filler's -40, which would expose an offset wrong by
  // one.
  EXPECT_EQ(tactics[1][5][16][1], -40);
  EXPECT_EQ(tactics[0][5][17][0], -476);
  team[1]->tactics = 0;
  load_tactics(1);  // the bench changed side 1's tactic
  EXPECT_EQ(tactics[1][5][17][0], -476);
}

TEST_F(TacticsFileTest, ShortFileReadsZeroCells) {
  // 35 cells fill place 2 alone. Place 3 then decodes as cell 0x00, the far corner, not as a
  // neutral position.
  put_file("data/tactics/442.tac", std::string("HEADER123") + std::string(35, char(0x77)));
  load_tactics(0);
  EXPECT_EQ(tactics[0][2][34][1], -40);
  EXPECT_EQ(tactics[0][3][0][0], -476);
  EXPECT_EQ(tactics[0][3][0][1], -600);
}

TEST_F(TacticsFileTest, MissingFilesAndUnknownTacticsStop) {
  EXPECT_EQ(data_test::fatal_message([] { load_tactics(0); }), "Tactics file not found!");
  // With a valid 442 file in place, the tactic number is the sole reason for the next failures;
  // resetting it below does the same for side 2.
  put_file("data/tactics/442.tac", cells(0x77));
  for (int tactic : {-1, 18}) {
    team[0]->tactics = tactic;
    EXPECT_EQ(data_test::fatal_message([] { load_tactics(0); }), "Tactics file not found!");
  }
  team[0]->tactics = 0;
  EXPECT_EQ(data_test::fatal_message([] { load_tactics(2); }), "Tactics file not found!");
}

TEST_F(TacticsFileTest, GeneratedTacticsCoverEveryPlaceAndZone) {
  std::filesystem::create_directories("data");
  // load_tactics reads a path relative to the working folder, so the game's files are copied in
  // first.
  std::filesystem::copy(data_test::game_dir() / "data/tactics", "data/tactics", std::filesystem::copy_options::recursive);
  for (int t = 0; t < tactic_count; ++t) {
    SCOPED_TRACE(t);
    EXPECT_EQ(std::filesystem::file_size(std::filesystem::path("data/tactics") /
                                         (platform::to_utf8(tactics_file[std::size_t(t)]) + ".tac")),
              359u);
    team[0]->tactics = t;
    load_tactics(0);
    for (int place = 2; place < formation_places; ++place) {
      // Targets follow the ball up the pitch: the place stands higher when the ball nears the goal attacked.
      EXPECT_GE(tactics[0][std::size_t(place)][32][1], tactics[0][std::size_t(place)][2][1]) << place;
    }
  }
}

}  // namespace

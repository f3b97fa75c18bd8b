// The match's fixed pictures: sizes and cells as the frame draws them,
// clear backgrounds in the mask colour, real alpha where a plain load must
// show holes, the ball's ground templates, and the national teams' badges
// where the badge loader looks for them.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "generated_files.h"
#include "team_file_reader.h"

namespace {

using generated::game_dir;
using generated::Image;

constexpr uint32_t mask_rgb = 0x00F700;

Image load(const std::string& name) { return generated::decode_png(game_dir() / "images" / name); }

// Opaque pixels in the cell (x0, y0, w, h).
int ink(const Image& img, int x0, int y0, int w, int h) {
  int n = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) n += (img.at(x, y) >> 24) >= 128 ? 1 : 0;
  return n;
}

TEST(MatchImages, SizesAndCells) {
  struct sheet {
    const char* name;
    int w, h;        // exact size, 0 for any
    int cell_w, cell_h;
  };
  const sheet sheets[] = {
      {"goal-top-a.png", 146, 52, 146, 52}, {"goal-top-b.png", 138, 11, 138, 11}, {"ball.png", 40, 8, 8, 8},
      {"ballsnow.png", 40, 8, 8, 8},        {"replay.png", 640, 92, 40, 46},      {"rspeed.png", 87, 87, 29, 29},
      {"wind.png", 240, 60, 30, 30},        {"rain.png", 120, 30, 30, 30},        {"snow.png", 9, 3, 3, 3},
      {"flagpost.png", 612, 30, 36, 30},    {"time.png", 168, 20, 12, 20},        {"score.png", 264, 38, 24, 38},
      {"number.png", 80, 10, 8, 10},        {"tactics.png", 164, 66, 82, 66},     {"coach.png", 174, 29, 29, 29},
  };
  for (const sheet& s : sheets) {
    SCOPED_TRACE(s.name);
    const Image img = load(s.name);
    ASSERT_EQ(img.w, s.w);
    ASSERT_EQ(img.h, s.h);
    // Every cell holds a picture; the clock's minute mark fills four.
    const bool clock = std::string(s.name) == "time.png";
    for (int y = 0; y + s.cell_h <= img.h; y += s.cell_h)
      for (int x = 0; x + s.cell_w <= (clock ? 120 : img.w); x += s.cell_w)
        EXPECT_GT(ink(img, x, y, s.cell_w, s.cell_h), 0) << x << "," << y;
    if (clock) { EXPECT_GT(ink(img, 120, 0, 48, 20), 0); }
    // Clear pixels are the mask colour as well, for the loads that mask by it.
    if (std::string(s.name) != "number.png")
      for (uint32_t p : img.px) {
        if ((p >> 24) == 0) {
          ASSERT_EQ(p & 0xFFFFFFu, mask_rgb);
        }
      }
  }
  const Image fog = load("fog.png");
  EXPECT_GT(fog.w, 0);
  EXPECT_GT(fog.h, 0);
}

// goal-btm, rspeed and jumper are loaded without a mask: their holes are in
// the alpha channel, and a pixel shows when its alpha is at least a half.
TEST(MatchImages, PlainLoadsCarryTheirHolesInAlpha) {
  for (const char* name : {"goal-btm.png", "rspeed.png", "jumper.png"}) {
    SCOPED_TRACE(name);
    const Image img = load(name);
    int clear = 0, solid = 0;
    for (uint32_t p : img.px) {
      const uint32_t a = p >> 24;
      EXPECT_TRUE(a == 0 || a == 255) << "no half-clear pixels in a masked drawing";
      (a == 0 ? clear : solid)++;
    }
    EXPECT_GT(clear, 0);
    EXPECT_GT(solid, 0);
  }
  // The net has holes inside the goal mouth, between the posts.
  const Image btm = load("goal-btm.png");
  int holes = 0;
  for (int y = 10; y < 30; ++y)
    for (int x = 10; x < 130; ++x) holes += (btm.at(x, y) >> 24) == 0 ? 1 : 0;
  EXPECT_GT(holes, 200);
  // The jumper stands on its row 40.
  const Image jumper = load("jumper.png");
  EXPECT_GT(ink(jumper, 0, 40, jumper.w, 1), 0);
}

// The posts stand at x +-71 one unit behind the goal line, the crossbar at
// height 33: pixel (x + 846, y + 918 - z) of the stadium.
TEST(MatchImages, GoalFrameAtTheEnginesGeometry) {
  const Image a = load("goal-top-a.png");
  for (int px : {846 - 71, 846 + 71})
    for (int z = 0; z <= 33; z += 3) EXPECT_GT((a.at(px - 774, 918 - 641 - z - 228) >> 24), 127u) << px << " z " << z;
  for (int x = -60; x <= 60; x += 10) EXPECT_GT((a.at(846 + x - 774, 918 - 641 - 33 - 228) >> 24), 127u) << x;
  const Image btm = load("goal-btm.png");
  for (int x = -60; x <= 60; x += 10) EXPECT_GT((btm.at(846 + x - 774, 918 + 641 - 33 - 1522) >> 24), 127u) << x;
}

TEST(MatchImages, BallShadowInTheGroundTemplates) {
  for (const char* name : {"ball.png", "ballsnow.png"}) {
    SCOPED_TRACE(name);
    const Image img = load(name);
    std::set<uint32_t> shadow;
    for (int y = 0; y < 8; ++y)
      for (int x = 32; x < 40; ++x)
        if ((img.at(x, y) >> 24) != 0) {
          EXPECT_EQ(img.at(x, y) >> 24, 255u);
          shadow.insert(img.at(x, y) & 0xFFFFFFu);
        }
    EXPECT_EQ(shadow, (std::set<uint32_t>{0x005200, 0x001800}));
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 32; ++x) {
        const uint32_t c = img.at(x, y) & 0xFFFFFFu;
        EXPECT_TRUE((img.at(x, y) >> 24) == 0 || (c != 0x005200 && c != 0x001800));
      }
  }
}

// Column 0 is the still flag, then two frames per wind direction.
TEST(MatchImages, FlagWavesWithTheWind) {
  const Image img = load("flagpost.png");
  std::set<std::vector<uint32_t>> frames;
  for (int k = 0; k < 17; ++k) {
    EXPECT_GT((img.at(36 * k + 18, 28) >> 24), 127u) << "foot of cell " << k;
    std::vector<uint32_t> cell;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 36; ++x) cell.push_back(img.at(36 * k + x, y));
    EXPECT_TRUE(frames.insert(cell).second) << "cell " << k << " repeats another";
  }
}

std::string lower(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// load_clnf takes, for a national team, every file of
// images/flags/<region>/ whose name begins with its three-digit number.
TEST(NationalBadges, OneFlagBadgePerNationalTeam) {
  const std::pair<const char*, const char*> files[] = {{"uef", "uefa"}, {"cnc", "concacaf"}, {"cnm", "conmebol"},
                                                       {"caf", "caf"},  {"afc", "afc"},       {"ofc", "ofc"}};
  for (const auto& [code, region] : files) {
    SCOPED_TRACE(code);
    const auto teams = team_files::Reader(team_files::read_bytes(game_dir() / "data" / ("team_" + std::string(code) + ".zvt"))).teams();
    ASSERT_FALSE(teams.empty());
    const auto folder = game_dir() / "images/flags" / region;
    for (const auto& t : teams) {
      char prefix[8];
      std::snprintf(prefix, sizeof prefix, "%03d", t.number);
      std::vector<std::filesystem::path> found;
      for (const auto& f : std::filesystem::directory_iterator(folder))
        if (f.path().filename().string().rfind(prefix, 0) == 0) found.push_back(f.path());
      ASSERT_EQ(found.size(), 1u) << t.name;
      EXPECT_EQ(lower(found[0].extension().string()), ".png");
      const Image badge = generated::decode_png(found[0]);
      EXPECT_LE(badge.h, 60) << "the score board rises with the badge";
      EXPECT_EQ(badge.at(0, 0), 0x00FF3399u) << "clear, in the badges' mask colour";
      EXPECT_GT(ink(badge, 0, 0, badge.w, badge.h), badge.w * badge.h / 2);
    }
  }
}

// A squad's board and lists tell players apart by surname.
TEST(Squads, SurnamesAreUniqueWithinEverySquad) {
  for (const auto& f : std::filesystem::directory_iterator(game_dir() / "data")) {
    const std::string name = f.path().filename().string();
    if (name.rfind("team_", 0) != 0 || f.path().extension() != ".zvt") continue;
    for (const auto& t : team_files::Reader(team_files::read_bytes(f.path())).teams()) {
      std::set<std::string> seen;
      for (const auto& p : t.players) EXPECT_TRUE(seen.insert(p.surname).second) << name << " " << t.name << ": " << p.surname;
    }
  }
}

}  // namespace

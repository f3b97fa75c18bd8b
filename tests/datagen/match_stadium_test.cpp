// The stadium image at the engine's geometry, its 27 pitch palettes applied
// by index, and the crowd placement file with its pictures.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "datagen/match_stadium.h"
#include "indexed_png.h"

namespace {

using generated::game_dir;
using generated::Indexed;
using generated::read_indexed;
namespace entry = datagen::stadium_entry;

constexpr int cx = 846, cy = 918;  // the centre spot
constexpr uint32_t mask_rgb = 0x00F700;

const Indexed& stadium() {
  static const Indexed img = read_indexed(game_dir() / "images/stadium/generic2.png");
  return img;
}
int at_world(int wx, int wy) { return stadium().at(cx + wx, cy + wy); }

const char* const pitches[] = {"frozen", "muddy", "wet", "soft", "normal", "dry", "hard", "snowed", "white"};
const char* const lights[] = {"_sunny", "_cloudy", "_night"};
// Pitch colours 1..4 of the grass table.
constexpr uint32_t pitch_colours[9][4] = {
    {0x58584C, 0x3C3C34, 0x887454, 0x989884}, {0x5C3800, 0x442C00, 0x543C08, 0x9C6B02},
    {0x486C00, 0x3C5800, 0x647C00, 0x84AC30}, {0x3C5800, 0x2C4400, 0x5C5800, 0x549424},
    {0x486C00, 0x3C5800, 0x7C8000, 0x80A82C}, {0x486C00, 0x3C5800, 0x847800, 0x84B030},
    {0x684C00, 0x463C00, 0x506400, 0xA87B00}, {0x58584C, 0x3C3C34, 0x887454, 0x989884},
    {0x3C5800, 0x2C4400, 0x5C5800, 0x549424}};

TEST(Stadium, PaletteImageOfTheWholeGround) {
  const auto file = game_dir() / "images/stadium/generic2.png";
  const Indexed& img = stadium();
  ASSERT_EQ(img.colour_type, 3);
  EXPECT_TRUE(generated::palette_found_first(file));
  EXPECT_EQ(img.w, 1700);
  EXPECT_EQ(img.h, 1800);
  EXPECT_LE(img.palette.size(), 256u);
  // The key colours of the entries the game presets.
  const uint32_t keys[5] = {0x080063, 0x080031, 0x10008C, 0x1800CE, 0xFFFFFF};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(img.palette[size_t(i)], keys[i]);
}

TEST(Stadium, LinesWhereTheEnginePlays) {
  struct point {
    int wx, wy;
    const char* what;
  };
  const point on_lines[] = {
      {0, 0, "centre spot"},          {-514, -300, "left touchline"}, {514, 300, "right touchline"},
      {-513, 0, "left touchline"},    {200, -640, "upper goal line"}, {-200, 640, "lower goal line"},
      {-300, 0, "halfway line"},      {286, -500, "box side"},        {-286, 500, "box side"},
      {0, -466, "box front"},         {0, 466, "box front"},          {126, -600, "goal area side"},
      {-126, 600, "goal area side"},  {0, -582, "goal area front"},   {0, 582, "goal area front"},
      {0, -524, "penalty spot"},      {0, 524, "penalty spot"},       {-510, -640, "corner"},
      {510, 640, "corner"},
  };
  for (const point& p : on_lines) EXPECT_EQ(at_world(p.wx, p.wy), entry::lines) << p.what;
  const point on_grass[] = {{0, -300, "field"}, {300, 300, "field"}, {-400, -620, "by the corner"}, {0, -550, "goal area"}};
  for (const point& p : on_grass) {
    const int e = at_world(p.wx, p.wy);
    EXPECT_TRUE(e == entry::grass_a || e == entry::grass_b || e == entry::rough_a || e == entry::rough_b || e == entry::wear_bare || e == entry::wear_thin) << p.what;
  }
  // The lines lie inside the field, whose edges are |x| = 514 and |y| = 640.
  for (int s : {-1, 1}) {
    EXPECT_EQ(at_world(513 * s, 100), entry::lines);
    EXPECT_NE(at_world(515 * s, 100), entry::lines);
    EXPECT_NE(at_world(512 * s, 100), entry::lines);
    EXPECT_EQ(at_world(100, 639 * s), entry::lines);
    EXPECT_NE(at_world(100, 641 * s), entry::lines);
    EXPECT_NE(at_world(100, 638 * s), entry::lines);
  }
}

TEST(Stadium, WallsBenchesTunnelAndCameras) {
  // The ball bounces off the walls at x -565 and 572, y -700 and 698: the
  // boards stand just outside, and nothing inside is a board or a stand.
  const std::set<int> boards = {entry::board_edge, entry::board_top, entry::board_1, entry::board_2,
                                entry::board_3,    entry::board_4,   entry::board_5, entry::board_6};
  EXPECT_TRUE(boards.count(at_world(-566, -300)));
  EXPECT_TRUE(boards.count(at_world(573, 300)));
  EXPECT_TRUE(boards.count(at_world(200, -701)));
  EXPECT_TRUE(boards.count(at_world(-200, 699)));
  const std::set<int> stands = {entry::tread, entry::riser, entry::step_edge, entry::seat_1, entry::seat_2};
  for (int wy = -700; wy <= 698; wy += 7)
    for (int wx = -565; wx <= 572; wx += 7) {
      const int e = at_world(wx, wy);
      ASSERT_FALSE(boards.count(e) || stands.count(e)) << wx << "," << wy;
    }
  // Substitutes sit at x -546 from y -152 and 84 on.
  for (int wy : {-166, -152, -96, 70, 84, 140}) {
    const int e = at_world(-546, wy);
    EXPECT_TRUE(e == entry::dugout_floor || e == entry::dugout_seat) << wy;
  }
  // The players leave along y = 0 to x 730: a lane through the stand.
  for (int wx = 530; wx <= 740; wx += 5) {
    const int e = at_world(wx, 0);
    EXPECT_TRUE(e == entry::lane_a || e == entry::lane_b || e == entry::grass_a || e == entry::grass_b ||
                e == entry::surround_a || e == entry::surround_b || e == entry::lines)
        << wx;
  }
  // The cameras behind the goals are painted exactly where jumper.png is drawn
  // (its left edge at x +-92, its row 40 on y +-684), in the same colours.
  const generated::Image jumper = generated::decode_png(game_dir() / "images/jumper.png");
  std::map<int, uint32_t> colour_of_entry;
  int painted = 0;
  for (int sy : {-1, 1})
    for (int sx : {-1, 1})
      for (int y = 0; y < jumper.h; ++y)
        for (int x = 0; x < jumper.w; ++x) {
          const uint32_t p = jumper.at(x, y);
          if ((p >> 24) < 128) continue;
          const int e = stadium().at(cx + 92 * sx + x, cy + 684 * sy - 40 + y);
          ASSERT_GE(e, entry::camera_body);
          ASSERT_LE(e, entry::tripod);
          colour_of_entry[e] = p & 0xFFFFFFu;
          ++painted;
        }
  EXPECT_GT(painted, 100);
  for (const char* pitch : pitches)
    for (const char* light : lights) {
      const std::vector<uint32_t> colours = generated::pitch_palette_colours(std::string(pitch) + light);
      for (const auto& [e, c] : colour_of_entry) EXPECT_EQ(colours.at(size_t(e)), c) << pitch << light;
    }
}

// Every palette lists exactly as many colours as the image's palette holds
// (the game writes entry i from line i and leaves the rest stale), its first
// four are the pitch colours the sprites' ground pixels take, and none is
// the mask colour the pitch is decoded with.
TEST(PitchPalettes, OneColourPerEntryOfTheImage) {
  std::map<std::vector<uint32_t>, std::string> looks;
  for (int p = 0; p < 9; ++p)
    for (const char* light : lights) {
      const std::string name = std::string(pitches[p]) + light;
      SCOPED_TRACE(name);
      const auto bytes = generated::read_bytes(game_dir() / "images/stadium/palettes" / (name + ".pal"));
      bool endings_ok = false;
      const auto lines = generated::text8_lines(bytes, endings_ok);
      ASSERT_GE(lines.size(), 3u);
      const int n = std::stoi(lines[2]);
      EXPECT_EQ(n, int(stadium().palette.size()));
      ASSERT_EQ(lines.size(), size_t(n) + 3);
      std::vector<uint32_t> colours;
      for (int i = 0; i < n; ++i) {
        const std::string& l = lines[size_t(3 + i)];
        int r = -1, g = -1, b = -1;
        char extra = 0;
        ASSERT_EQ(std::sscanf(l.c_str(), "%d %d %d%c", &r, &g, &b, &extra), 3) << l;
        ASSERT_TRUE(r >= 0 && r <= 255 && g >= 0 && g <= 255 && b >= 0 && b <= 255) << l;
        EXPECT_EQ(l, std::to_string(r) + " " + std::to_string(g) + " " + std::to_string(b)) << "single blanks";
        colours.push_back(uint32_t(r << 16 | g << 8 | b));
      }
      for (int i = 0; i < 4; ++i) EXPECT_EQ(colours[size_t(i)], pitch_colours[p][i]);
      for (uint32_t c : colours) EXPECT_NE(c, mask_rgb);
      // The field's look is a pitch and light of its own.
      const std::vector<uint32_t> field(colours.begin() + entry::lines, colours.begin() + entry::shade_b + 1);
      EXPECT_FALSE(looks.count(field)) << "looks like " << looks[field];
      looks[field] = name;
    }
}

TEST(Crowd, PicturesInTheKitTemplates) {
  const std::set<uint32_t> kit = {0xE20020, 0xBF001B, 0x9C0016, 0x790011, 0x01FFC6, 0x00C79B, 0x008B6C, 0x006A52};
  for (char letter = 'a'; letter <= 'e'; ++letter) {
    SCOPED_TRACE(letter);
    const generated::Image tile = generated::decode_png(game_dir() / "images/stadium" / (std::string("tile_") + letter + ".png"));
    int fans = 0, clear = 0;
    for (uint32_t p : tile.px) {
      if ((p >> 24) == 0) {
        ++clear;
        EXPECT_EQ(p & 0xFFFFFFu, mask_rgb);
        continue;
      }
      EXPECT_EQ(p >> 24, 255u);
      fans += kit.count(p & 0xFFFFFFu) ? 1 : 0;
    }
    EXPECT_GT(fans, 20);
    EXPECT_GT(clear, 0);
  }
}

TEST(Crowd, PlacementsInFixedColumnsOnTheStands) {
  const auto bytes = generated::read_bytes(game_dir() / "images/stadium/crowd.txt");
  bool endings_ok = false;
  const auto lines = generated::text8_lines(bytes, endings_ok);
  ASSERT_GT(lines.size(), 100u);
  const std::set<int> stands = {entry::tread, entry::riser, entry::step_edge, entry::seat_1, entry::seat_2};
  std::array<int, 11> per_level{};
  std::map<char, generated::Image> tiles;
  for (char letter = 'a'; letter <= 'e'; ++letter)
    tiles[letter] = generated::decode_png(game_dir() / "images/stadium" / (std::string("tile_") + letter + ".png"));
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    ASSERT_EQ(l.size(), 24u) << l;
    auto field = [&](int from) { return l.substr(size_t(from), 6); };
    const int x = std::stoi(field(0)), y = std::stoi(field(6)), level = std::stoi(field(18));
    const std::string pic = field(12);
    const size_t first = pic.find_first_not_of(' ');
    ASSERT_NE(first, std::string::npos);
    const char letter = pic[first];
    ASSERT_TRUE(letter >= 'a' && letter <= 'e') << l;
    ASSERT_TRUE(level >= 0 && level <= 10) << l;
    ++per_level[size_t(level)];
    const generated::Image& tile = tiles[letter];
    ASSERT_TRUE(x >= 0 && y >= 0 && x + tile.w <= 1700 && y + tile.h <= 1800) << l;
    // The picture's middle lies on a stand.
    EXPECT_TRUE(stands.count(stadium().at(x + tile.w / 2, y + tile.h / 2))) << l;
  }
  // Each level adds seats, so a bigger match fills more of the stands.
  for (int level = 0; level <= 10; ++level) EXPECT_GT(per_level[size_t(level)], 0) << level;
}

}  // namespace

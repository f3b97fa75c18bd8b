// The match's figure sheets as the match loads them: palette images holding
// the exact template colours its palette edits look for, the 8 x 20 grid of
// 50 x 50 cells with a figure wherever the hair placement puts a head, hair
// sheets to match, shadows in the same grid, and a keeper collision sheet
// whose contact colours lie under every keeper body.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "core/hair_map.h"
#include "indexed_png.h"

namespace {

using generated::game_dir;
using generated::Indexed;
using generated::read_indexed;

constexpr uint32_t mask_rgb = 0x00F700;
constexpr uint32_t ground = 0x005600, ground_by_night = 0x286311;
constexpr uint32_t kit[16] = {0xE20020, 0xBF001B, 0x9C0016, 0x790011, 0x01FFC6, 0x00C79B, 0x008B6C, 0x006A52,
                              0xF6FF00, 0xCDD400, 0xA3A900, 0x7A7E00, 0x0097EE, 0x0088D6, 0x0079BF, 0x006AA7};
constexpr uint32_t skin[3] = {0xFF6300, 0xB54200, 0x631800};
constexpr uint32_t hair[3] = {0x907130, 0x715930, 0x514030};
constexpr int cell = 50, columns = 8, rows = 20;

const char* const styles[] = {"plain",       "col_sleeves", "vertical",  "horizontal",    "check",
                              "vert_halves", "strip",       "spice",     "armband",       "large_strips",
                              "diagonal",    "band",        "line",      "two_stripes",   "double_stripe",
                              "big_check",   "big_v",       "cross",     "diagonal_half"};

struct placement {
  int hair_column, hair_row, x, y;
  bool head() const { return x != 0 || y != 0; }
};
placement hair_at(int row, int column) {
  const int at = (row * body_sheet_columns + column) * hair_map_fields;
  return {hair_map_table[size_t(at)], hair_map_table[size_t(at + 1)], hair_map_table[size_t(at + 2)],
          hair_map_table[size_t(at + 3)]};
}

std::vector<std::string> body_sheets() {
  std::vector<std::string> out(std::begin(styles), std::end(styles));
  out.push_back("keeper");
  return out;
}

bool cell_empty(const Indexed& img, int col, int row, uint8_t background) {
  for (int y = 0; y < cell; ++y)
    for (int x = 0; x < cell; ++x)
      if (img.at(col * cell + x, row * cell + y) != background) return false;
  return true;
}

TEST(BodySheets, PaletteImagesWithEveryTemplateColourOnce) {
  for (const std::string& name : body_sheets()) {
    SCOPED_TRACE(name);
    const auto file = game_dir() / "images/player" / (name + ".png");
    const Indexed img = read_indexed(file);
    ASSERT_EQ(img.colour_type, 3);
    EXPECT_TRUE(generated::palette_found_first(file));
    EXPECT_EQ(img.w, columns * cell);
    EXPECT_EQ(img.h, rows * cell);
    for (uint32_t c : kit) EXPECT_EQ(img.count_of(c), 1) << std::hex << c;
    for (uint32_t c : skin) EXPECT_EQ(img.count_of(c), 1) << std::hex << c;
    EXPECT_EQ(img.count_of(ground), 1);
    EXPECT_EQ(img.count_of(ground_by_night), 1);
    // By day 0x286311 becomes the mask colour and so clear; at night it is
    // grass, so it must be opaque in the file itself.
    EXPECT_EQ(img.alpha[size_t(img.entry_of(ground_by_night))], 255);
    const int background = img.entry_of(mask_rgb);
    ASSERT_GE(background, 0);
    EXPECT_EQ(img.alpha[size_t(background)], 0);
    EXPECT_EQ(img.at(0, 0), background);
  }
}

// Every frame the hair placement gives a head holds a figure with its head
// there; the frames without one are empty, save the keeper's mid dive,
// whose arm hides his head.
TEST(BodySheets, FiguresStandWhereTheHairPlacementPutsTheirHeads) {
  for (const std::string& name : body_sheets()) {
    SCOPED_TRACE(name);
    const bool keeper = name == "keeper";
    const Indexed img = read_indexed(game_dir() / "images/player" / (name + ".png"));
    const uint8_t background = uint8_t(img.entry_of(mask_rgb));
    const std::set<uint32_t> head_colours = {skin[0], skin[1], skin[2]};
    for (int row = 0; row < rows; ++row)
      for (int col = 0; col < columns; ++col) {
        const placement h = hair_at(row, col + (keeper ? 8 : 0));
        const bool hidden_head = keeper && row == 10 && (col == 4 || col == 5);
        if (!h.head() && !hidden_head) {
          EXPECT_TRUE(cell_empty(img, col, row, background)) << "row " << row << " column " << col;
          continue;
        }
        EXPECT_FALSE(cell_empty(img, col, row, background)) << "row " << row << " column " << col;
        if (hidden_head) continue;
        // The head's centre lies 10 pixels into the hair cell; a head is
        // skin there (hair and eyes cover it only at its rim).
        int skin_near = 0;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            skin_near += head_colours.count(img.rgb(col * cell + h.x + 10 + dx, row * cell + h.y + 10 + dy)) ? 1 : 0;
        EXPECT_GE(skin_near, 5) << "head of row " << row << " column " << col;
      }
  }
}

// The styles differ only on the shirt: the same pixels are figure in all,
// and every style puts its second shirt colour somewhere but plain kits.
TEST(BodySheets, StylesShareTheFigureAndDifferInTheShirt) {
  const Indexed plain = read_indexed(game_dir() / "images/player/plain.png");
  std::set<std::vector<uint8_t>> seen;
  for (const char* name : styles) {
    SCOPED_TRACE(name);
    const Indexed img = read_indexed(game_dir() / "images/player" / (std::string(name) + ".png"));
    ASSERT_EQ(img.palette, plain.palette);
    int second = 0;
    for (size_t i = 0; i < img.px.size(); ++i) {
      ASSERT_EQ(img.px[i] == 0, plain.px[i] == 0);
      const uint32_t c = img.palette[img.px[i]];
      second += (c == kit[4] || c == kit[5] || c == kit[6] || c == kit[7]) ? 1 : 0;
    }
    EXPECT_GT(second, 0);
    EXPECT_TRUE(seen.insert(img.px).second) << "two styles look the same";
  }
}

TEST(HairSheets, EveryCutHasItsCellsInTheHairTemplates) {
  const int codes[] = {101, 102, 201, 301, 302, 303, 401, 402, 403, 501, 502, 503, 504, 505,
                       506, 507, 508, 509, 510, 511, 512, 513, 514, 515, 516, 601, 602, 603,
                       604, 605, 606, 701, 702, 703, 801, 802, 803, 804, 805, 806, 807, 808};
  // The hair cells the body sheets use.
  std::set<std::pair<int, int>> used;
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < 16; ++col)
      if (hair_at(row, col).head()) used.insert({hair_at(row, col).hair_column, hair_at(row, col).hair_row});
  std::set<std::vector<uint8_t>> seen;
  for (int code : codes) {
    SCOPED_TRACE(code);
    const auto file = game_dir() / "images/player/hair" / (std::to_string(code) + ".png");
    const Indexed img = read_indexed(file);
    ASSERT_EQ(img.colour_type, 3);
    EXPECT_TRUE(generated::palette_found_first(file));
    EXPECT_GE(img.w, 167);
    EXPECT_GE(img.h, 209);
    for (uint32_t c : hair) EXPECT_EQ(img.count_of(c), 1) << std::hex << c;
    const int background = img.entry_of(mask_rgb);
    ASSERT_GE(background, 0);
    EXPECT_EQ(img.alpha[size_t(background)], 0);
    for (const auto& [hc, hr] : used) {
      int hair_pixels = 0, darkest = 0;
      for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
          const uint32_t c = img.rgb(hc * 21 + x, hr * 21 + y);
          hair_pixels += (c == hair[0] || c == hair[1] || c == hair[2]) ? 1 : 0;
          darkest += c == hair[2] ? 1 : 0;
        }
      EXPECT_GT(hair_pixels, 0) << "cell " << hc << "," << hr;
      // The shaved head's third shade stays as drawn, so it is not used.
      if (code == 201) {
        EXPECT_EQ(darkest, 0);
      }
    }
    EXPECT_TRUE(seen.insert(img.px).second) << "two cuts look the same";
  }
}

TEST(ShadowSheets, SilhouettesInTheBodyGridTowardTheirLights) {
  for (const std::string kind : {"player", "keeper"}) {
    const Indexed body = read_indexed(game_dir() / "images/player" / (kind == "player" ? "plain.png" : "keeper.png"));
    // Where the shadow of a standing figure falls, from its feet.
    const int sx[4] = {1, -1, 1, -1}, sy[4] = {1, 1, -1, -1};
    for (int light = 0; light < 4; ++light) {
      SCOPED_TRACE(kind + " " + std::to_string(light));
      const auto file = game_dir() / "images/player/shadows" / (kind + "_" + std::to_string(light) + ".png");
      const Indexed img = read_indexed(file);
      ASSERT_EQ(img.colour_type, 3);
      EXPECT_EQ(img.w, columns * cell);
      EXPECT_EQ(img.h, rows * cell);
      ASSERT_EQ(img.palette.size(), 2u);
      const int shade = img.entry_of(0x404040), background = img.entry_of(mask_rgb);
      ASSERT_GE(shade, 0);
      ASSERT_GE(background, 0);
      EXPECT_EQ(img.alpha[size_t(background)], 0);
      EXPECT_EQ(img.alpha[size_t(shade)], 255);
      for (int row = 0; row < rows; ++row)
        for (int col = 0; col < columns; ++col) {
          const bool figure = !cell_empty(body, col, row, uint8_t(body.entry_of(mask_rgb)));
          EXPECT_EQ(figure, !cell_empty(img, col, row, uint8_t(background))) << row << "," << col;
        }
      // The standing frame facing the camera: the shadow's far end.
      long long mx = 0, my = 0, n = 0;
      for (int y = 0; y < cell; ++y)
        for (int x = 0; x < cell; ++x)
          if (img.at(2 * cell + x, cell + y) == shade) {
            mx += x - 24;
            my += y - 34;
            ++n;
          }
      ASSERT_GT(n, 0);
      EXPECT_GT(sx[light] * mx, 0);
      EXPECT_GT(sy[light] * my, 0);
    }
  }
}

TEST(KeeperCollision, ContactColoursUnderEveryKeeperBody) {
  const generated::Image cd = generated::decode_png(game_dir() / "images/keeper_cd.png");
  ASSERT_EQ(cd.w, 1200);
  ASSERT_EQ(cd.h, 1200);
  const Indexed keeper = read_indexed(game_dir() / "images/player/keeper.png");
  const std::set<uint32_t> contact = {0xC000C0, 0xC00000, 0x0000C0};
  const std::set<uint32_t> not_body = {mask_rgb, ground, ground_by_night};
  int outside_contact = 0;
  for (int y = 0; y < cd.h; ++y)
    for (int x = 0; x < cd.w; ++x) {
      const uint32_t c = cd.at(x, y) & 0xFFFFFFu;
      const bool keeper_cell = x < columns * cell && y < rows * cell;
      if (!keeper_cell && contact.count(c)) ++outside_contact;
      if (keeper_cell && not_body.count(keeper.rgb(x, y)) == 0) {
        ASSERT_TRUE(contact.count(c)) << "keeper pixel " << x << "," << y << " has no contact colour";
      }
    }
  EXPECT_EQ(outside_contact, 0);
  // A dive reaches its side with the hands: catches lie right of the feet in
  // the even facings and left in the odd ones (row 11, the stretch).
  for (int col = 0; col < columns; ++col) {
    long long side = 0;
    for (int y = 0; y < cell; ++y)
      for (int x = 0; x < cell; ++x)
        if ((cd.at(col * cell + x, 11 * cell + y) & 0xFFFFFFu) == 0xC00000) side += x - 24;
    EXPECT_NE(side, 0) << "column " << col;
    EXPECT_EQ(side > 0, col % 2 == 0) << "column " << col;
  }
}

TEST(Coach, SixFramesInTheKitTemplates) {
  const generated::Image coach = generated::decode_png(game_dir() / "images/coach.png");
  ASSERT_EQ(coach.w, 6 * 29);
  ASSERT_EQ(coach.h, 29);
  EXPECT_EQ(coach.at(0, 0) >> 24, 0u);
  const std::set<uint32_t> templates(std::begin(kit), std::end(kit));
  for (int f = 0; f < 6; ++f) {
    int shirt = 0, opaque = 0;
    for (int y = 0; y < 29; ++y)
      for (int x = 0; x < 29; ++x) {
        const uint32_t p = coach.at(f * 29 + x, y);
        if ((p >> 24) == 0) {
          EXPECT_EQ(p & 0xFFFFFFu, mask_rgb);
          continue;
        }
        EXPECT_EQ(p >> 24, 255u) << "kit recolouring compares opaque pixels";
        ++opaque;
        shirt += templates.count(p & 0xFFFFFFu) ? 1 : 0;
      }
    EXPECT_GT(shirt, 20) << "frame " << f;
    EXPECT_GT(opaque, shirt) << "frame " << f;
  }
}

}  // namespace

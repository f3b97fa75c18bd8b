// The pictures of the two team editors: the squad editor's background tile
// and skill gauge cells, and the details editor's background tile. The skill
// cells are loaded masked with 0x808080, so their clear parts carry that
// colour at alpha 0.
#include <array>
#include <cmath>
#include <cstdlib>

#include "datagen/generators.h"
#include "datagen/writers.h"

namespace datagen {

namespace {

// --- background tiles: opaque, any size; tiled from (0, 0)
constexpr int tile_size = 32;

// The squad editor: deep green slate crossed by fine pin stripes, quiet
// behind the bright grid.
constexpr uint32_t squad_base = rgb(0x16261D);
constexpr uint32_t squad_stripe = rgb(0x1C3024);
constexpr uint32_t squad_seam = rgb(0x111E17);

void write_squad_tile(const path& game_dir) {
  Canvas c(tile_size, tile_size, squad_base);
  for (int y = 0; y < tile_size; ++y) {
    for (int x = 0; x < tile_size; ++x) {
      if ((x + 2 * y) % 16 == 0 || (x + 2 * y) % 16 == 1) c.set(x, y, squad_stripe);
      if (y == tile_size - 1) c.set(x, y, squad_seam);
    }
  }
  write_png_rgba(game_dir / "images/tile2.png", c.w, c.h, c.px);
}

// The details editor: dark plum with a soft hexagonal grain, so the green
// fields and purple kit buttons stand out.
constexpr uint32_t details_base = rgb(0x231A2B);
constexpr uint32_t details_grain = rgb(0x2A2034);
constexpr uint32_t details_edge = rgb(0x1C1523);

void write_details_tile(const path& game_dir) {
  Canvas c(tile_size, tile_size, details_base);
  for (int y = 0; y < tile_size; ++y) {
    for (int x = 0; x < tile_size; ++x) {
      const int dx = std::abs(x % 16 - 8);
      const int dy = std::abs((y + (x / 16) * 8) % 16 - 8);
      const int d = dx + dy;
      if (d < 5) c.set(x, y, details_grain);
      if (d == 9) c.set(x, y, details_edge);
    }
  }
  write_png_rgba(game_dir / "images/tile4.png", c.w, c.h, c.px);
}

// --- skill cells: 32 x 13, column = level 0..7, row 0 plain, row 1 starred.
// A gauge of seven segments, lit up to the level in colours from amber to
// green; a starred skill lights them gold and adds a diamond at the end.
constexpr int cell_w = 32;
constexpr int cell_h = 13;
constexpr int levels = 8;
constexpr int segments = 7;
constexpr int segment_w = 3;
constexpr int segment_pitch = 4;
constexpr int segment_top = 2;
constexpr int segment_h = 9;
constexpr uint32_t skill_clear = argb(0, 0x80, 0x80, 0x80);
constexpr uint32_t slot_colour = rgb(0x24302A);
constexpr uint32_t slot_edge = rgb(0x101612);
constexpr std::array<uint32_t, segments> lit_colours = {rgb(0xD9822B), rgb(0xE0A030), rgb(0xD8C038), rgb(0xB6CC3C),
                                                        rgb(0x8CCB42), rgb(0x5EC64A), rgb(0x36BE56)};
constexpr uint32_t star_lit = rgb(0xFFD34A);
constexpr uint32_t star_shine = rgb(0xFFF2B0);
constexpr uint32_t diamond_fill = rgb(0xFFE066);
constexpr uint32_t diamond_edge = rgb(0x9C6A00);
constexpr double diamond_cx = 29.5;
constexpr double diamond_cy = 6.5;
constexpr double diamond_rx = 2.3;
constexpr double diamond_ry = 5.6;

void draw_gauge(Canvas& c, int x0, int y0, int level, bool star) {
  for (int k = 0; k < segments; ++k) {
    const int x = x0 + k * segment_pitch;
    const bool lit = k < level;
    c.rect(x, y0 + segment_top, segment_w, segment_h, slot_edge);
    const uint32_t fill = lit ? (star ? star_lit : lit_colours[size_t(k)]) : slot_colour;
    c.rect(x, y0 + segment_top + 1, segment_w, segment_h - 2, fill);
    if (lit && star) c.rect(x, y0 + segment_top + 1, segment_w, 1, star_shine);
  }
  if (!star) return;
  const double cx = x0 + diamond_cx;
  const double cy = y0 + diamond_cy;
  c.polygon({{cx, cy - diamond_ry}, {cx + diamond_rx, cy}, {cx, cy + diamond_ry}, {cx - diamond_rx, cy}}, diamond_edge);
  c.polygon({{cx, cy - diamond_ry + 1.4}, {cx + diamond_rx - 0.9, cy}, {cx, cy + diamond_ry - 1.4},
             {cx - diamond_rx + 0.9, cy}},
            diamond_fill);
}

void write_skill_cells(const path& game_dir) {
  Canvas c(cell_w * levels, cell_h * 2, skill_clear);
  for (int star = 0; star < 2; ++star) {
    for (int level = 0; level < levels; ++level) draw_gauge(c, level * cell_w, star * cell_h, level, star == 1);
  }
  write_png_rgba(game_dir / "images/skill.png", c.w, c.h, c.px);
}

}  // namespace

void generate_editor_images(const path& game_dir) {
  write_squad_tile(game_dir);
  write_details_tile(game_dir);
  write_skill_cells(game_dir);
}

}  // namespace datagen

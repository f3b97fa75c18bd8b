// The pictures of the team sheet and the squad view: the background tile,
// the tactics board, the board's pieces and their digits, the price stars
// and the input-device icons. Sizes, cells and key colours are the ones the
// screens read; the transparent parts carry the mask colour each one is
// loaded with, at alpha 0, so they stay clear under any mask.
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "datagen/generators.h"
#include "datagen/menu_scenery.h"
#include "datagen/writers.h"

namespace datagen {

namespace {

// --- background tile: dark slate with a faint woven diamond pattern
constexpr int tile_size = 32;
constexpr uint32_t tile_base = rgb(0x1B2233);
constexpr uint32_t tile_weave = rgb(0x212A3F);
constexpr uint32_t tile_seam = rgb(0x171D2C);

void write_tile(const path& game_dir) {
  Canvas c(tile_size, tile_size, tile_base);
  for (int y = 0; y < tile_size; ++y) {
    for (int x = 0; x < tile_size; ++x) {
      const int d = std::abs((x + y) % tile_size - tile_size / 2) + std::abs((x - y + tile_size) % tile_size - tile_size / 2);
      if (d < tile_size / 2 - 2) c.set(x, y, tile_weave);
      if (d == tile_size / 2 - 1) c.set(x, y, tile_seam);
    }
  }
  write_png_rgba(game_dir / "images/tile.png", c.w, c.h, c.px);
}

// --- tactics board: a whole pitch, own goal at the bottom, in a wooden frame.
// At this height the pieces of the two teams, 28 px a depth step, never
// overlap: they meet edge to edge where both stand on one spot.
constexpr int board_w = 264;
constexpr int board_h = 308;
constexpr int frame_width = 5;
constexpr int pitch_margin = 9;  // from the board's edge to the touch lines
constexpr uint32_t frame_outer = rgb(0x3B2716);
constexpr uint32_t frame_inner = rgb(0x6E4A2A);
constexpr uint32_t frame_light = rgb(0x8E6638);
constexpr uint32_t grass_light = rgb(0x2F7A3A);
constexpr uint32_t grass_dark = rgb(0x296C33);
constexpr uint32_t surround = rgb(0x24602E);
constexpr uint32_t chalk = argb(0xB0, 0xE8, 0xF4, 0xE8);
constexpr double chalk_half_width_m = 0.22;
constexpr int stripe_count = 10;

void write_board(const path& game_dir) {
  Canvas c(board_w, board_h, surround);
  const double inner_w = board_w - 2.0 * pitch_margin;
  const double inner_h = board_h - 2.0 * pitch_margin;
  const double mx = inner_w / (2 * scenery::pitch_half_width);   // pixels per metre across
  const double my = inner_h / (2 * scenery::pitch_half_length);  // and along
  for (int y = 0; y < board_h; ++y) {
    for (int x = 0; x < board_w; ++x) {
      const double px = x + 0.5 - board_w / 2.0;
      const double py = y + 0.5 - board_h / 2.0;
      const double wx = px / mx;
      const double wy = py / my;
      if (std::fabs(wx) <= scenery::pitch_half_width && std::fabs(wy) <= scenery::pitch_half_length) {
        const int stripe = int(std::floor((wy + scenery::pitch_half_length) / (2 * scenery::pitch_half_length) * stripe_count));
        c.set(x, y, stripe % 2 == 0 ? grass_light : grass_dark);
      }
      // Lines drawn about one pixel wide whichever way they run.
      const double d = scenery::pitch_line_distance(wx, wy);
      const double px_scale = std::min(mx, my);
      c.blend(x, y, chalk, std::clamp(chalk_half_width_m * 2 + 0.5 - d * px_scale, 0.0, 1.0));
    }
  }
  c.frame(0, 0, board_w, board_h, frame_outer, 1);
  c.frame(1, 1, board_w - 2, board_h - 2, frame_inner, frame_width - 2);
  c.rect(1, 1, board_w - 2, 1, frame_light);
  c.rect(1, 1, 1, board_h - 2, frame_light);
  c.frame(frame_width - 1, frame_width - 1, board_w - 2 * (frame_width - 1), board_h - 2 * (frame_width - 1),
          frame_outer, 1);
  write_png_rgba(game_dir / "images/board.png", c.w, c.h, c.px);
}

// --- pieces: 20 x 14 tokens, own team left, opponent right, keeper on top
constexpr int piece_w = 20;
constexpr int piece_h = 14;
constexpr uint32_t piece_clear = argb(0, 0x00, 0xFF, 0x00);
struct piece_colours {
  uint32_t face;
  uint32_t rim;
  uint32_t shine;
};
constexpr std::array<piece_colours, 4> piece_looks = {{
    {rgb(0x0E7C8C), rgb(0x06404A), rgb(0x3FB4C2)},  // own goalkeeper
    {rgb(0x1D46B8), rgb(0x0C215E), rgb(0x5378E0)},  // own outfield
    {rgb(0xB06A00), rgb(0x5A3600), rgb(0xE09A30)},  // opponent goalkeeper
    {rgb(0xB3202A), rgb(0x5C0E14), rgb(0xE05660)},  // opponent outfield
}};

void draw_piece(Canvas& c, int x0, int y0, const piece_colours& look) {
  // A rounded token: corners cut by one pixel, a dark rim, a light upper edge.
  for (int y = 0; y < piece_h; ++y) {
    for (int x = 0; x < piece_w; ++x) {
      const bool corner = (x == 0 || x == piece_w - 1) && (y == 0 || y == piece_h - 1);
      if (corner) continue;
      const bool rim = x == 0 || y == 0 || x == piece_w - 1 || y == piece_h - 1;
      const bool shine = !rim && y == 1;
      c.set(x0 + x, y0 + y, rim ? look.rim : (shine ? look.shine : look.face));
    }
  }
}

void write_pieces(const path& game_dir) {
  Canvas c(2 * piece_w, 2 * piece_h, piece_clear);
  draw_piece(c, 0, 0, piece_looks[0]);
  draw_piece(c, 0, piece_h, piece_looks[1]);
  draw_piece(c, piece_w, 0, piece_looks[2]);
  draw_piece(c, piece_w, piece_h, piece_looks[3]);
  write_png_rgba(game_dir / "images/pieces.png", c.w, c.h, c.px);
}

// --- digits 0..9 for the pieces: 8 x 10 cells, the glyph left-aligned, the
// 1 four pixels wide and the others six, in the one colour the screens
// recolour
constexpr int digit_cell_w = 8;
constexpr int digit_cell_h = 10;
constexpr uint32_t digit_clear = argb(0, 0x00, 0x00, 0xFF);
constexpr uint32_t digit_ink = rgb(0xFCFCFC);
constexpr std::array<std::array<std::string_view, digit_cell_h>, 10> digit_glyphs = {{
    {" #### ", "##  ##", "##  ##", "##  ##", "##  ##", "##  ##", "##  ##", "##  ##", " #### ", "      "},
    {" ## ", "### ", " ## ", " ## ", " ## ", " ## ", " ## ", " ## ", "####", "    "},
    {" #### ", "##  ##", "    ##", "    ##", "   ## ", "  ##  ", " ##   ", "##    ", "######", "      "},
    {" #### ", "##  ##", "    ##", "    ##", "  ### ", "    ##", "    ##", "##  ##", " #### ", "      "},
    {"   ## ", "  ### ", " # ## ", "#  ## ", "######", "   ## ", "   ## ", "   ## ", "   ## ", "      "},
    {"######", "##    ", "##    ", "##### ", "    ##", "    ##", "    ##", "##  ##", " #### ", "      "},
    {" #### ", "##  ##", "##    ", "##### ", "##  ##", "##  ##", "##  ##", "##  ##", " #### ", "      "},
    {"######", "    ##", "    ##", "   ## ", "   ## ", "  ##  ", "  ##  ", "  ##  ", "  ##  ", "      "},
    {" #### ", "##  ##", "##  ##", "##  ##", " #### ", "##  ##", "##  ##", "##  ##", " #### ", "      "},
    {" #### ", "##  ##", "##  ##", "##  ##", " #####", "    ##", "    ##", "##  ##", " #### ", "      "},
}};

void write_numbers(const path& game_dir) {
  Canvas c(10 * digit_cell_w, digit_cell_h, digit_clear);
  for (int d = 0; d < 10; ++d) {
    for (int y = 0; y < digit_cell_h; ++y) {
      const std::string_view row = digit_glyphs[size_t(d)][size_t(y)];
      for (int x = 0; x < int(row.size()); ++x) {
        if (row[size_t(x)] == '#') c.set(d * digit_cell_w + x, y, digit_ink);
      }
    }
  }
  write_png_rgba(game_dir / "images/number.png", c.w, c.h, c.px);
}

// --- price stars: one 64 x 16 strip per level 0..9, level L showing L + 1
// half stars of five
constexpr int stars_w = 64;
constexpr int strip_h = 16;
constexpr int star_levels = 10;
constexpr int star_slots = 5;
constexpr double star_pitch = 12.6;
constexpr double star_outer = 5.9;
constexpr double star_inner = 2.5;
constexpr uint32_t stars_clear = argb(0, 0x00, 0x00, 0xCC);
constexpr uint32_t star_gold = rgb(0xFFCF3A);
constexpr uint32_t star_edge = rgb(0xA4700E);
constexpr uint32_t star_empty = rgb(0x4A5068);

std::vector<std::pair<double, double>> star_points(double cx, double cy, double outer, double inner) {
  std::vector<std::pair<double, double>> pts;
  for (int k = 0; k < 10; ++k) {
    const double a = (-90.0 + 36.0 * k) * 3.14159265358979323846 / 180.0;
    const double r = k % 2 == 0 ? outer : inner;
    pts.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
  }
  return pts;
}

// Keeps the left part (x below cut) of a star drawn on its own canvas.
void draw_star(Canvas& c, double cx, double cy, uint32_t edge, uint32_t fill, double cut) {
  Canvas s(c.w, c.h, 0);
  s.polygon(star_points(cx, cy, star_outer, star_inner), edge);
  s.polygon(star_points(cx, cy, star_outer - 1.3, star_inner - 0.8), fill);
  for (int y = 0; y < s.h; ++y)
    for (int x = 0; x < s.w; ++x)
      if (x + 0.5 >= cut) s.set(x, y, 0);
  c.draw(s, 0, 0);
}

void write_stars(const path& game_dir) {
  Canvas c(stars_w, strip_h * star_levels, stars_clear);
  for (int level = 0; level < star_levels; ++level) {
    Canvas strip(stars_w, strip_h, 0);
    const int halves = level + 1;
    for (int k = 0; k < star_slots; ++k) {
      const double cx = 6.4 + k * star_pitch;
      const double cy = strip_h / 2.0 + 0.4;
      const int filled = std::clamp(halves - 2 * k, 0, 2);
      draw_star(strip, cx, cy, star_empty, star_empty, 1e9);
      if (filled > 0) draw_star(strip, cx, cy, star_edge, star_gold, filled == 2 ? 1e9 : cx);
    }
    // Alpha is hard-edged: the mask blending draws a pixel whole or not at all.
    for (int y = 0; y < strip_h; ++y) {
      for (int x = 0; x < stars_w; ++x) {
        const uint32_t p = strip.get(x, y);
        if ((p >> 24) >= 0x80) c.set(x, level * strip_h + y, p | 0xFF000000u);
      }
    }
  }
  write_png_rgba(game_dir / "images/stars.png", c.w, c.h, c.px);
}

// --- device icons: 36 x 36, a keyboard at x 0 and a joystick at x 36
constexpr int icon = 36;
constexpr uint32_t icon_back = rgb(0x1B2233);
constexpr uint32_t icon_panel = rgb(0x2E3A5A);
constexpr uint32_t icon_panel_edge = rgb(0x5C6C98);
constexpr uint32_t key_top = rgb(0xE6EAF2);
constexpr uint32_t key_side = rgb(0x9AA2B6);
constexpr uint32_t stick_base = rgb(0x30333C);
constexpr uint32_t stick_base_light = rgb(0x6A7080);
constexpr uint32_t stick_shaft = rgb(0xB8BCC6);
constexpr uint32_t stick_knob = rgb(0xD8283A);
constexpr uint32_t stick_knob_light = rgb(0xFF8A94);

void icon_panel_at(Canvas& c, int x0) {
  c.rect(x0, 0, icon, icon, icon_back);
  c.rect(x0 + 1, 1, icon - 2, icon - 2, icon_panel_edge);
  c.rect(x0 + 2, 2, icon - 4, icon - 4, icon_panel);
}

void draw_keyboard(Canvas& c, int x0) {
  c.rect(x0 + 4, 11, 28, 15, key_side);
  c.rect(x0 + 5, 12, 26, 13, stick_base);
  for (int row = 0; row < 3; ++row) {
    for (int k = 0; k < 6; ++k) {
      const int kx = x0 + 6 + k * 4 + (row == 1 ? 1 : 0);
      if (kx + 3 > x0 + 30) continue;
      c.rect(kx, 13 + row * 4, 3, 3, key_top);
    }
  }
  c.rect(x0 + 10, 25 - 4 + 1, 16, 2, key_top);
}

void draw_joystick(Canvas& c, int x0) {
  c.polygon({{x0 + 6.0, 30.0}, {x0 + 30.0, 30.0}, {x0 + 27.0, 23.0}, {x0 + 9.0, 23.0}}, stick_base);
  c.line_aa(x0 + 9.5, 23.5, x0 + 26.5, 23.5, 1.0, stick_base_light);
  c.line_aa(x0 + 18.0, 24.0, x0 + 21.0, 12.0, 2.6, stick_shaft);
  c.disc(x0 + 21.5, 10.0, 4.6, stick_knob);
  c.disc(x0 + 20.2, 8.6, 1.6, stick_knob_light);
  c.disc(x0 + 11.0, 26.5, 1.8, stick_knob);
}

void write_controls(const path& game_dir) {
  Canvas c(2 * icon, icon, icon_back);
  icon_panel_at(c, 0);
  draw_keyboard(c, 0);
  icon_panel_at(c, icon);
  draw_joystick(c, icon);
  for (uint32_t& p : c.px) p |= 0xFF000000u;
  write_png_rgba(game_dir / "images/controls.png", c.w, c.h, c.px);
}

}  // namespace

void generate_team_sheet_images(const path& game_dir) {
  write_tile(game_dir);
  write_board(game_dir);
  write_pieces(game_dir);
  write_numbers(game_dir);
  write_stars(game_dir);
  write_controls(game_dir);
}

}  // namespace datagen

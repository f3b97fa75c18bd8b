// The screen overlays of the match: the clock's digits and minute mark
// (time.png), the score digits (score.png), the replay sign (replay.png, 32
// frames), the replay speed icons (rspeed.png) and the bench panels'
// pictures (tactics.png). Digits are white with a dark edge so they read on
// any pitch; the match tints them by its brightness.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "datagen/match_objects.h"

namespace datagen {

namespace {

constexpr uint32_t opaque(uint32_t rgb24) { return 0xFF000000u | rgb24; }
constexpr uint32_t clear = sprite_background;
constexpr uint32_t ink = 0xF8F8F6;
constexpr uint32_t edge = 0x101418;
constexpr double pi = 3.14159265358979323846;

std::string bold_font_path() {
  std::filesystem::path p = ZS_FONT_PATH;
  const std::filesystem::path bold = p.replace_filename("DejaVuSans-Bold.ttf");
  std::error_code ec;
  return std::filesystem::exists(bold, ec) ? bold.string() : std::string(ZS_FONT_PATH);
}

// Text coverage from FreeType, one byte per pixel.
class text_font {
 public:
  explicit text_font(int px) {
    if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("FreeType does not start");
    if (FT_New_Face(library_, bold_font_path().c_str(), 0, &face_) != 0) {
      FT_Done_FreeType(library_);
      throw std::runtime_error("cannot open the overlay font");
    }
    FT_Set_Pixel_Sizes(face_, 0, FT_UInt(px));
  }
  ~text_font() {
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
  }
  text_font(const text_font&) = delete;
  text_font& operator=(const text_font&) = delete;

  // Draws `text` with its baseline at y, starting at x; returns the pen's end.
  int draw(Canvas& c, int x, int y, const std::string& text, uint32_t colour) {
    for (char ch : text) {
      if (FT_Load_Char(face_, FT_ULong(static_cast<unsigned char>(ch)), FT_LOAD_RENDER) != 0) continue;
      const FT_GlyphSlot g = face_->glyph;
      for (unsigned row = 0; row < g->bitmap.rows; ++row)
        for (unsigned col = 0; col < g->bitmap.width; ++col)
          if (g->bitmap.buffer[row * unsigned(g->bitmap.pitch) + col] >= 110)
            c.set(x + g->bitmap_left + int(col), y - g->bitmap_top + int(row), opaque(colour));
      x += int(g->advance.x >> 6);
    }
    return x;
  }
  int width(const std::string& text) {
    int w = 0;
    for (char ch : text)
      if (FT_Load_Char(face_, FT_ULong(static_cast<unsigned char>(ch)), FT_LOAD_DEFAULT) == 0) w += int(face_->glyph->advance.x >> 6);
    return w;
  }
  // The ink box of one character: left offset from the pen and width.
  void box(char ch, int& left, int& w) {
    FT_Load_Char(face_, FT_ULong(static_cast<unsigned char>(ch)), FT_LOAD_RENDER);
    left = face_->glyph->bitmap_left;
    w = int(face_->glyph->bitmap.width);
  }

 private:
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};

// A dark edge `width` pixels round everything drawn, within x0..x0+w-1.
void outline(Canvas& c, int x0, int w, int width) {
  const Canvas src = c;
  for (int y = 0; y < c.h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      if ((src.get(x, y) >> 24) != 0) continue;
      bool near = false;
      for (int dy = -width; dy <= width && !near; ++dy)
        for (int dx = -width; dx <= width && !near; ++dx)
          if (dx * dx + dy * dy <= width * width + 1 && x + dx >= x0 && x + dx < x0 + w &&
              (src.get(x + dx, y + dy) >> 24) != 0)
            near = true;
      if (near) c.set(x, y, opaque(edge));
    }
}

// A digit centred in its cell.
void digit(text_font& f, Canvas& c, int cell_x, int cell_w, int baseline, char d) {
  int left = 0, w = 0;
  f.box(d, left, w);
  f.draw(c, cell_x + (cell_w - w) / 2 - left, baseline, std::string(1, d), ink);
}

void write_time(const path& images) {
  constexpr int cell_w = 12, cell_h = 20, suffix_x = 120, suffix_w = 48;
  Canvas c(suffix_x + suffix_w, cell_h, clear);
  {
    text_font f(16);
    for (int d = 0; d < 10; ++d) digit(f, c, d * cell_w, cell_w, 16, char('0' + d));
  }
  {
    text_font f(11);
    f.draw(c, suffix_x + 3, 16, "MIN", ink);
  }
  for (int d = 0; d < 10; ++d) outline(c, d * cell_w, cell_w, 1);
  outline(c, suffix_x, suffix_w, 1);
  write_png_rgba(images / "time.png", c.w, c.h, c.px);
}

void write_score(const path& images) {
  constexpr int cell_w = 24, cell_h = 38;
  Canvas c(11 * cell_w, cell_h, clear);
  text_font f(33);
  for (int d = 0; d < 10; ++d) digit(f, c, d * cell_w, cell_w, 31, char('0' + d));
  // The separator: a short bar at the digits' middle.
  c.rect(10 * cell_w + 5, 17, 14, 5, opaque(ink));
  for (int d = 0; d <= 10; ++d) outline(c, d * cell_w, cell_w, 2);
  write_png_rgba(images / "score.png", c.w, c.h, c.px);
}

// The replay sign: a red disc with an R, a light running round it, and the
// word under it.
void write_replay(const path& images) {
  constexpr int cell_w = 40, cell_h = 46, per_row = 16, frames = 32;
  Canvas c(per_row * cell_w, 2 * cell_h, clear);
  text_font big(20), small(9);
  for (int n = 0; n < frames; ++n) {
    const int x0 = (n % per_row) * cell_w, y0 = (n / per_row) * cell_h;
    const double cx = x0 + 20, cy = y0 + 19;
    const double lit = n * 2 * pi / frames;
    for (int y = y0; y < y0 + 38; ++y)
      for (int x = x0; x < x0 + cell_w; ++x) {
        const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
        const double r = std::hypot(dx, dy);
        if (r <= 13) {
          const bool shine = dx + dy < -8;
          c.set(x, y, opaque(shine ? 0xF05A4A : 0xC82828));
        } else if (r >= 15 && r <= 17.5) {
          double a = std::atan2(dy, dx) - lit;
          a = std::fmod(a + 4 * pi, 2 * pi);
          c.set(x, y, opaque(a < pi / 2 ? 0xFFE040 : (a < pi ? 0xB89A30 : 0x585C64)));
        }
      }
    int left = 0, w = 0;
    big.box('R', left, w);
    big.draw(c, x0 + 20 - w / 2 - left, y0 + 26, "R", ink);
    const int tw = small.width("REPLAY");
    small.draw(c, x0 + (cell_w - tw) / 2, y0 + 45, "REPLAY", ink);
    outline(c, x0, cell_w, 1);
  }
  write_png_rgba(images / "replay.png", c.w, c.h, c.px);
}

// Replay speed icons, column = the stick's x + 1, row = its y + 1 (y = -1 is
// up): forward or back at normal speed, one and a half times or half as fast,
// crawling a step at a time, or held.
void write_speed(const path& images) {
  constexpr int cell = 29;
  Canvas c(3 * cell, 3 * cell, argb(0, 0x00, 0xF7, 0x00));
  auto triangle = [&](int x0, int y0, double cx, int dir, double size, bool hollow) {
    for (int y = 0; y < cell; ++y)
      for (int x = 0; x < cell; ++x) {
        const double u = (x + 0.5 - cx) * dir, v = std::fabs(y + 0.5 - 14.5);
        const bool in = u >= -size / 2 && u <= size / 2 && v <= (size / 2 - u) * 0.9;
        const bool inner = u >= -size / 2 + 2 && u <= size / 2 - 2.5 && v <= (size / 2 - u) * 0.9 - 1.8;
        if (in && !(hollow && inner)) c.set(x0 + x, y0 + y, opaque(ink));
      }
  };
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const int x0 = col * cell, y0 = row * cell;
      // The plate, with rounded corners.
      for (int y = 1; y < cell - 1; ++y)
        for (int x = 1; x < cell - 1; ++x) {
          const double dx = std::max(0.0, std::fabs(x + 0.5 - 14.5) - 9.5), dy = std::max(0.0, std::fabs(y + 0.5 - 14.5) - 9.5);
          const double d = std::hypot(dx, dy);
          if (d <= 4) c.set(x0 + x, y0 + y, opaque(d > 3 ? 0x9AA2AE : 0x262C36));
        }
      const int sx = col - 1, sy = row - 1;
      if (sx == 0 && sy == 0) {
        c.rect(x0 + 9, y0 + 8, 4, 13, opaque(ink));
        c.rect(x0 + 16, y0 + 8, 4, 13, opaque(ink));
      } else if (sx == 0) {
        // Crawling a step forward (up) or back (down): a bar and a small triangle.
        const int dir = sy < 0 ? 1 : -1;
        c.rect(x0 + (dir > 0 ? 9 : 17), y0 + 9, 3, 11, opaque(ink));
        triangle(x0, y0, 14.5 + dir * 2.5, dir, 8, false);
      } else {
        const int dir = sx;
        const bool fast_move = (sx > 0 && sy > 0) || (sx < 0 && sy < 0);
        const bool slow_move = !fast_move && sy != 0;
        if (fast_move) {
          triangle(x0, y0, 14.5 - dir * 4, dir, 10, false);
          triangle(x0, y0, 14.5 + dir * 4, dir, 10, false);
        } else {
          triangle(x0, y0, 14.5, dir, 13, slow_move);
        }
      }
    }
  write_png_rgba(images / "rspeed.png", c.w, c.h, c.px);
}

// The bench panels' pictures: the substitutes' bench with the arrows of a
// change, and a tactics board.
void write_tactics(const path& images) {
  constexpr int w = 82, h = 66;
  Canvas c(2 * w, h, clear);
  auto pitch = [&](int x0) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const bool border = x == 0 || y == 0 || x == w - 1 || y == h - 1;
        c.set(x0 + x, y, opaque(border ? 0xE8ECE8 : ((y / 8) % 2 ? 0x3E8A34 : 0x47963C)));
      }
    for (int x = 4; x < w - 4; ++x) {
      c.set(x0 + x, 4, opaque(0xE8ECE8));
      c.set(x0 + x, h - 5, opaque(0xE8ECE8));
      c.set(x0 + x, h / 2, opaque(0xE8ECE8));
    }
    for (int y = 4; y < h - 4; ++y) {
      c.set(x0 + 4, y, opaque(0xE8ECE8));
      c.set(x0 + w - 5, y, opaque(0xE8ECE8));
    }
    for (double a = 0; a < 2 * pi; a += 0.05) c.set(x0 + int(41 + 9 * std::cos(a)), int(h / 2 + 7 * std::sin(a)), opaque(0xE8ECE8));
  };
  // Bench picture.
  pitch(0);
  c.rect(14, 40, 54, 14, opaque(0x2A3038));
  c.rect(16, 42, 50, 4, opaque(0x3C64B4));
  for (int k = 0; k < 5; ++k) {
    c.rect(19 + 10 * k, 34, 5, 5, opaque(0xE8B48C));
    c.rect(18 + 10 * k, 39, 7, 6, opaque(0xD83030));
  }
  auto arrow = [&](int x, int y, int dir, uint32_t colour) {
    for (int k = 0; k < 10; ++k) c.rect(x + 3, y + (dir < 0 ? 4 + k : k), 4, 1, opaque(colour));
    for (int k = 0; k < 5; ++k) c.rect(x + 5 - k, dir < 0 ? y + k : y + 13 - k, 2 * k, 1, opaque(colour));
  };
  arrow(22, 12, -1, 0x40D040);
  arrow(50, 12, 1, 0xE04040);
  // Tactics board: a formation and its runs.
  pitch(w);
  const int spots[11][2] = {{41, 58}, {14, 46}, {32, 49}, {50, 49}, {68, 46}, {16, 30},
                            {34, 33}, {48, 33}, {66, 30}, {32, 14}, {50, 14}};
  for (int k = 0; k < 11; ++k)
    for (int y = -2; y <= 2; ++y)
      for (int x = -2; x <= 2; ++x)
        if (x * x + y * y <= 5) c.set(w + spots[k][0] + x, spots[k][1] + y, opaque(k == 0 ? 0xF0D040 : 0xD83030));
  for (int k = 0; k < 12; ++k) {
    c.set(w + 16 + k / 2, 26 - k, opaque(0xF8F8F8));
    c.set(w + 66 - k / 2, 26 - k, opaque(0xF8F8F8));
  }
  write_png_rgba(images / "tactics.png", c.w, c.h, c.px);
}

}  // namespace

void write_overlays(const path& images) {
  write_time(images);
  write_score(images);
  write_replay(images);
  write_speed(images);
  write_tactics(images);
}

}  // namespace datagen

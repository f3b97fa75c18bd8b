// The platform's own text font: 5 x 7 capitals with two rows of descenders in
// a 6 x 12 cell, so that lines 12 pixels apart never touch. Drawn in the
// current colour and blend mode.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "platform/gfx/render_internal.h"

using namespace platform::gfx;

namespace {

// Pixel-art strings are parsed into one bit mask per row while compiling, and text is painted from
// those masks as horizontal runs. Both DrawText overloads end in draw_text, the 8-bit one after
// widening its bytes. It drops text outside the clip rectangle, then walks the string cell by
// cell, fetching each mask through glyph_for and passing it to draw_glyph, which clips each run
// and gives it to fill_span. The measuring functions use the cell size alone, so they need no open
// display.
constexpr int kGlyphWidth = 5;
// With kTopPad these fill cell rows 1 to 9, leaving row 0 and rows 10 and 11 blank. Capitals use
// the first seven, so their feet stand on cell row 7.
constexpr int kGlyphRows = 9;
// One column more than the glyph: the blank sixth column separates neighbouring characters.
constexpr int kCellWidth = 6;
constexpr int kCellHeight = 12;
constexpr int kTopPad = 1;
constexpr char16_t kFirstGlyph = 32;
constexpr char16_t kLastGlyph = 126;

using Glyph = std::array<std::uint8_t, kGlyphRows>;

// Rows separated by '|', '#' a set pixel; missing rows are blank.
constexpr Glyph parse(std::string_view art) {
  // Starting from zero is what makes rows left out of the art blank.
  Glyph g{};
  std::size_t row = 0, col = 0;
  for (char ch : art) {
    if (ch == '|') {
      ++row;
      col = 0;
      continue;
    }
    // Bit 4 is the leftmost column, so "##  #" becomes 16 + 8 + 1 = 25. A '#' in a sixth column
    // would shift out to nothing, and one in a tenth row would index past the array, which fails
    // to compile in a constant.
    if (ch == '#') g[row] = static_cast<std::uint8_t>(g[row] | (0x10 >> col));
    ++col;
  }
  return g;
}

// Entries must stay in character order, since glyph_for finds them by position: 'A' is 65 - 32 =
// 33. An entry too many does not compile, but one too few silently leaves the last glyph blank and
// shifts those after the gap. The backslash is named in words because a real one ending that
// comment would splice the next entry into it.
constexpr std::array<std::string_view, kLastGlyph - kFirstGlyph + 1> kArt = {
    "",                                                            // space
    "  #  |  #  |  #  |  #  |  #  |     |  #  ",                   // !
    " # # | # # ",                                                 // "
    " # # | # # |#####| # # |#####| # # | # # ",                   // #
    "  #  | ####|# #  | ### |  # #|#### |  #  ",                   // $
    "##   |##  #|   # |  #  | #   |#  ##|   ##",                   // %
    " ##  |#  # |# #  | #   |# # #|#  # | ## #",                   // &
    "  #  |  #  | #   ",                                           // '
    "   # |  #  | #   | #   | #   |  #  |   # ",                   // (
    " #   |  #  |   # |   # |   # |  #  | #   ",                   // )
    "     |  #  |# # #| ### |# # #|  #  ",                         // *
    "     |  #  |  #  |#####|  #  |  #  ",                         // +
    "     |     |     |     |     |     | ##  |  #  | #   ",       // ,
    "     |     |     |#####",                                     // -
    "     |     |     |     |     | ##  | ##  ",                   // .
    "    #|    #|   # |  #  | #   |#    |#    ",                   // /
    " ### |#   #|#  ##|# # #|##  #|#   #| ### ",                   // 0
    "  #  | ##  |  #  |  #  |  #  |  #  | ### ",                   // 1
    " ### |#   #|    #|   # |  #  | #   |#####",                   // 2
    "#####|   # |  #  |   # |    #|#   #| ### ",                   // 3
    "   # |  ## | # # |#  # |#####|   # |   # ",                   // 4
    "#####|#    |#### |    #|    #|#   #| ### ",                   // 5
    "  ## | #   |#    |#### |#   #|#   #| ### ",                   // 6
    "#####|    #|   # |  #  | #   | #   | #   ",                   // 7
    " ### |#   #|#   #| ### |#   #|#   #| ### ",                   // 8
    " ### |#   #|#   #| ####|    #|   # | ##  ",                   // 9
    "     | ##  | ##  |     | ##  | ##  ",                         // :
    "     | ##  | ##  |     | ##  | ##  |  #  | #   ",             // ;
    "   # |  #  | #   |#    | #   |  #  |   # ",                   // <
    "     |     |#####|     |#####",                               // =
    " #   |  #  |   # |    #|   # |  #  | #   ",                   // >
    " ### |#   #|    #|   # |  #  |     |  #  ",                   // ?
    " ### |#   #|    #| ## #|# # #|# # #| ### ",                   // @
    " ### |#   #|#   #|#####|#   #|#   #|#   #",                   // A
    "#### |#   #|#   #|#### |#   #|#   #|#### ",                   // B
    " ### |#   #|#    |#    |#    |#   #| ### ",                   // C
    "###  |#  # |#   #|#   #|#   #|#  # |###  ",                   // D
    "#####|#    |#    |#### |#    |#    |#####",                   // E
    "#####|#    |#    |#### |#    |#    |#    ",                   // F
    " ### |#   #|#    |# ###|#   #|#   #| ####",                   // G
    "#   #|#   #|#   #|#####|#   #|#   #|#   #",                   // H
    " ### |  #  |  #  |  #  |  #  |  #  | ### ",                   // I
    "  ###|   # |   # |   # |   # |#  # | ##  ",                   // J
    "#   #|#  # |# #  |##   |# #  |#  # |#   #",                   // K
    "#    |#    |#    |#    |#    |#    |#####",                   // L
    "#   #|## ##|# # #|# # #|#   #|#   #|#   #",                   // M
    "#   #|#   #|##  #|# # #|#  ##|#   #|#   #",                   // N
    " ### |#   #|#   #|#   #|#   #|#   #| ### ",                   // O
    "#### |#   #|#   #|#### |#    |#    |#    ",                   // P
    " ### |#   #|#   #|#   #|# # #|#  # | ## #",                   // Q
    "#### |#   #|#   #|#### |# #  |#  # |#   #",                   // R
    " ####|#    |#    | ### |    #|    #|#### ",                   // S
    "#####|  #  |  #  |  #  |  #  |  #  |  #  ",                   // T
    "#   #|#   #|#   #|#   #|#   #|#   #| ### ",                   // U
    "#   #|#   #|#   #|#   #|#   #| # # |  #  ",                   // V
    "#   #|#   #|#   #|# # #|# # #|# # #| # # ",                   // W
    "#   #|#   #| # # |  #  | # # |#   #|#   #",                   // X
    "#   #|#   #| # # |  #  |  #  |  #  |  #  ",                   // Y
    "#####|    #|   # |  #  | #   |#    |#####",                   // Z
    " ### | #   | #   | #   | #   | #   | ### ",                   // [
    "#    |#    | #   |  #  |   # |    #|    #",                   // backslash
    " ### |   # |   # |   # |   # |   # | ### ",                   // ]
    "  #  | # # |#   #",                                           // ^
    "     |     |     |     |     |     |     |#####",             // _
    " #   |  #  ",                                                 // `
    "     |     | ### |    #| ####|#   #| ####",                   // a
    "#    |#    |# ## |##  #|#   #|#   #|#### ",                   // b
    "     |     | ### |#    |#    |#   #| ### ",                   // c
    "    #|    #| ## #|#  ##|#   #|#   #| ####",                   // d
    "     |     | ### |#   #|#####|#    | ### ",                   // e
    "  ## | #  #| #   |###  | #   | #   | #   ",                   // f
    "     |     | ## #|#  ##|#   #|#  ##| ## #|    #| ### ",       // g
    "#    |#    |# ## |##  #|#   #|#   #|#   #",                   // h
    "  #  |     | ##  |  #  |  #  |  #  | ### ",                   // i
    "   # |     |  ## |   # |   # |   # |   # |#  # | ##  ",       // j
    "#    |#    |#  # |# #  |##   |# #  |#  # ",                   // k
    " ##  |  #  |  #  |  #  |  #  |  #  | ### ",                   // l
    "     |     |## # |# # #|# # #|#   #|#   #",                   // m
    "     |     |# ## |##  #|#   #|#   #|#   #",                   // n
    "     |     | ### |#   #|#   #|#   #| ### ",                   // o
    "     |     |# ## |##  #|#   #|##  #|# ## |#    |#    ",       // p
    "     |     | ## #|#  ##|#   #|#  ##| ## #|    #|    #",       // q
    "     |     |# ## |##  #|#    |#    |#    ",                   // r
    "     |     | ####|#    | ### |    #|#### ",                   // s
    " #   | #   |###  | #   | #   | #  #|  ## ",                   // t
    "     |     |#   #|#   #|#   #|#  ##| ## #",                   // u
    "     |     |#   #|#   #|#   #| # # |  #  ",                   // v
    "     |     |#   #|#   #|# # #|# # #| # # ",                   // w
    "     |     |#   #| # # |  #  | # # |#   #",                   // x
    "     |     |#   #|#   #|#   #|#  ##| ## #|    #| ### ",       // y
    "     |     |#####|   # |  #  | #   |#####",                   // z
    "   ##|  #  |  #  |##   |  #  |  #  |   ##",                   // {
    "  #  |  #  |  #  |  #  |  #  |  #  |  #  |  #  ",             // |
    "##   |  #  |  #  |   ##|  #  |  #  |##   ",                   // }
    "     |     | #   |# # #|   # ",                               // ~
};

constexpr std::array<Glyph, kArt.size()> make_glyphs() {
  std::array<Glyph, kArt.size()> glyphs{};
  for (std::size_t i = 0; i < kArt.size(); ++i) glyphs[i] = parse(kArt[i]);
  return glyphs;
}

// Being constexpr, the table is finished before the program runs; drawing only indexes it.
constexpr auto kGlyphs = make_glyphs();
// What a character without a glyph shows.
constexpr Glyph kBox = parse("#####|#   #|#   #|#   #|#   #|#   #|#####");

// Works on single UTF-16 units, so a surrogate pair shows two boxes. Control characters are boxes
// too: a line feed takes a cell and does not start a new line.
const Glyph& glyph_for(char16_t unit) {
  if (unit >= kFirstGlyph && unit <= kLastGlyph) return kGlyphs[unit - kFirstGlyph];
  return kBox;
}

// Here x and y are the corner of the cell and may lie off screen, but clip must lie within the
// framebuffer, because the pixel addresses below rely on it alone.
void draw_glyph(const Glyph& g, int x, int y, const Rect& clip, const DrawState& s) {
  Framebuffer& fb = framebuffer();
  for (int row = 0; row < kGlyphRows; ++row) {
    int py = y + kTopPad + row;
    // This test has to come before the row address is formed: a negative py would turn into a huge
    // offset in the cast.
    if (py < clip.y0 || py >= clip.y1 || g[static_cast<std::size_t>(row)] == 0) continue;
    std::uint32_t* line = fb.pixels.data() + static_cast<std::size_t>(py) * fb.width;
    int col = 0;
    while (col < kGlyphWidth) {
      if (!(g[static_cast<std::size_t>(row)] & (0x10 >> col))) {
        ++col;
        continue;
      }
      // Adjacent set pixels go out in one call. A row "## ##" gives the runs 0 to 2 and 3 to 5,
      // ends excluded, hence two calls.
      int run_end = col;
      while (run_end < kGlyphWidth && (g[static_cast<std::size_t>(row)] & (0x10 >> run_end))) ++run_end;
      // With x = -3 and a clip starting at 0, a full row of five becomes a = 0 and b = 2, its last
      // two pixels. A run wholly outside leaves a >= b and is skipped.
      int a = std::max(x + col, clip.x0);
      int b = std::min(x + run_end, clip.x1);
      if (a < b) fill_span(line + a, b - a, s);
      // The bit at col was set, so run_end is at least col + 1 and the loop moves on.
      col = run_end;
    }
  }
}

void draw_text(std::u16string_view text, float x, float y) {
  Rect clip = clip_rect();
  if (clip.empty()) return;
  const DrawState& s = draw_state();
  int px = to_pixel(x);
  int py = to_pixel(y);
  // Text is a single line, so one vertical test on the cell settles it for the whole string.
  if (py >= clip.y1 || py + kCellHeight <= clip.y0) return;
  for (char16_t unit : text) {
    // px only grows, so nothing after this character can be visible either.
    if (px >= clip.x1) break;
    // A cell at -5 still reaches column 0 and is drawn; one at -6 ends just before it and is not.
    if (px + kCellWidth > clip.x0) draw_glyph(glyph_for(unit), px, py, clip, s);
    // Skipped cells advance as well, or the visible rest of the string would slide left.
    px += kCellWidth;
  }
}

}  // namespace

void DrawText(std::u16string_view text, float x, float y) { draw_text(text, x, y); }

void DrawText(std::string_view text, float x, float y) {
  std::u16string units;
  units.reserve(text.size());
  // Going through unsigned char keeps byte 0xE9 as unit 0x00E9; where char is signed, a direct
  // cast would give 0xFFE9. UTF-8 is not decoded, so a two-byte character occupies two cells.
  for (char c : text) units.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
  draw_text(units, x, y);
}

// Counts units, boxes included, and keeps the blank column after the last character: two
// characters measure 12, empty text 0.
int TextWidth(std::u16string_view text) { return static_cast<int>(text.size()) * kCellWidth; }
int TextWidth(std::string_view text) { return static_cast<int>(text.size()) * kCellWidth; }
// The text is not looked at, so empty text is 12 high as well.
int TextHeight(std::u16string_view) { return kCellHeight; }
int TextHeight(std::string_view) { return kCellHeight; }

// Glyph sheets images/ucode_10.png and ucode_14.png with their width tables,
// rendered from DejaVu Sans. The sheets are two-colour palette images: the
// game masks the background and recolours the glyph entry by palette edit,
// so every glyph pixel is exactly the one glyph colour.
#include <ft2build.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>
#include FT_FREETYPE_H

#include "datagen/generators.h"
#include "datagen/glyphs.h"
#include "datagen/writers.h"

namespace datagen {

namespace {

constexpr uint32_t glyph_background = argb(0, 0x00, 0x00, 0xFF);
constexpr uint32_t glyph_colour = rgb(0xFCFCFC);
constexpr uint8_t background_index = 0;
constexpr uint8_t glyph_index = 1;
// For the grey-rendered large font: coverage at or above this becomes a glyph
// pixel. Below one half, so strokes come out about two pixels wide and read
// well over the menu pictures.
constexpr int coverage_threshold = 100;
// Glyphs stand one pixel right of the pen, so that letters whose outline
// starts a little left of the pen (T, J, j) keep their gap to the letter before.
constexpr int pen_offset = 1;
// A width-table line: groups of width characters, each followed by a blank.
constexpr int width_groups = 8;
constexpr int group_size = glyph_columns / width_groups;
// A glyph too wide for its rectangle is rendered again this many pixels
// smaller at most.
constexpr int max_shrink = 4;

struct Sheet {
  std::vector<uint8_t> pixels;
  std::array<int, glyph_count> advances{};
};

struct FreeType {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FreeType() {
    if (FT_Init_FreeType(&library) != 0) {
      throw std::runtime_error("cannot start FreeType");
    }
    if (FT_New_Face(library, ZS_FONT_PATH, 0, &face) != 0) {
      FT_Done_FreeType(library);
      throw std::runtime_error(std::string("cannot open font ") + ZS_FONT_PATH);
    }
  }
  ~FreeType() {
    FT_Done_Face(face);
    FT_Done_FreeType(library);
  }
  FreeType(const FreeType&) = delete;
  FreeType& operator=(const FreeType&) = delete;
};

bool is_control(int code) { return code < 0x20 || (code >= 0x7F && code < 0xA0); }

// Renders one glyph hinted and returns false when the face has no glyph for
// the code.
bool render(FT_Face face, int code, int em, bool mono) {
  FT_UInt index = FT_Get_Char_Index(face, FT_ULong(code));
  if (index == 0) {
    return false;
  }
  if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(em)) != 0 ||
      FT_Load_Glyph(face, index, mono ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL) != 0 ||
      FT_Render_Glyph(face->glyph, mono ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) != 0) {
    throw std::runtime_error("FreeType cannot render code " + std::to_string(code));
  }
  return true;
}

void draw_glyph(const GlyphFont& font, FT_GlyphSlot slot, int code, Sheet& sheet) {
  const FT_Bitmap& bm = slot->bitmap;
  const int sheet_w = glyph_columns * font.cell_w;
  const int cell_x = (code % glyph_columns) * font.cell_w;
  const int cell_y = (code / glyph_columns) * font.cell_h;
  int left = std::max(slot->bitmap_left + pen_offset, 0);
  left = std::min(left, std::max(font.glyph_w - int(bm.width), 0));
  const int top = font.baseline - slot->bitmap_top;
  for (int y = 0; y < int(bm.rows); ++y) {
    for (int x = 0; x < int(bm.width); ++x) {
      int gx = left + x;
      int gy = top + y;
      if (gx < 0 || gy < 0 || gx >= font.glyph_w || gy >= font.glyph_h) {
        continue;
      }
      bool on = bm.pixel_mode == FT_PIXEL_MODE_MONO
                    ? ((bm.buffer[y * bm.pitch + x / 8] >> (7 - x % 8)) & 1) != 0
                    : bm.buffer[y * bm.pitch + x] >= coverage_threshold;
      if (on) {
        sheet.pixels[size_t(cell_y + gy) * size_t(sheet_w) + size_t(cell_x + gx)] = glyph_index;
      }
    }
  }
}

Sheet render_sheet(FT_Face face, const GlyphFont& font) {
  Sheet sheet;
  sheet.pixels.assign(size_t(glyph_columns * font.cell_w) * size_t(glyph_rows * font.cell_h),
                      background_index);
  for (int code = 0; code < glyph_count; ++code) {
    if (is_control(code) || !render(face, code, font.em_px, font.mono)) {
      continue;
    }
    const int advance = int((face->glyph->advance.x + 32) >> 6);
    if (advance == 0) {
      // Combining marks: the sheet cannot place them over the letter
      // before, so they stay blank and take no room.
      continue;
    }
    for (int shrink = 1; shrink <= max_shrink && int(face->glyph->bitmap.width) > font.glyph_w; ++shrink) {
      render(face, code, font.em_px - shrink, font.mono);
    }
    draw_glyph(font, face->glyph, code, sheet);
    sheet.advances[size_t(code)] = std::min(advance, max_glyph_advance);
  }
  return sheet;
}

const Sheet& sheet_for(int size) {
  static std::map<int, Sheet> sheets;
  auto found = sheets.find(size);
  if (found != sheets.end()) {
    return found->second;
  }
  const GlyphFont& font = size == small_font.size ? small_font : large_font;
  if (size != font.size) {
    throw std::runtime_error("no glyph font of size " + std::to_string(size));
  }
  FreeType ft;
  return sheets.emplace(size, render_sheet(ft.face, font)).first->second;
}

char width_character(int advance) { return advance < 10 ? char('0' + advance) : char('A' + advance - 10); }

void write_font(const path& game_dir, const GlyphFont& font) {
  const Sheet& sheet = sheet_for(font.size);
  const std::string base = "images/ucode_" + std::to_string(font.size);
  write_png_indexed(game_dir / (base + ".png"), glyph_columns * font.cell_w, glyph_rows * font.cell_h,
                    sheet.pixels, {glyph_background, glyph_colour});
  std::vector<std::string> lines;
  for (int row = 0; row < glyph_rows; ++row) {
    std::string line;
    for (int group = 0; group < width_groups; ++group) {
      if (group > 0) {
        line += ' ';
      }
      for (int k = 0; k < group_size; ++k) {
        line += width_character(sheet.advances[size_t(row * glyph_columns + group * group_size + k)]);
      }
    }
    lines.push_back(line);
  }
  write_text8(game_dir / (base + ".txt"), lines);
}

}  // namespace

const std::array<int, glyph_count>& glyph_advances(int size) { return sheet_for(size).advances; }

int text_width(int size, const std::u16string& text) {
  const auto& advances = glyph_advances(size);
  int width = 0;
  for (char16_t c : text) {
    width += c < glyph_count ? advances[c] : 0;
  }
  return width;
}

void generate_glyphs(const path& game_dir) {
  write_font(game_dir, small_font);
  write_font(game_dir, large_font);
}

}  // namespace datagen

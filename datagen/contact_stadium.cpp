// Contact sheets of the stadium: the pitch under all 27 palettes, reduced,
// the whole stadium at full size by day and by night, and the goal end of
// every pitch type.
#include <string>

#include "datagen/contact_scene.h"
#include "datagen/match_stadium.h"

namespace datagen {

namespace {

// Averages blocks of factor by factor pixels, rounding down and ignoring alpha. Columns and rows
// left over when the size doesn't divide evenly are dropped.
Canvas reduce(const Canvas& src, int factor) {
  Canvas out(src.w / factor, src.h / factor);
  for (int y = 0; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x) {
      uint32_t r = 0, g = 0, b = 0;
      for (int j = 0; j < factor; ++j)
        for (int i = 0; i < factor; ++i) {
          const uint32_t p = src.get(x * factor + i, y * factor + j);
          r += (p >> 16) & 0xFF;
          g += (p >> 8) & 0xFF;
          b += p & 0xFF;
        }
      const uint32_t n = uint32_t(factor * factor);
      out.set(x, y, 0xFF000000u | (r / n) << 16 | (g / n) << 8 | (b / n));
    }
  return out;
}

const Kit red_and_white{0, 4, 1, 1, 4};

}  // namespace

void write_stadium_sheets(const path& game_dir, const path& out) {
  constexpr int factor = 5;
  // One column for each pitch and one row for each light. Multiplying before dividing keeps the
  // fraction from being lost at every step, and the draw positions below use the same order.
  Canvas all(pitch_types * stadium_w / factor, 3 * stadium_h / factor, 0xFF000000u);
  for (int p = 0; p < pitch_types; ++p)
    for (int l = 0; l < 3; ++l) {
      const std::string pal = std::string(pitch_names[size_t(p)]) + std::string(light_suffixes[size_t(l)]);
      all.draw(reduce(stadium_under(game_dir, pal, 10, kit_map(red_and_white)), factor), p * stadium_w / factor,
               l * stadium_h / factor);
    }
  write_png_rgba(out / "pitches.png", all.w, all.h, all.px);
  const Canvas day = stadium_under(game_dir, "normal_sunny", 10, kit_map(red_and_white));
  write_png_rgba(out / "stadium_normal_sunny.png", day.w, day.h, day.px);
  // Crowd limit 3 leaves out placements of a higher level, so these stands are thinner than in the
  // day picture.
  const Canvas night = stadium_under(game_dir, "normal_night", 3, kit_map(red_and_white));
  write_png_rgba(out / "stadium_normal_night_crowd3.png", night.w, night.h, night.px);
  // A grid of three by three cells, room for nine pitches: pitch 4 goes to column 1, row 1, at
  // 560, 380.
  Canvas ends(3 * 560, 3 * 380, 0xFF000000u);
  for (int p = 0; p < pitch_types; ++p) {
    const Canvas c = stadium_under(game_dir, std::string(pitch_names[size_t(p)]) + "_sunny", 10, kit_map(red_and_white));
    // This window of the stadium takes in the upper goal, whose top pieces draw_scene places from
    // 774, 228.
    ends.draw(crop(c, 560, 120, 560, 380), (p % 3) * 560, (p / 3) * 380);
  }
  write_png_rgba(out / "goal_ends.png", ends.w, ends.h, ends.px);
}

}  // namespace datagen

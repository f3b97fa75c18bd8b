// Writes the figure sheets of the match: images/player/<style>.png and
// keeper.png, their shadows images/player/shadows/player_<n>.png and
// keeper_<n>.png, the keeper's collision sheet images/keeper_cd.png, the hair
// sheets images/player/hair/<code>.png and the coach images/coach.png.
#include <algorithm>
#include <string>

#include "datagen/figure_sheets.h"
#include "datagen/generators.h"
#include "datagen/kit_styles.h"
#include "datagen/teams.h"

namespace datagen {

namespace {

void write(const path& file, const indexed_image& img) { write_png_indexed(file, img.w, img.h, img.index, img.palette); }

// A picture of a few colours as a palette image: the same pixels, a quarter
// of the bytes for the game to inflate.
void write_few_colours(const path& file, int w, int h, const std::vector<uint32_t>& argb) {
  std::vector<uint32_t> palette;
  std::vector<uint8_t> indices;
  indices.reserve(argb.size());
  for (uint32_t c : argb) {
    auto at = std::find(palette.begin(), palette.end(), c);
    if (at == palette.end()) at = palette.insert(palette.end(), c);
    indices.push_back(uint8_t(at - palette.begin()));
  }
  write_png_indexed(file, w, h, indices, palette);
}

}  // namespace

void generate_figures(const path& game_dir) {
  const path player = game_dir / "images" / "player";
  for (int style = 0; style < kit_style_count; ++style)
    write(player / (std::string(kit_style_names[size_t(style)]) + ".png"), body_sheet(figure::sheet_kind::outfield, style));
  write(player / "keeper.png", body_sheet(figure::sheet_kind::keeper, 0));
  for (int light = 0; light < shadow_lights; ++light) {
    write(player / "shadows" / ("player_" + std::to_string(light) + ".png"),
          shadow_sheet(figure::sheet_kind::outfield, light));
    write(player / "shadows" / ("keeper_" + std::to_string(light) + ".png"),
          shadow_sheet(figure::sheet_kind::keeper, light));
  }
  write_few_colours(game_dir / "images" / "keeper_cd.png", collision_sheet_size, collision_sheet_size, collision_sheet());
  write_png_rgba(game_dir / "images" / "coach.png", figure::coach_frames * coach_cell, coach_cell, coach_image());
  for (int code : hair_codes) write(player / "hair" / (std::to_string(code) + ".png"), hair_sheet(code));
}

}  // namespace datagen

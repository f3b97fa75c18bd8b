// Writes the figure sheets of the match: images/player/<style>.png and
// keeper.png, their shadows images/player/shadows/player_<n>.png and
// keeper_<n>.png, the keeper's collision sheet images/keeper_cd.png, the hair
// sheets images/player/hair/<code>.png and the coach images/coach.png.
#include <string>

#include "datagen/figure_sheets.h"
#include "datagen/generators.h"
#include "datagen/kit_styles.h"

namespace datagen {

namespace {

void write(const path& file, const indexed_image& img) { write_png_indexed(file, img.w, img.h, img.index, img.palette); }

constexpr int hair_code_list[] = {101, 102, 201, 301, 302, 303, 401, 402, 403, 501, 502, 503, 504, 505,
                                  506, 507, 508, 509, 510, 511, 512, 513, 514, 515, 516, 601, 602, 603,
                                  604, 605, 606, 701, 702, 703, 801, 802, 803, 804, 805, 806, 807, 808};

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
  write_png_rgba(game_dir / "images" / "keeper_cd.png", collision_sheet_size, collision_sheet_size, collision_sheet());
  write_png_rgba(game_dir / "images" / "coach.png", figure::coach_frames * coach_cell, coach_cell, coach_image());
  for (int code : hair_code_list) write(player / "hair" / (std::to_string(code) + ".png"), hair_sheet(code));
}

}  // namespace datagen

// The coach, images/coach.png: six 29 x 29 frames of the figure model in a
// tracksuit jacket in the shirt templates (the match recolours it to his
// side's first kit) with plain trousers, standing beside his bench turned
// toward the field.
#include <algorithm>

#include "datagen/figure_sheets.h"

namespace datagen {

namespace {

constexpr uint32_t opaque(uint32_t rgb24) { return 0xFF000000u | rgb24; }
constexpr uint32_t trousers[3] = {0x545A66, 0x40454F, 0x2E323A};
constexpr uint32_t shoes = 0x141416;
constexpr uint32_t skin[3] = {0xE8B890, 0xC08A62, 0x8A5A3C};
constexpr uint32_t hair[2] = {0x5A4A3C, 0x3A2E26};
constexpr uint32_t eye = 0x241A16;
constexpr uint32_t outline = 0x16161C;
constexpr int feet_x = 13, feet_y = 25;

uint32_t colour_of(const figure::pixel& p) {
  using figure::material;
  switch (p.m) {
    case material::none: return p.outline ? opaque(outline) : sprite_background;
    case material::jacket: {
      // The jacket's collar and cuffs in the second colour.
      const bool trim = p.shirt.sleeve != 0 ? p.shirt.reach > 0.85 : p.shirt.down < 0.06;
      return opaque(kit_templates[trim ? 1 : 0][std::min(p.shade, 3)]);
    }
    case material::trousers: return opaque(trousers[std::min(p.shade, 2)]);
    case material::shoe: return opaque(shoes);
    case material::coach_skin: return opaque(skin[std::min(p.shade, 2)]);
    case material::coach_hair: return opaque(hair[p.shade < 2 ? 0 : 1]);
    case material::eye: return opaque(eye);
    default: return opaque(outline);
  }
}

}  // namespace

std::vector<uint32_t> coach_image() {
  std::vector<uint32_t> out(size_t(figure::coach_frames * coach_cell * coach_cell), sprite_background);
  for (int f = 0; f < figure::coach_frames; ++f) {
    const figure::model m = figure::build(figure::coach_pose(f), figure::outfit::coach);
    const figure::cell_image img = figure::render(m, coach_cell, coach_cell, feet_x, feet_y);
    for (int y = 0; y < coach_cell; ++y)
      for (int x = 0; x < coach_cell; ++x)
        out[size_t(y * figure::coach_frames * coach_cell + f * coach_cell + x)] = colour_of(img.at(x, y));
  }
  return out;
}

}  // namespace datagen

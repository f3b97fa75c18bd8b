/*
 * Builds a player's small face by loading the picture of his hair cut and replacing its template
 * colours with his own. His hair_type, hair_color and skin serve directly as table indexes, so
 * they must be within the tables before create_face is called.
 */
#include "teams/faces.h"

#include <array>

#include "core/globals.h"
#include "core/skills.h"
#include "core/toolkit/helpers.h"
#include "core/toolkit/image_helpers.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"

namespace {

constexpr int opaque = 0xFF;
// Key k is replaced by entry k of a colour row, so the rows must run from light to dark as well.
constexpr std::array<int, shades_per_hair_colour> hair_keys = {face_hair_light, face_hair_middle, face_hair_dark};
constexpr std::array<int, shades_per_hair_colour> skin_keys = {face_skin_light, face_skin_middle, face_skin_dark};

void recolour(const TImage& image, int key, int colour) { replace_image_color(image, key, set_alpha(colour, opaque)); }

}  // namespace

std::u16string face_path(int hair_code) { return face_folder + Str(hair_code) + u".png"; }

void create_face(t_player& player) {
  const int c = player.hair_color;
  const int s = player.skin;
  const int code = hair_cut[std::size_t(player.hair_type)];
  const std::u16string path = face_path(code);
  TImage face = LoadImage(path, masked_dynamic_image);
  if (!face) RuntimeError(u"Cannot find image: " + path);
  player.face = face;

  if (code == shaved_head_code) {
    // Stubble has two shades; the dark hair key stays as drawn.
    const int row = shaved_table[std::size_t(c)][std::size_t(s)];
    for (std::size_t k = 0; k < shades_per_shaved_colour; ++k) recolour(face, hair_keys[k], shaved_color[std::size_t(row)][k]);
  } else {
    for (std::size_t k = 0; k < shades_per_hair_colour; ++k) recolour(face, hair_keys[k], hair_color[std::size_t(c)][k]);
  }
  for (std::size_t k = 0; k < shades_per_hair_colour; ++k) recolour(face, skin_keys[k], skin_color[std::size_t(s)][k]);

  // Taken after the recolouring, and as a separate copy because image2shadow changes the image it
  // is given.
  player.face_shadow = copy_image(face);
  image2shadow(player.face_shadow, face_shadow_colour);
}

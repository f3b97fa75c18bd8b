/*
 * Recolours pixels through a shared list of from/to pairs, colors. The kit and skin fillers write
 * a run of entries and return the next free index, so calls can be chained and the last result
 * passed as n to a recolouring routine. The pixmap and image routines change pixels in place,
 * while the hair and skin routine leaves its source alone and returns a copy. Entries stay in the
 * list between calls, so an n reaching past the latest fill also applies older ones.
 */
#include "render/colour_mapping.h"

#include <array>
#include <cstdint>
#include <memory>

#include "core/globals.h"
#include "core/main_loop.h"
#include "core/toolkit/image_helpers.h"
#include "core/toolkit/utility_module.h"
#include "teams/faces.h"

namespace {

constexpr std::uint32_t colour_bits = 0x00FFFFFFu;
constexpr std::uint32_t alpha_bits = 0xFF000000u;

constexpr std::array<int, shades_per_hair_colour> skin_keys = {face_skin_light, face_skin_middle, face_skin_dark};

// Drops the alpha byte: 0xFF102030 becomes 0x102030.
int rgb_of(int pixel) { return int(std::uint32_t(pixel) & colour_bits); }

// Keeps the loops inside the list: -3 gives 0, so nothing is swapped, and too large an n gives
// colour_swap_size.
int valid_entries(int n) { return n < 0 ? 0 : (n > colour_swap_size ? colour_swap_size : n); }

}  // namespace

// i is not checked, so the caller must keep it in range. The reference stays good while the entry
// holds the same object.
t_color& colour_swap(int i) {
  auto& entry = colors[std::size_t(i)];
  if (!entry) entry = std::make_shared<t_color>();
  return *entry;
}

void set_colour_swap(int i, int from, int to) {
  t_color& entry = colour_swap(i);
  entry.from = from;
  entry.to = to;
}

int set_kit_colors2(int side, int start) {
  const t_team& t = *team[std::size_t(side)];
  const t_kit& k = *kit[std::size_t(side)][std::size_t(t.kit_index)];
  const std::array<int, kit_parts> colour_numbers{k.first, k.second, k.shorts, k.socks};
  int entry = start;
  for (int part = 0; part < kit_parts; ++part) {
    for (int shade = 0; shade < kit_colour_shades; ++shade) {
      // Entries go part by part, then shade by shade: with start 0 and four shades, shade 2 of the
      // socks (part 3) lands at 3 * 4 + 2 = 14.
      set_colour_swap(entry++, rgb_of(kit_template_pixels[std::size_t(part)][std::size_t(shade)]),
                col[std::size_t(colour_numbers[std::size_t(part)])][std::size_t(shade)]);
    }
  }
  return entry;
}

int set_skin_colors(int side, int slot, int start) {
  // The player's tone picks the row of skin_color; the keys replaced are the same for every tone.
  const int tone = player[std::size_t(side)][std::size_t(slot)]->skin;
  for (int shade = 0; shade < shades_per_hair_colour; ++shade) {
    set_colour_swap(start + shade, rgb_of(skin_keys[std::size_t(shade)]), skin_color[std::size_t(tone)][std::size_t(shade)]);
  }
  return start + shades_per_hair_colour;
}

int replace_pixmap_colors(const TPixmap& pixmap, int n) {
  if (!pixmap) return 0;
  const int count = valid_entries(n);
  for (int x = 0; x < pixmap->width(); ++x) {
    for (int y = 0; y < pixmap->height(); ++y) {
      std::uint32_t& pixel = pixmap->row(y)[x];
      // Comparing with the saved value stops swaps from chaining: with A to B and B to C in the
      // list, an A pixel ends as B.
      const std::uint32_t original = pixel;
      for (int i = 0; i < count; ++i) {
        const t_color* swap = colors[std::size_t(i)].get();
        if (swap && std::uint32_t(swap->from) == original) pixel = std::uint32_t(swap->to);
      }
    }
    flushmem();
  }
  pixmap->touch();
  return 0;
}

int replace_image_colors(const TImage& image, int n) {
  // A null lock result needs no test here, as replace_pixmap_colors returns at once for it.
  const TPixmap pixels = LockImage(image, 0);
  replace_pixmap_colors(pixels, n);
  UnlockImage(image, 0);
  return 0;
}

TImage copy_and_render_hair_skin(const TImage& image, int n) {
  const TPixmap source = LockImage(image, 0);
  if (!source) return nullptr;
  TImage copy = CreateImage(ImageWidth(image), ImageHeight(image), 1, masked_dynamic_image);
  const TPixmap target = LockImage(copy, 0);
  const int count = valid_entries(n);
  // If the copy cannot be locked the loop is skipped, and the copy is returned without the picture
  // drawn into it.
  for (int y = 0; target && y < target->height(); ++y) {
    const std::uint32_t* from = source->row(y);
    std::uint32_t* to = target->row(y);
    for (int x = 0; x < target->width(); ++x) {
      std::uint32_t pixel = from[x];
      for (int i = 0; i < count; ++i) {
        const t_color* swap = colors[std::size_t(i)].get();
        // Both sides are stripped of alpha before comparing. With from 0x112233 and to 0xFF445566,
        // the pixel 0x80112233 becomes 0x80445566, so soft edges keep their transparency.
        if (swap && (std::uint32_t(swap->from) & colour_bits) == (from[x] & colour_bits)) {
          pixel = (std::uint32_t(swap->to) & colour_bits) | (from[x] & alpha_bits);
        }
      }
      to[x] = pixel;
    }
  }
  UnlockImage(copy, 0);
  UnlockImage(image, 0);
  return copy;
}

int read_pixel(const TPixmap& pixmap, int x, int y) {
  // The 0 given here equals that of a black pixel, so callers cannot tell the two apart.
  if (!pixmap || x < 0 || y < 0 || x >= pixmap->width() || y >= pixmap->height()) return 0;
  return rgb_of(ReadPixel(pixmap, x, y));
}

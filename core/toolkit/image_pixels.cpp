/*
 * Works on the pixels of an image's frame 0, locked for the time of the change.
 * replace_image_color and render_kit describe their work as colour swaps and leave the pass over
 * the frame to apply_swaps, while image2shadow and copy_image walk the pixels themselves. When the
 * frame cannot be locked the first three change nothing and copy_image returns no image.
 */
#include <array>
#include <cstdint>

#include "core/toolkit/helpers.h"
#include "core/toolkit/image_helpers.h"
#include "core/toolkit/utility_module.h"

namespace {

constexpr std::uint32_t colour_bits = 0x00FFFFFFu;
constexpr std::uint32_t alpha_bits = 0xFF000000u;
constexpr int opaque = 255;

struct Swap {
  // Compared with all 32 bits, so a translucent pixel in an opaque template shade does not match.
  std::uint32_t from = 0;
  std::uint32_t to = 0;
};

// Applies the swaps in order to every pixel of frame 0; a pixel written by one
// swap meets the later ones with its new value, exactly as separate whole-frame
// passes would.
template <std::size_t N>
void apply_swaps(const TImage& image, const std::array<Swap, N>& swaps, int count) {
  TPixmap pixels = LockImage(image, 0);
  if (!pixels) return;
  for (int y = 0; y < pixels->height(); ++y) {
    std::uint32_t* row = pixels->row(y);
    for (int x = 0; x < pixels->width(); ++x) {
      for (int k = 0; k < count; ++k) {
        if (row[x] == swaps[std::size_t(k)].from) row[x] = swaps[std::size_t(k)].to;
      }
    }
  }
  UnlockImage(image, 0);
}

}  // namespace

void replace_image_color(const TImage& image, int old_pixel, int new_pixel) {
  const std::array<Swap, 1> swap{{{std::uint32_t(old_pixel), std::uint32_t(new_pixel)}}};
  apply_swaps(image, swap, 1);
}

void render_kit(const TImage& image, const t_kit& kit) {
  const std::array<int, kit_parts> colour_numbers{kit.first, kit.second, kit.shorts, kit.socks};
  std::array<Swap, kit_parts * kit_colour_shades> swaps{};
  int count = 0;
  for (int part = 0; part < kit_parts; ++part) {
    const int number = colour_numbers[std::size_t(part)];
    // Skipping the part adds no swaps for it, which keeps its template shades and avoids reading
    // outside col.
    if (number < 0 || number >= kit_colour_count) continue;
    for (int shade = 0; shade < kit_colour_shades; ++shade) {
      // The top byte is forced to 255 so that recoloured pixels stay opaque whatever the entry in
      // col holds there.
      const int replacement = set_alpha(col[std::size_t(number)][std::size_t(shade)], opaque);
      // Part 1, shade 2 with kit.second 5 turns 0xFF008B6C into the opaque col[5][2].
      swaps[std::size_t(count++)] = {std::uint32_t(kit_template_pixels[std::size_t(part)][std::size_t(shade)]),
                                     std::uint32_t(replacement)};
    }
  }
  // Only the first count entries are filled: one skipped part leaves 12 of the 16.
  apply_swaps(image, swaps, count);
}

void image2shadow(const TImage& image, int shadow) {
  TPixmap pixels = LockImage(image, 0);
  if (!pixels) return;
  // The top-left pixel stands for the background; alpha is masked out here and in the comparison
  // below, so only the colour decides.
  const std::uint32_t reference = std::uint32_t(ReadPixel(pixels, 0, 0)) & colour_bits;
  for (int y = 0; y < pixels->height(); ++y) {
    for (int x = 0; x < pixels->width(); ++x) {
      const std::uint32_t p = std::uint32_t(ReadPixel(pixels, x, y));
      // With shadow 0x002400 an opaque pixel becomes 0xFF002400 and one with alpha 0x80 becomes
      // 0x80002400.
      if ((p & colour_bits) != reference)
        WritePixel(pixels, x, y, int(std::uint32_t(shadow) | (p & alpha_bits)));
    }
  }
  UnlockImage(image, 0);
}

TImage copy_image(const TImage& image) {
  TPixmap source = LockImage(image, 0);
  if (!source) return nullptr;
  TImage copy = CreateImage(ImageWidth(image), ImageHeight(image), 1, masked_dynamic_image);
  TPixmap target = LockImage(copy, 0);
  if (target) {
    for (int y = 0; y < target->height(); ++y) {
      for (int x = 0; x < target->width(); ++x) WritePixel(target, x, y, ReadPixel(source, x, y));
    }
  }
  UnlockImage(copy, 0);
  UnlockImage(image, 0);
  return copy;
}

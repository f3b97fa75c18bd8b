// The row painters against the one-pixel-at-a-time painter they replaced,
// kept here word for word as the reference: for any pixels, tint, alpha and
// row length the new painters must give the same bits.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/gfx/render_internal.h"

namespace {

using platform::gfx::DrawState;

namespace reference {

// Compares the row painters and the span fill of platform::gfx, bit for bit, with a plain scalar
// version in namespace reference. Each test builds a DrawState, gives the same screen contents to
// both sides, lets each paint its own buffer and compares the buffers whole, so a pixel written
// outside the row fails as a wrong colour does. One test takes random rows of every length up to
// 67; the other two step through channel and alpha values in order. The random seed is fixed, so a
// failure repeats.
std::uint32_t div255(std::uint32_t v) {
  v += 128;
  return (v + (v >> 8)) >> 8;
}
// The product of two values in 0..255 over 255, rounded to nearest without a division. 255 leaves
// the other value alone: 255 * 200 + 128 = 51128, adding 51128 >> 8 = 199 gives 51327, and 51327
// >> 8 is 200.
std::uint32_t mul255(std::uint32_t x, std::uint32_t y) { return div255(x * y); }

// The weights a and 255 - a add up to 255, so each channel stays within 0..255 and needs no clamp
// before it is shifted into place. Source 200 over screen 100 at a = 128 is 25600 + 12700 = 38300,
// which gives 150. The screen's own alpha is ignored and the result is opaque.
std::uint32_t blend_pixel(std::uint32_t src, std::uint32_t dst, std::uint32_t a) {
  std::uint32_t ia = 255 - a;
  std::uint32_t r = div255(((src >> 16) & 255) * a + ((dst >> 16) & 255) * ia);
  std::uint32_t g = div255(((src >> 8) & 255) * a + ((dst >> 8) & 255) * ia);
  std::uint32_t b = div255((src & 255) * a + (dst & 255) * ia);
  return 0xFF000000u | (r << 16) | (g << 8) | b;
}

// The tables SetColor used to fill.
struct Tint {
  std::array<std::uint8_t, 256> r{}, g{}, b{};
  // Build it from the same state that is handed to image_row, since the tables keep the colour
  // they were filled with. A red of 128 turns a source red of 200 into 100.
  explicit Tint(const DrawState& s) {
    for (std::uint32_t i = 0; i < 256; ++i) {
      r[i] = static_cast<std::uint8_t>(mul255(i, static_cast<std::uint32_t>(s.red)));
      g[i] = static_cast<std::uint8_t>(mul255(i, static_cast<std::uint32_t>(s.green)));
      b[i] = static_cast<std::uint8_t>(mul255(i, static_cast<std::uint32_t>(s.blue)));
    }
  }
  // The top byte of the result is 0; the caller puts the alpha in.
  std::uint32_t pixel(std::uint32_t p) const {
    return (static_cast<std::uint32_t>(r[(p >> 16) & 255]) << 16) |
           (static_cast<std::uint32_t>(g[(p >> 8) & 255]) << 8) | b[p & 255];
  }
};

// Solid ignores the source alpha, mask takes it as a yes or no at 128, and alpha blending scales
// it by the global alpha. White skips the tables, which would map each value to itself.
template <int Mode, bool White>
void paint_image_row(std::uint32_t* dst, const std::uint32_t* src, int n, const DrawState& s, const Tint& t) {
  for (int i = 0; i < n; ++i) {
    std::uint32_t p = src[i];
    std::uint32_t a = p >> 24;
    if constexpr (Mode == MASKBLEND) {
      if (a < 128) continue;
    }
    std::uint32_t c = White ? (p & 0xFFFFFFu) : t.pixel(p);
    if constexpr (Mode == ALPHABLEND) {
      // Two nonzero alphas can round to nothing: 1 with 127 gives 0, while 1 with 128 gives 1.
      a = mul255(a, s.alpha8);
      // Blending at 0 would keep the colour but force the screen pixel's alpha to 255; skipping
      // keeps all its bits.
      if (a == 0) continue;
      if (a != 255) {
        dst[i] = blend_pixel(c, dst[i], a);
        continue;
      }
    }
    dst[i] = 0xFF000000u | c;
  }
}

void image_row(std::uint32_t* dst, const std::uint32_t* src, int n, const DrawState& s, const Tint& t, bool opaque) {
  // A plain copy matches the long way only if every source alpha is 255, which the caller promises
  // with opaque, and if neither tint nor fade applies.
  if (opaque && s.white && (s.blend != ALPHABLEND || s.alpha8 == 255)) {
    for (int i = 0; i < n; ++i) dst[i] = src[i];
    return;
  }
  switch (s.blend) {
    case SOLIDBLEND:
      return s.white ? paint_image_row<SOLIDBLEND, true>(dst, src, n, s, t)
                     : paint_image_row<SOLIDBLEND, false>(dst, src, n, s, t);
    case ALPHABLEND:
      return s.white ? paint_image_row<ALPHABLEND, true>(dst, src, n, s, t)
                     : paint_image_row<ALPHABLEND, false>(dst, src, n, s, t);
    default:
      return s.white ? paint_image_row<MASKBLEND, true>(dst, src, n, s, t)
                     : paint_image_row<MASKBLEND, false>(dst, src, n, s, t);
  }
}

std::uint32_t tint_color(const DrawState& s) {
  return 0xFF000000u | (static_cast<std::uint32_t>(s.red) << 16) | (static_cast<std::uint32_t>(s.green) << 8) |
         static_cast<std::uint32_t>(s.blue);
}

void fill_span(std::uint32_t* dst, int n, const DrawState& s) {
  // Qualified because the DrawState argument makes an unqualified call look in platform::gfx as
  // well, where a function of the same name would clash.
  std::uint32_t c = reference::tint_color(s);
  // The global alpha counts only for alpha blending: a masked fill at alpha 0 still paints solid.
  if (s.blend != ALPHABLEND || s.alpha8 == 255) {
    for (int i = 0; i < n; ++i) dst[i] = c;
    return;
  }
  std::uint32_t a = s.alpha8;
  if (a == 0) return;
  for (int i = 0; i < n; ++i) dst[i] = blend_pixel(c, dst[i], a);
}

}  // namespace reference

DrawState state(int blend, int red, int green, int blue, int alpha8) {
  DrawState s;
  s.blend = blend;
  s.red = red;
  s.green = green;
  s.blue = blue;
  // Must agree with the three colours, as the reference picks its untinted path by this flag
  // alone.
  s.white = red == 255 && green == 255 && blue == 255;
  s.alpha8 = static_cast<std::uint32_t>(alpha8);
  return s;
}

std::string describe(const DrawState& s, int n, bool opaque) {
  return "blend " + std::to_string(s.blend) + " colour " + std::to_string(s.red) + "," + std::to_string(s.green) +
         "," + std::to_string(s.blue) + " alpha " + std::to_string(s.alpha8) + " n " + std::to_string(n) +
         (opaque ? " opaque" : "");
}

// Source alphas that sit on the edges of the rules, and any other.
std::uint32_t random_alpha(std::mt19937& rng) {
  static constexpr std::uint32_t edges[] = {0, 255, 127, 128, 1, 254};
  // Picks 0 to 5 take an edge value, 6 to 11 a random one, so about half the pixels test the
  // edges.
  std::uint32_t pick = rng() % 12;
  return pick < 6 ? edges[pick] : rng() & 255;
}

TEST(Painters, GiveTheBitsOfTheOnePixelPainterOnRandomRows) {
  const int blends[] = {SOLIDBLEND, MASKBLEND, ALPHABLEND};
  const int colours[][3] = {{255, 255, 255}, {0, 0, 0}, {128, 128, 128}, {255, 254, 1}, {17, 200, 93}, {255, 255, 0}};
  const int alphas[] = {255, 0, 1, 127, 128, 153, 179, 254};
  constexpr int kMaxRow = 67;  // every tail, several blocks
  constexpr int kRows = 3;
  // The strides, 72 and 76, differ so that mixing them up shows. The largest offset and row, 3 +
  // 67 = 70, still leave two untouched pixels at the end of a screen row.
  constexpr int kScreenStride = kMaxRow + 5;
  constexpr int kImageStride = kMaxRow + 9;
  std::mt19937 rng(20240611);
  std::vector<std::uint32_t> src(kRows * kImageStride);
  std::vector<std::uint32_t> want(kRows * kScreenStride);
  std::vector<std::uint32_t> got(kRows * kScreenStride);
  for (int blend : blends) {
    for (const auto& colour : colours) {
      for (int alpha8 : alphas) {
        const DrawState s = state(blend, colour[0], colour[1], colour[2], alpha8);
        const reference::Tint tint(s);
        for (bool opaque : {false, true}) {
          // Length 0 is included: it must leave the screen as it was.
          for (int n = 0; n <= kMaxRow; ++n) {
            const int offset = int(rng() % 4);  // rows need not start on 16 bytes
            for (std::uint32_t& p : src) {
              const std::uint32_t alpha = opaque ? 255 : random_alpha(rng);
              p = (alpha << 24) | (rng() & 0xFFFFFFu);
            }
            // Any screen pixel, even one whose alpha is not 255, must be
            // left as it was where nothing is drawn.
            for (std::size_t i = 0; i < got.size(); ++i) want[i] = got[i] = rng();
            for (int row = 0; row < kRows; ++row) {
              reference::image_row(want.data() + row * kScreenStride + offset, src.data() + row * kImageStride + offset,
                                   n, s, tint, opaque);
            }
            // The same state both picks the painter and feeds it, and all rows go in one call,
            // where the reference takes them one by one.
            platform::gfx::image_rows_painter(s, opaque)(got.data() + offset, kScreenStride, src.data() + offset,
                                                         kImageStride, n, kRows, s);
            ASSERT_EQ(got, want) << describe(s, n, opaque);
          }
        }
      }
    }
  }
}

TEST(Painters, FillGivesTheBitsOfTheOnePixelPainterForEveryColourAlphaAndScreenValue) {
  // Each channel of colour and screen runs through 0..255 (the three in
  // different orders), for every global alpha, blended and masked.
  std::vector<std::uint32_t> screen(256 + 3);
  for (int blend : {ALPHABLEND, MASKBLEND}) {
    for (int alpha8 = 0; alpha8 <= 255; ++alpha8) {
      for (int c = 0; c <= 255; ++c) {
        const DrawState s = state(blend, c, 255 - c, c ^ 0xA5, alpha8);
        // Starts the span 0, 4, 8 or 12 bytes into the buffer; the three spare pixels make room
        // for this and show any write outside the span.
        const std::size_t offset = std::size_t(c % 4);
        for (std::uint32_t d = 0; d < 256; ++d) screen[offset + d] = 0xFF000000u | (d << 16) | ((255 - d) << 8) | (d ^ 0x5A);
        std::vector<std::uint32_t> want = screen;
        reference::fill_span(want.data() + offset, 256, s);
        platform::gfx::fill_span(screen.data() + offset, 256, s);
        ASSERT_EQ(screen, want) << describe(s, 256, false);
      }
    }
  }
}

TEST(Painters, AlphaBlendingGivesTheBitsOfTheOnePixelPainterForEverySourceAlphaAndChannel) {
  // Every source alpha with every source channel value over every screen
  // value, untinted and tinted, at full and at a part global alpha.
  struct Case {
    int red, green, blue, alpha8;
  };
  // The first case has neither tint nor fade, the second only fades, the third only tints and the
  // last does both.
  const Case cases[] = {{255, 255, 255, 255}, {255, 255, 255, 179}, {200, 77, 255, 255}, {128, 128, 128, 153}};
  std::vector<std::uint32_t> src(256);
  std::vector<std::uint32_t> screen(256);
  for (const Case& c : cases) {
    const DrawState s = state(ALPHABLEND, c.red, c.green, c.blue, c.alpha8);
    const reference::Tint tint(s);
    // Chosen as not opaque although the alphas below reach 255, so the blending painter itself has
    // to get full alpha right.
    const platform::gfx::ImageRowsPainter paint = platform::gfx::image_rows_painter(s, false);
    for (std::uint32_t alpha = 0; alpha < 256; ++alpha) {
      for (std::uint32_t v = 0; v < 256; ++v) {
        for (std::uint32_t d = 0; d < 256; ++d) {
          // One source pixel fills the whole row while the screen runs through its values, so a
          // single row covers 256 pairings per channel.
          src[d] = (alpha << 24) | (v << 16) | ((255 - v) << 8) | (v ^ 0x3C);
          // 7 is odd, so d * 7 modulo 256 still takes each value once, in another order: d = 40
          // gives 280 - 256 = 24.
          screen[d] = 0xFF000000u | (d << 16) | ((d * 7) & 255) << 8 | (255 - d);
        }
        std::vector<std::uint32_t> want = screen;
        reference::image_row(want.data(), src.data(), 256, s, tint, false);
        paint(screen.data(), 256, src.data(), 256, 256, 1, s);
        ASSERT_EQ(screen, want) << describe(s, 256, false) << " source alpha " << alpha << " channel " << v;
      }
    }
  }
}

}  // namespace

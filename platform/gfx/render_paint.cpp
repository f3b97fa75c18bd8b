// Row painters: one specialised loop per blend mode and tint, chosen once
// per primitive.
//
// Most of a match frame is alpha-blended rows (shadows, weather), so the
// painters work on four pixels at a time with SSE2, which every x86-64 has.
// Each channel then lives in a 16-bit lane, where every product of two
// channels and every sum of a blend still fits; the rounding is the same as
// the one-pixel rule below, so the picture is the same bit for bit. The
// pixels left over at the end of a row, and machines without SSE2, take the
// one-pixel rule.
#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/gfx/render_internal.h"

namespace platform::gfx {
namespace {

// One image pixel onto one framebuffer pixel: the rule of every painter.
template <int Mode, bool White>
inline void paint_pixel(std::uint32_t& dst, std::uint32_t p, const DrawState& s) {
  std::uint32_t a = p >> 24;
  if constexpr (Mode == MASKBLEND) {
    if (a < 128) return;
  }
  std::uint32_t c = White ? (p & 0xFFFFFFu) : tint_pixel(p, s);
  if constexpr (Mode == ALPHABLEND) {
    a = mul255(a, s.alpha8);
    if (a == 0) return;
    if (a != 255) {
      dst = blend_pixel(c, dst, a);
      return;
    }
  }
  dst = 0xFF000000u | c;
}

#if defined(__SSE2__)

constexpr int kLanePixels = 4;

__m128i load4(const std::uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
void store4(std::uint32_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

// The channels of two pixels as eight 16-bit lanes (blue, green, red, alpha).
__m128i low_pixels(__m128i v) { return _mm_unpacklo_epi8(v, _mm_setzero_si128()); }
__m128i high_pixels(__m128i v) { return _mm_unpackhi_epi8(v, _mm_setzero_si128()); }

// div255 in every lane, for lanes up to 255 * 255: (v + 128) * 257 / 65536
// drops the same fraction as the shifts of div255.
__m128i div255_lanes(__m128i v) {
  return _mm_mulhi_epu16(_mm_add_epi16(v, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}
__m128i mul255_lanes(__m128i x, __m128i y) { return div255_lanes(_mm_mullo_epi16(x, y)); }

// The alpha lane of each pixel copied into its four lanes.
__m128i spread_alpha(__m128i v) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, 0xFF), 0xFF); }

__m128i opaque_alpha() { return _mm_set1_epi32(static_cast<int>(0xFF000000u)); }

// Where mask is set, a; elsewhere b.
__m128i select(__m128i mask, __m128i a, __m128i b) {
  return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b));
}

// The current colour per channel lane; alpha's lane is 255, so tinting
// leaves a pixel's alpha as it is.
__m128i tint_lanes(const DrawState& s) {
  return _mm_setr_epi16(static_cast<short>(s.blue), static_cast<short>(s.green), static_cast<short>(s.red), 255,
                        static_cast<short>(s.blue), static_cast<short>(s.green), static_cast<short>(s.red), 255);
}

template <bool White>
__m128i tinted(__m128i lanes, __m128i tint) {
  if constexpr (White) {
    return lanes;
  } else {
    return mul255_lanes(lanes, tint);
  }
}

// Four pixels tinted, their alpha kept.
template <bool White>
__m128i tint4(__m128i p, __m128i tint) {
  if constexpr (White) {
    return p;
  } else {
    return _mm_packus_epi16(tinted<false>(low_pixels(p), tint), tinted<false>(high_pixels(p), tint));
  }
}

// Source lanes over destination lanes by the alpha lanes a.
__m128i blend_lanes(__m128i src, __m128i dst, __m128i a) {
  __m128i ia = _mm_sub_epi16(_mm_set1_epi16(255), a);
  return div255_lanes(_mm_add_epi16(_mm_mullo_epi16(src, a), _mm_mullo_epi16(dst, ia)));
}

template <int Mode, bool White>
void paint4(std::uint32_t* dst, __m128i p, __m128i tint, __m128i global_alpha) {
  if constexpr (Mode == SOLIDBLEND) {
    store4(dst, _mm_or_si128(tint4<White>(p, tint), opaque_alpha()));
  } else if constexpr (Mode == MASKBLEND) {
    __m128i drawn = _mm_srai_epi32(p, 31);  // alpha at least 128
    int bits = _mm_movemask_epi8(drawn);
    if (bits == 0) return;
    __m128i c = _mm_or_si128(tint4<White>(p, tint), opaque_alpha());
    store4(dst, bits == 0xFFFF ? c : select(drawn, c, load4(dst)));
  } else {
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(p, 24), _mm_setzero_si128())) == 0xFFFF) return;
    __m128i d = load4(dst);
    __m128i src_lo = tinted<White>(low_pixels(p), tint);
    __m128i src_hi = tinted<White>(high_pixels(p), tint);
    __m128i a_lo = mul255_lanes(spread_alpha(low_pixels(p)), global_alpha);
    __m128i a_hi = mul255_lanes(spread_alpha(high_pixels(p)), global_alpha);
    __m128i out = _mm_packus_epi16(blend_lanes(src_lo, low_pixels(d), a_lo), blend_lanes(src_hi, high_pixels(d), a_hi));
    __m128i unseen = _mm_cmpeq_epi32(_mm_packus_epi16(a_lo, a_hi), _mm_setzero_si128());
    store4(dst, select(unseen, d, _mm_or_si128(out, opaque_alpha())));
  }
}

#endif  // __SSE2__

template <int Mode, bool White>
void paint_image_rows(std::uint32_t* dst, std::ptrdiff_t dst_stride, const std::uint32_t* src,
                      std::ptrdiff_t src_stride, int n, int rows, const DrawState& s) {
#if defined(__SSE2__)
  const __m128i tint = tint_lanes(s);
  const __m128i global_alpha = _mm_set1_epi16(static_cast<short>(s.alpha8));
#endif
  for (int row = 0; row < rows; ++row) {
    std::uint32_t* d = dst + row * dst_stride;
    const std::uint32_t* p = src + row * src_stride;
    int i = 0;
#if defined(__SSE2__)
    for (; i + kLanePixels <= n; i += kLanePixels) paint4<Mode, White>(d + i, load4(p + i), tint, global_alpha);
#endif
    for (; i < n; ++i) paint_pixel<Mode, White>(d[i], p[i], s);
  }
}

void copy_image_rows(std::uint32_t* dst, std::ptrdiff_t dst_stride, const std::uint32_t* src,
                     std::ptrdiff_t src_stride, int n, int rows, const DrawState&) {
  for (int row = 0; row < rows; ++row) {
    std::memcpy(dst + row * dst_stride, src + row * src_stride, static_cast<std::size_t>(n) * sizeof(std::uint32_t));
  }
}

}  // namespace

void fill_span(std::uint32_t* dst, int n, const DrawState& s) {
  std::uint32_t c = tint_color(s);
  if (s.blend != ALPHABLEND || s.alpha8 == 255) {
    std::fill(dst, dst + n, c);
    return;
  }
  std::uint32_t a = s.alpha8;
  if (a == 0) return;
  int i = 0;
#if defined(__SSE2__)
  // c * a + d * (255 - a) per lane, with c * a worked out once.
  const __m128i ia = _mm_set1_epi16(static_cast<short>(255 - a));
  const __m128i ca = _mm_mullo_epi16(low_pixels(_mm_set1_epi32(static_cast<int>(c))), _mm_set1_epi16(static_cast<short>(a)));
  for (; i + kLanePixels <= n; i += kLanePixels) {
    __m128i d = load4(dst + i);
    __m128i lo = div255_lanes(_mm_add_epi16(ca, _mm_mullo_epi16(low_pixels(d), ia)));
    __m128i hi = div255_lanes(_mm_add_epi16(ca, _mm_mullo_epi16(high_pixels(d), ia)));
    store4(dst + i, _mm_or_si128(_mm_packus_epi16(lo, hi), opaque_alpha()));
  }
#endif
  for (; i < n; ++i) dst[i] = blend_pixel(c, dst[i], a);
}

ImageRowsPainter image_rows_painter(const DrawState& s, bool opaque) {
  if (opaque && s.white && (s.blend != ALPHABLEND || s.alpha8 == 255)) return copy_image_rows;
  switch (s.blend) {
    case SOLIDBLEND:
      return s.white ? paint_image_rows<SOLIDBLEND, true> : paint_image_rows<SOLIDBLEND, false>;
    case ALPHABLEND:
      return s.white ? paint_image_rows<ALPHABLEND, true> : paint_image_rows<ALPHABLEND, false>;
    default:
      return s.white ? paint_image_rows<MASKBLEND, true> : paint_image_rows<MASKBLEND, false>;
  }
}

namespace {

// The part of a frame of the given size at (x, y) that the clip leaves.
Rect clipped(int x, int y, int width, int height, const Rect& clip) {
  return Rect{std::max(x, clip.x0), std::max(y, clip.y0), std::min(x + width, clip.x1), std::min(y + height, clip.y1)};
}

// Indexed rows are looked up a block at a time into a buffer that stays in
// the first-level cache, and painted from there by the pixmap painters.
constexpr int kLookupPixels = 2048;

// Four at a time: the loop's own work is then less than the lookups'.
void look_up(std::uint32_t* out, const std::uint8_t* index, int n, const std::uint32_t* words) {
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    std::uint32_t four;
    std::memcpy(&four, index + i, sizeof four);
    out[i] = words[four & 255];
    out[i + 1] = words[(four >> 8) & 255];
    out[i + 2] = words[(four >> 16) & 255];
    out[i + 3] = words[four >> 24];
  }
  for (; i < n; ++i) out[i] = words[index[i]];
}

}  // namespace

void blit_frame(const Pixmap& frame, bool opaque, int x, int y, const Rect& clip) {
  const Rect r = clipped(x, y, frame.width(), frame.height(), clip);
  if (r.empty()) return;
  const DrawState& s = draw_state();
  const std::uint32_t* src = frame.row(r.y0 - y) + (r.x0 - x);
  image_rows_painter(s, opaque)(framebuffer_at(r.x0, r.y0), framebuffer().width, src, frame.width(), r.x1 - r.x0,
                                r.y1 - r.y0, s);
}

void blit_indexed_frame(const IndexedFrame& frame, int x, int y, const Rect& clip) {
  const Rect r = clipped(x, y, frame.width(), frame.height(), clip);
  if (r.empty()) return;
  const DrawState& s = draw_state();
  const std::ptrdiff_t stride = framebuffer().width;
  if (s.blend == MASKBLEND && s.white && !frame.opaque) {
    // Most sprites: a cell mostly clear around its figure, where the lookup
    // and the test of each pixel are all the work there is.
    std::uint32_t* dst = framebuffer_at(r.x0, r.y0);
    for (int row = r.y0; row < r.y1; ++row, dst += stride) {
      const std::uint8_t* index = frame.picture->row(row - y) + (r.x0 - x);
      for (int i = 0; i < r.x1 - r.x0; ++i) paint_pixel<MASKBLEND, true>(dst[i], frame.words[index[i]], s);
    }
    return;
  }
  const ImageRowsPainter paint = image_rows_painter(s, frame.opaque);
  // Blocks of whole rows where they fit (a sprite's cell mostly does), so
  // that each block is painted in one go.
  const int piece = std::min(r.x1 - r.x0, kLookupPixels);
  const int batch = kLookupPixels / piece;
  std::uint32_t words[kLookupPixels];
  for (int left = r.x0; left < r.x1; left += piece) {
    const int n = std::min(piece, r.x1 - left);
    for (int top = r.y0; top < r.y1; top += batch) {
      const int rows = std::min(batch, r.y1 - top);
      for (int k = 0; k < rows; ++k) {
        const std::uint8_t* index = frame.picture->row(top + k - y) + (left - x);
        std::uint32_t* out = words + k * n;
        look_up(out, index, n, frame.words.data());
      }
      paint(framebuffer_at(left, top), stride, words, n, n, rows, s);
    }
  }
}

}  // namespace platform::gfx

#include "engine/sdl/blit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::sdl {
namespace {

bool vectors = true;

constexpr int kShift = 16;
constexpr int64_t kOne = int64_t{1} << kShift;

// The four pixels around a point, weighted by its distance from each: `wx` and `wy` of 256 to the second.
inline uint32_t fourWay(uint32_t p00, uint32_t p10, uint32_t p01, uint32_t p11, uint32_t wx, uint32_t wy) {
  const uint32_t w11 = (wx * wy) >> 8;
  const uint32_t w10 = wx - w11;
  const uint32_t w01 = wy - w11;
  const uint32_t w00 = 256 - wx - wy + w11;
  constexpr uint32_t kLanes = 0xFF00FF;
  const uint32_t rb =
      ((p00 & kLanes) * w00 + (p10 & kLanes) * w10 + (p01 & kLanes) * w01 + (p11 & kLanes) * w11) >> 8;
  const uint32_t ag = ((p00 >> 8 & kLanes) * w00 + (p10 >> 8 & kLanes) * w10 + (p01 >> 8 & kLanes) * w01 +
                       (p11 >> 8 & kLanes) * w11) >>
                      8;
  return (rb & kLanes) | (ag & kLanes) << 8;
}

constexpr uint32_t over255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// A source pixel of that opacity laid over an opaque one.
inline uint32_t laid(uint32_t pixel, uint32_t source, uint32_t a, Blend blend) {
  const uint32_t weight = a + (a >> 7);
  if (blend == Blend::Add) {
    const uint32_t rb = ((source & 0xFF00FF) * weight >> 8) & 0xFF00FF;
    const uint32_t g = ((source & 0xFF00) * weight >> 8) & 0xFF00;
    const uint32_t r = std::min<uint32_t>(0xFF0000, (pixel & 0xFF0000) + (rb & 0xFF0000));
    const uint32_t gg = std::min<uint32_t>(0xFF00, (pixel & 0xFF00) + g);
    const uint32_t b = std::min<uint32_t>(0xFF, (pixel & 0xFF) + (rb & 0xFF));
    return 0xFF000000 | r | gg | b;
  }
  if (a == 255) return 0xFF000000 | source;
  const uint32_t keep = 256 - weight;
  const uint32_t rb = (((source & 0xFF00FF) * weight + (pixel & 0xFF00FF) * keep) >> 8) & 0xFF00FF;
  const uint32_t g = (((source & 0xFF00) * weight + (pixel & 0xFF00) * keep) >> 8) & 0xFF00;
  return 0xFF000000 | rb | g;
}

// Fixed point, at the centres of whole pixels, so that each pixel's sample depends on its place alone.
int64_t fixed(double value) { return static_cast<int64_t>(std::llround(value * kOne)); }

// Lays a sampled pixel, tinted, on the target's.
template <bool kTinted, Blend kBlend>
inline void put(uint32_t& pixel, uint32_t source, const Copy& copy) {
  uint32_t a = source >> 24;
  if constexpr (kTinted) {
    a = over255(a * copy.alpha);
    source = over255(((source >> 16) & 0xFF) * copy.color.r) << 16 |
             over255(((source >> 8) & 0xFF) * copy.color.g) << 8 | over255((source & 0xFF) * copy.color.b);
  }
  if constexpr (kBlend == Blend::Replace) {
    pixel = a << 24 | (source & 0xFFFFFF);
  } else if (a != 0) {
    pixel = laid(pixel, source, a, kBlend);
  }
}

// `fourWay` of the pixels at x0 and x1 of two rows.
[[gnu::always_inline]] inline uint32_t fourWayAt(const uint32_t* upper, const uint32_t* lower, int x0, int x1,
                                                 uint32_t wx, uint32_t wy) {
#if defined(__SSE2__)
  if (vectors) {
    const uint32_t w11 = (wx * wy) >> 8;
    const __m128i zero = _mm_setzero_si128();
    const auto pair = [&](const uint32_t* row) {
      if (x1 == x0 + 1) return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + x0));
      return _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(row[x0])),
                                _mm_cvtsi32_si128(static_cast<int>(row[x1])));
    };
    // The weights of the left and the right pixel, each over its four lanes.
    const auto spread = [](uint32_t left, uint32_t right) {
      const __m128i both = _mm_cvtsi32_si128(static_cast<int>(left | right << 16));
      const __m128i doubled = _mm_unpacklo_epi16(both, both);
      return _mm_unpacklo_epi32(doubled, doubled);
    };
    const __m128i top = _mm_unpacklo_epi8(pair(upper), zero);
    const __m128i bottom = _mm_unpacklo_epi8(pair(lower), zero);
    __m128i sum = _mm_add_epi16(_mm_mullo_epi16(top, spread(256 - wx - wy + w11, wx - w11)),
                                _mm_mullo_epi16(bottom, spread(wy - w11, w11)));
    sum = _mm_srli_epi16(_mm_add_epi16(sum, _mm_srli_si128(sum, 8)), 8);
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum)));
  }
#endif
  return fourWay(upper[x0], upper[x1], lower[x0], lower[x1], wx, wy);
}

// Each source pixel tinted: its opacity by the tint's alpha, and each colour by the tint's.
void tintRow(const uint32_t* from, uint32_t* to, int count, Color color, uint8_t alpha) {
  int x = 0;
#if defined(__SSE2__)
  if (vectors) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i one = _mm_set1_epi16(1);
    const __m128i tint = _mm_setr_epi16(color.b, color.g, color.r, alpha, color.b, color.g, color.r, alpha);
    const auto tinted = [&](__m128i lanes) {
      const __m128i product = _mm_mullo_epi16(lanes, tint);
      return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(product, one), _mm_srli_epi16(product, 8)), 8);
    };
    for (; x + 4 <= count; x += 4) {
      const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
      _mm_storeu_si128(
          reinterpret_cast<__m128i*>(to + x),
          _mm_packus_epi16(tinted(_mm_unpacklo_epi8(source, zero)), tinted(_mm_unpackhi_epi8(source, zero))));
    }
  }
#endif
  for (; x < count; ++x) {
    const uint32_t pixel = from[x];
    to[x] = over255((pixel >> 24) * alpha) << 24 | over255(((pixel >> 16) & 0xFF) * color.r) << 16 |
            over255(((pixel >> 8) & 0xFF) * color.g) << 8 | over255((pixel & 0xFF) * color.b);
  }
}

// Where an upright stretched copy samples a column: between source columns x0 and x1, `wx` of 256 to x1.
struct Column {
  int x;
  int x0;
  int x1;
};

// Samples one row of an upright stretched copy between two source rows, `wy` of 256 to the lower, as
// `fourWay` does.
void sampleRow(const uint32_t* upper, const uint32_t* lower, const Column* columns, const uint16_t* wx,
               int count, uint32_t wy, uint32_t* to) {
  int at = 0;
#if defined(__SSE2__)
  if (vectors) {
    thread_local std::vector<uint64_t> weights;
    weights.resize(static_cast<size_t>(count) + 8);
    // The four weights of each column, as fourWay makes them, eight columns at a time.
    const __m128i wy8 = _mm_set1_epi16(static_cast<int16_t>(wy));
    const __m128i whole = _mm_set1_epi16(256);
    for (int first = 0; first < count; first += 8) {
      const __m128i wx8 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(wx + first));
      const __m128i w11 = _mm_srli_epi16(_mm_mullo_epi16(wx8, wy8), 8);
      const __m128i w10 = _mm_sub_epi16(wx8, w11);
      const __m128i w01 = _mm_sub_epi16(wy8, w11);
      const __m128i w00 = _mm_add_epi16(_mm_sub_epi16(_mm_sub_epi16(whole, wx8), wy8), w11);
      const __m128i low_top = _mm_unpacklo_epi16(w00, w10);
      const __m128i low_bottom = _mm_unpacklo_epi16(w01, w11);
      const __m128i high_top = _mm_unpackhi_epi16(w00, w10);
      const __m128i high_bottom = _mm_unpackhi_epi16(w01, w11);
      auto* out = reinterpret_cast<__m128i*>(weights.data() + first);
      _mm_storeu_si128(out, _mm_unpacklo_epi32(low_top, low_bottom));
      _mm_storeu_si128(out + 1, _mm_unpackhi_epi32(low_top, low_bottom));
      _mm_storeu_si128(out + 2, _mm_unpacklo_epi32(high_top, high_bottom));
      _mm_storeu_si128(out + 3, _mm_unpackhi_epi32(high_top, high_bottom));
    }
    const __m128i zero = _mm_setzero_si128();
    const auto pair = [](const uint32_t* row, const Column& column) {
      if (column.x1 == column.x0 + 1)
        return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + column.x0));
      return _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(row[column.x0])),
                                _mm_cvtsi32_si128(static_cast<int>(row[column.x1])));
    };
    // Two columns at a time: the weights of each are spread over its four lanes, above and below.
    const auto sums = [&](int which) {
      const Column& column = columns[which];
      const __m128i w = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(weights.data() + which));
      const __m128i doubled = _mm_unpacklo_epi16(w, w);
      const __m128i top = _mm_unpacklo_epi8(pair(upper, column), zero);
      const __m128i bottom = _mm_unpacklo_epi8(pair(lower, column), zero);
      return _mm_add_epi16(_mm_mullo_epi16(top, _mm_unpacklo_epi32(doubled, doubled)),
                           _mm_mullo_epi16(bottom, _mm_unpackhi_epi32(doubled, doubled)));
    };
    for (; at + 2 <= count; at += 2) {
      const __m128i first = sums(at);
      const __m128i second = sums(at + 1);
      const __m128i both = _mm_srli_epi16(
          _mm_add_epi16(_mm_unpacklo_epi64(first, second), _mm_unpackhi_epi64(first, second)), 8);
      _mm_storel_epi64(reinterpret_cast<__m128i*>(to + at), _mm_packus_epi16(both, both));
    }
    for (; at < count; ++at) {
      const Column& column = columns[at];
      const __m128i w = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(weights.data() + at));
      const __m128i doubled = _mm_unpacklo_epi16(w, w);
      const __m128i top = _mm_unpacklo_epi8(pair(upper, column), zero);
      const __m128i bottom = _mm_unpacklo_epi8(pair(lower, column), zero);
      __m128i sum = _mm_add_epi16(_mm_mullo_epi16(top, _mm_unpacklo_epi32(doubled, doubled)),
                                  _mm_mullo_epi16(bottom, _mm_unpackhi_epi32(doubled, doubled)));
      sum = _mm_srli_epi16(_mm_add_epi16(sum, _mm_srli_si128(sum, 8)), 8);
      to[at] = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum)));
    }
  }
#endif
  for (; at < count; ++at) {
    const Column& column = columns[at];
    to[at] = fourWay(upper[column.x0], upper[column.x1], lower[column.x0], lower[column.x1], wx[at], wy);
  }
}

// Lays a row of sampled pixels, tinted, on the target's: four at a time where the processor can, and
// always to the same pixels as `put`.
template <bool kTinted, Blend kBlend>
void laySpan(uint32_t* row, const uint32_t* from, int count, const Copy& copy) {
  static_assert(kBlend != Blend::Replace);
  int x = 0;
#if defined(__SSE2__)
  if (vectors) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i one = _mm_set1_epi16(1);
    const __m128i full = _mm_set1_epi16(256);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000U));
    // Lanes b, g, r, a of two pixels; the tint's alpha multiplies the opacity.
    const __m128i tint = _mm_setr_epi16(copy.color.b, copy.color.g, copy.color.r, copy.alpha, copy.color.b,
                                        copy.color.g, copy.color.r, copy.alpha);
    const auto tinted = [&](__m128i lanes) {
      const __m128i product = _mm_mullo_epi16(lanes, tint);
      return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(product, one), _mm_srli_epi16(product, 8)), 8);
    };
    // Each pixel's alpha in all four of its lanes.
    const auto alphas = [](__m128i lanes) {
      return _mm_shufflehi_epi16(_mm_shufflelo_epi16(lanes, _MM_SHUFFLE(3, 3, 3, 3)),
                                 _MM_SHUFFLE(3, 3, 3, 3));
    };
    const auto lay = [&](__m128i source, __m128i pixel) {
      if constexpr (kTinted) source = tinted(source);
      const __m128i a = alphas(source);
      const __m128i weight = _mm_add_epi16(a, _mm_srli_epi16(a, 7));
      if constexpr (kBlend == Blend::Add) {
        return _mm_srli_epi16(_mm_mullo_epi16(source, weight), 8);
      } else {
        const __m128i keep = _mm_sub_epi16(full, weight);
        return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(source, weight), _mm_mullo_epi16(pixel, keep)),
                              8);
      }
    };
    for (; x + 4 <= count; x += 4) {
      const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
      __m128i* at = reinterpret_cast<__m128i*>(row + x);
      if constexpr (kBlend == Blend::Blend) {
        // Four transparent pixels lay nothing, tinted or not, and four opaque ones untinted are copied.
        const __m128i alpha = _mm_and_si128(source, opaque);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) continue;
        if (!kTinted && _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, opaque)) == 0xFFFF) {
          _mm_storeu_si128(at, source);
          continue;
        }
      }
      const __m128i pixel = _mm_loadu_si128(at);
      const __m128i low = lay(_mm_unpacklo_epi8(source, zero), _mm_unpacklo_epi8(pixel, zero));
      const __m128i high = lay(_mm_unpackhi_epi8(source, zero), _mm_unpackhi_epi8(pixel, zero));
      __m128i laid_now = _mm_packus_epi16(low, high);
      if constexpr (kBlend == Blend::Add) laid_now = _mm_adds_epu8(pixel, laid_now);
      _mm_storeu_si128(at, _mm_or_si128(laid_now, opaque));
    }
  }
#endif
  for (; x < count; ++x) put<kTinted, kBlend>(row[x], from[x], copy);
}

// Narrows [begin, end) to the x at which start + x step may lie in [low, high), give or take a pixel.
void narrow(double start, double step, double low, double high, int& begin, int& end) {
  if (step == 0) {
    if (start < low - 1 || start > high + 1) end = begin;
    return;
  }
  double first = (low - start) / step;
  double last = (high - start) / step;
  if (first > last) std::swap(first, last);
  begin = std::max(begin, static_cast<int>(std::max(std::floor(first) - 1, -1e9)));
  end = std::min(end, static_cast<int>(std::min(std::ceil(last) + 2, 1e9)));
}

template <bool kSmooth, bool kTinted, Blend kBlend>
void blitAs(Pixels target, const PixelBox& area, const Copy& copy) {
  const Mapping& m = copy.mapping;
  const int64_t u_origin = fixed(m.u0 + 0.5 * m.du_dx + 0.5 * m.du_dy);
  const int64_t v_origin = fixed(m.v0 + 0.5 * m.dv_dx + 0.5 * m.dv_dy);
  const int64_t du_dx = fixed(m.du_dx);
  const int64_t du_dy = fixed(m.du_dy);
  const int64_t dv_dx = fixed(m.dv_dx);
  const int64_t dv_dy = fixed(m.dv_dy);
  const int64_t left = copy.from.left * kOne;
  const int64_t right = copy.from.right * kOne;
  const int64_t top = copy.from.top * kOne;
  const int64_t bottom = copy.from.bottom * kOne;
  const int last_x = copy.from.right - 1;
  const int last_y = copy.from.bottom - 1;
  // Where a sample's four pixels all lie inside the source, none is clamped.
  const auto inner_width = static_cast<unsigned>(std::max(0, last_x - copy.from.left));
  const auto inner_height = static_cast<unsigned>(std::max(0, last_y - copy.from.top));
  thread_local std::vector<uint32_t> samples;

  for (int y = area.top; y < area.bottom; ++y) {
    const int64_t u_row = u_origin + y * du_dy;
    const int64_t v_row = v_origin + y * dv_dy;
    int begin = area.left;
    int end = area.right;
    narrow(static_cast<double>(u_row) / kOne, m.du_dx, copy.from.left, copy.from.right, begin, end);
    narrow(static_cast<double>(v_row) / kOne, m.dv_dx, copy.from.top, copy.from.bottom, begin, end);
    uint32_t* row = target.words + static_cast<ptrdiff_t>(y) * target.pitch;
    int64_t u = u_row + begin * du_dx;
    int64_t v = v_row + begin * dv_dx;
    if (begin >= end) continue;
    // Outside the source, a pixel is sampled as transparent, which lays nothing.
    uint32_t* sampled = nullptr;
    if constexpr (kBlend != Blend::Replace) {
      samples.resize(static_cast<size_t>(end - begin));
      sampled = samples.data();
    }
    for (int x = begin; x < end; ++x, u += du_dx, v += dv_dx) {
      if constexpr (kSmooth) {
        const int64_t su = u - kOne / 2;
        const int64_t sv = v - kOne / 2;
        const auto ix = static_cast<int>(su >> kShift);
        const auto iy = static_cast<int>(sv >> kShift);
        if (static_cast<unsigned>(ix - copy.from.left) < inner_width &&
            static_cast<unsigned>(iy - copy.from.top) < inner_height) {
          const uint32_t* upper = copy.source + static_cast<ptrdiff_t>(iy) * copy.source_pitch;
          const uint32_t source =
              fourWayAt(upper, upper + copy.source_pitch, ix, ix + 1, static_cast<uint32_t>((su >> 8) & 0xFF),
                        static_cast<uint32_t>((sv >> 8) & 0xFF));
          if constexpr (kBlend == Blend::Replace) {
            put<kTinted, kBlend>(row[x], source, copy);
          } else {
            sampled[x - begin] = source;
          }
          continue;
        }
      }
      if (u < left || u >= right || v < top || v >= bottom) {
        if constexpr (kBlend != Blend::Replace) sampled[x - begin] = 0;
        continue;
      }
      uint32_t source = 0;
      if constexpr (kSmooth) {
        const int64_t su = u - kOne / 2;
        const int64_t sv = v - kOne / 2;
        const auto wx = static_cast<uint32_t>((su >> 8) & 0xFF);
        const auto wy = static_cast<uint32_t>((sv >> 8) & 0xFF);
        const auto ix = static_cast<int>(su >> kShift);
        const auto iy = static_cast<int>(sv >> kShift);
        const int x0 = std::clamp(ix, copy.from.left, last_x);
        const int x1 = std::clamp(ix + 1, copy.from.left, last_x);
        const uint32_t* upper =
            copy.source + static_cast<ptrdiff_t>(std::clamp(iy, copy.from.top, last_y)) * copy.source_pitch;
        const uint32_t* lower =
            copy.source +
            static_cast<ptrdiff_t>(std::clamp(iy + 1, copy.from.top, last_y)) * copy.source_pitch;
        source = fourWayAt(upper, lower, x0, x1, wx, wy);
      } else {
        source = copy.source[static_cast<ptrdiff_t>(v >> kShift) * copy.source_pitch + (u >> kShift)];
      }
      if constexpr (kBlend == Blend::Replace) {
        put<kTinted, kBlend>(row[x], source, copy);
      } else {
        sampled[x - begin] = source;
      }
    }
    if constexpr (kBlend != Blend::Replace) laySpan<kTinted, kBlend>(row + begin, sampled, end - begin, copy);
  }
}

// An upright copy, stretched: each column samples the same places on every row.
template <bool kTinted, Blend kBlend>
void stretch(Pixels target, const PixelBox& area, const Copy& copy) {
  const Mapping& m = copy.mapping;
  const int64_t u_origin = fixed(m.u0 + 0.5 * m.du_dx);
  const int64_t v_origin = fixed(m.v0 + 0.5 * m.dv_dy);
  const int64_t du_dx = fixed(m.du_dx);
  const int64_t dv_dy = fixed(m.dv_dy);
  const int last_x = copy.from.right - 1;
  const int last_y = copy.from.bottom - 1;
  thread_local std::vector<Column> columns;
  thread_local std::vector<uint16_t> wx;
  columns.clear();
  wx.clear();
  for (int x = area.left; x < area.right; ++x) {
    const int64_t u = u_origin + x * du_dx;
    if (u < copy.from.left * kOne || u >= copy.from.right * kOne) continue;
    const int64_t su = u - kOne / 2;
    const auto ix = static_cast<int>(su >> kShift);
    columns.push_back(
        {x, std::clamp(ix, copy.from.left, last_x), std::clamp(ix + 1, copy.from.left, last_x)});
    wx.push_back(static_cast<uint16_t>((su >> 8) & 0xFF));
  }
  if (columns.empty()) return;
  const auto count = static_cast<int>(columns.size());
  wx.resize(columns.size() + 8);
  thread_local std::vector<uint32_t> sampled;
  sampled.resize(columns.size());
  for (int y = area.top; y < area.bottom; ++y) {
    const int64_t v = v_origin + y * dv_dy;
    if (v < copy.from.top * kOne || v >= copy.from.bottom * kOne) continue;
    const int64_t sv = v - kOne / 2;
    const auto iy = static_cast<int>(sv >> kShift);
    const auto wy = static_cast<uint32_t>((sv >> 8) & 0xFF);
    const uint32_t* upper =
        copy.source + static_cast<ptrdiff_t>(std::clamp(iy, copy.from.top, last_y)) * copy.source_pitch;
    const uint32_t* lower =
        copy.source + static_cast<ptrdiff_t>(std::clamp(iy + 1, copy.from.top, last_y)) * copy.source_pitch;
    uint32_t* row = target.words + static_cast<ptrdiff_t>(y) * target.pitch;
    // The columns are side by side, so the row is sampled first and then laid in one go.
    sampleRow(upper, lower, columns.data(), wx.data(), count, wy, sampled.data());
    if constexpr (kBlend == Blend::Replace) {
      for (int at = 0; at < count; ++at) put<kTinted, kBlend>(row[columns[at].x], sampled[at], copy);
    } else {
      laySpan<kTinted, kBlend>(row + columns.front().x, sampled.data(), count, copy);
    }
  }
}

template <bool kSmooth, bool kTinted>
void blitTinted(Pixels target, const PixelBox& area, const Copy& copy) {
  const Mapping& m = copy.mapping;
  if (kSmooth && m.du_dy == 0 && m.dv_dx == 0) {
    switch (copy.blend) {
      case Blend::Replace: return stretch<kTinted, Blend::Replace>(target, area, copy);
      case Blend::Blend: return stretch<kTinted, Blend::Blend>(target, area, copy);
      case Blend::Add: return stretch<kTinted, Blend::Add>(target, area, copy);
    }
  }
  switch (copy.blend) {
    case Blend::Replace: return blitAs<kSmooth, kTinted, Blend::Replace>(target, area, copy);
    case Blend::Blend: return blitAs<kSmooth, kTinted, Blend::Blend>(target, area, copy);
    case Blend::Add: return blitAs<kSmooth, kTinted, Blend::Add>(target, area, copy);
  }
}

template <bool kSmooth>
void blitSmooth(Pixels target, const PixelBox& area, const Copy& copy) {
  if (copy.color != kWhite || copy.alpha != 255) return blitTinted<kSmooth, true>(target, area, copy);
  blitTinted<kSmooth, false>(target, area, copy);
}

// Lays a row of a moved copy.
template <bool kTinted, Blend kBlend>
void layRow(uint32_t* row, const uint32_t* from, int begin, int end, const Copy& copy) {
  if constexpr (kBlend == Blend::Replace) {
    for (int x = begin; x < end; ++x) put<kTinted, kBlend>(row[x], from[x], copy);
  } else {
    laySpan<kTinted, kBlend>(row + begin, from + begin, end - begin, copy);
  }
}

// A copy that is only moved, by whole pixels.
template <bool kTinted, Blend kBlend>
void shift(Pixels target, const PixelBox& area, const Copy& copy, int dx, int dy) {
  for (int y = area.top; y < area.bottom; ++y) {
    uint32_t* row = target.words + static_cast<ptrdiff_t>(y) * target.pitch;
    const uint32_t* from = copy.source + static_cast<ptrdiff_t>(y + dy) * copy.source_pitch + dx;
    if constexpr (kBlend == Blend::Replace && !kTinted) {
      std::copy(from + area.left, from + area.right, row + area.left);
      continue;
    }
    // Transparent pixels are passed over, and opaque ones copied.
    if (copy.runs && kBlend == Blend::Blend) {
      const auto& runs = copy.runs->runs;
      const size_t row_of_runs = static_cast<size_t>(y + dy);
      for (size_t at = copy.runs->rows[row_of_runs]; at < copy.runs->rows[row_of_runs + 1]; ++at) {
        const Runs::Run& run = runs[at];
        const int begin = std::max(area.left, run.begin - dx);
        const int end = std::min(area.right, run.end - dx);
        if (begin >= end) continue;
        if (run.opaque && !kTinted) {
          std::copy(from + begin, from + end, row + begin);
        } else {
          layRow<kTinted, kBlend>(row, from, begin, end, copy);
        }
      }
      continue;
    }
    layRow<kTinted, kBlend>(row, from, area.left, area.right, copy);
  }
}

template <bool kTinted>
void shiftTinted(Pixels target, const PixelBox& area, const Copy& copy, int dx, int dy) {
  switch (copy.blend) {
    case Blend::Replace: return shift<kTinted, Blend::Replace>(target, area, copy, dx, dy);
    case Blend::Blend: return shift<kTinted, Blend::Blend>(target, area, copy, dx, dy);
    case Blend::Add: return shift<kTinted, Blend::Add>(target, area, copy, dx, dy);
  }
}

}  // namespace

void blit(Pixels target, const PixelBox& area, const Copy& copy) {
  const Mapping& m = copy.mapping;
  if (!copy.smooth && m.du_dx == 1 && m.dv_dy == 1 && m.du_dy == 0 && m.dv_dx == 0 &&
      m.u0 == std::floor(m.u0) && m.v0 == std::floor(m.v0)) {
    const auto dx = static_cast<int>(m.u0);
    const auto dy = static_cast<int>(m.v0);
    // Only what the source holds.
    const PixelBox inside{std::max(area.left, copy.from.left - dx), std::max(area.top, copy.from.top - dy),
                          std::min(area.right, copy.from.right - dx),
                          std::min(area.bottom, copy.from.bottom - dy)};
    if (inside.empty()) return;
    if (copy.color != kWhite || copy.alpha != 255) return shiftTinted<true>(target, inside, copy, dx, dy);
    return shiftTinted<false>(target, inside, copy, dx, dy);
  }
  const bool tinted = copy.color != kWhite || copy.alpha != 255;
  const double stretch = std::abs(m.du_dx * m.dv_dy - m.du_dy * m.dv_dx);
  if (tinted && stretch < 1) {
    // A copy that is larger than its source costs less tinted beforehand.
    const int width = copy.from.right - copy.from.left;
    const int height = copy.from.bottom - copy.from.top;
    thread_local std::vector<uint32_t> source;
    source.resize(static_cast<size_t>(width) * height);
    // Only what the area can sample is tinted: the box around the places of its corners, and a pixel more.
    double u_low = 1e9, u_high = -1e9, v_low = 1e9, v_high = -1e9;
    for (const int y : {area.top, area.bottom}) {
      for (const int x : {area.left, area.right}) {
        const double u = m.u0 + x * static_cast<double>(m.du_dx) + y * static_cast<double>(m.du_dy);
        const double v = m.v0 + x * static_cast<double>(m.dv_dx) + y * static_cast<double>(m.dv_dy);
        u_low = std::min(u_low, u);
        u_high = std::max(u_high, u);
        v_low = std::min(v_low, v);
        v_high = std::max(v_high, v);
      }
    }
    const auto within = [](double value, int low, int high) {
      return static_cast<int>(std::clamp(value, static_cast<double>(low), static_cast<double>(high)));
    };
    const int x_begin = within(std::floor(u_low) - 2 - copy.from.left, 0, width);
    const int x_end = within(std::ceil(u_high) + 2 - copy.from.left, 0, width);
    const int y_begin = within(std::floor(v_low) - 2 - copy.from.top, 0, height);
    const int y_end = within(std::ceil(v_high) + 2 - copy.from.top, 0, height);
    for (int y = y_begin; y < y_end; ++y) {
      const uint32_t* row = copy.source + static_cast<ptrdiff_t>(copy.from.top + y) * copy.source_pitch;
      tintRow(row + copy.from.left + x_begin, source.data() + static_cast<size_t>(y) * width + x_begin,
              x_end - x_begin, copy.color, copy.alpha);
    }
    Copy plain = copy;
    plain.source = source.data();
    plain.source_pitch = width;
    plain.from = {0, 0, width, height};
    plain.mapping.u0 -= static_cast<float>(copy.from.left);
    plain.mapping.v0 -= static_cast<float>(copy.from.top);
    plain.color = kWhite;
    plain.alpha = 255;
    plain.runs = nullptr;
    return copy.smooth ? blitSmooth<true>(target, area, plain) : blitSmooth<false>(target, area, plain);
  }
  if (copy.smooth) return blitSmooth<true>(target, area, copy);
  blitSmooth<false>(target, area, copy);
}

void useVectors(bool on) { vectors = on; }

void fill(Pixels target, const PixelBox& area, Color color, uint8_t alpha) {
  const uint32_t source = 0xFF000000U | uint32_t{color.r} << 16 | uint32_t{color.g} << 8 | color.b;
  for (int y = area.top; y < area.bottom; ++y) {
    uint32_t* row = target.words + static_cast<ptrdiff_t>(y) * target.pitch;
    if (alpha == 255) {
      std::fill(row + area.left, row + area.right, source);
    } else {
      for (int x = area.left; x < area.right; ++x) row[x] = laid(row[x], source, alpha, Blend::Blend);
    }
  }
}

Runs::Runs(const uint32_t* words, int pitch, int width, int height) {
  // Counted first, so that each list is made at its size and leaves no smaller ones freed behind.
  const auto each = [&](const auto& run) {
    for (int y = 0; y < height; ++y) {
      const uint32_t* row = words + static_cast<ptrdiff_t>(y) * pitch;
      for (int x = 0; x < width;) {
        const uint32_t alpha = row[x] >> 24;
        int end = x + 1;
        if (alpha == 0) {
          while (end < width && row[end] >> 24 == 0) ++end;
        } else {
          const bool opaque = alpha == 255;
          while (end < width && row[end] >> 24 != 0 && (row[end] >> 24 == 255) == opaque) ++end;
          run(y, Run{x, end, opaque});
        }
        x = end;
      }
    }
  };
  size_t count = 0;
  each([&](int /*y*/, const Run& /*run*/) { ++count; });
  runs.reserve(count);
  rows.reserve(static_cast<size_t>(height) + 1);
  each([&](int y, const Run& run) {
    while (rows.size() <= static_cast<size_t>(y)) rows.push_back(runs.size());
    runs.push_back(run);
  });
  while (rows.size() <= static_cast<size_t>(height)) rows.push_back(runs.size());
}

}  // namespace engine::sdl

#include "engine/sdl/blit.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#include <immintrin.h>
#include <tmmintrin.h>
#endif

namespace engine::sdl {
namespace {

bool vectors = true;
bool wide_vectors = true;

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

#if defined(__SSE2__)
// Each 16-bit lane times the tint's lane, over 255, as `over255` rounds it.
inline __m128i tintedLanes(__m128i lanes, __m128i tint) {
  const __m128i product = _mm_mullo_epi16(lanes, tint);
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(product, _mm_set1_epi16(1)), _mm_srli_epi16(product, 8)),
                        8);
}

// Two pixels' lanes laid on the target's, each by its own alpha, as `laid` lays them; added, the target's is
// left to be added to.
template <Blend kBlend>
inline __m128i laidLanes(__m128i sample, __m128i pixel) {
  const __m128i a =
      _mm_shufflehi_epi16(_mm_shufflelo_epi16(sample, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
  const __m128i weight = _mm_add_epi16(a, _mm_srli_epi16(a, 7));
  if constexpr (kBlend == Blend::Add) {
    return _mm_srli_epi16(_mm_mullo_epi16(sample, weight), 8);
  } else {
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(256), weight);
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(sample, weight), _mm_mullo_epi16(pixel, keep)), 8);
  }
}
#endif

// Each source pixel tinted: its opacity by the tint's alpha, and each colour by the tint's.
void tintRow(const uint32_t* from, uint32_t* to, int count, Color color, uint8_t alpha) {
  int x = 0;
#if defined(__SSE2__)
  if (vectors) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i tint = _mm_setr_epi16(color.b, color.g, color.r, alpha, color.b, color.g, color.r, alpha);
    const auto tinted = [&](__m128i lanes) { return tintedLanes(lanes, tint); };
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
    // A column samples one pixel twice only at an edge of the source, and so only at the ends.
    for (; at < count && columns[at].x1 != columns[at].x0 + 1; ++at) {
      const Column& column = columns[at];
      to[at] = fourWay(upper[column.x0], upper[column.x1], lower[column.x0], lower[column.x1], wx[at], wy);
    }
    int inner_end = count;
    while (inner_end > at && columns[inner_end - 1].x1 != columns[inner_end - 1].x0 + 1) --inner_end;
    const auto adjacent = [&](int which) {
      const Column& column = columns[which];
      const __m128i w = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(weights.data() + which));
      const __m128i doubled = _mm_unpacklo_epi16(w, w);
      const __m128i top =
          _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(upper + column.x0)), zero);
      const __m128i bottom =
          _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(lower + column.x0)), zero);
      return _mm_add_epi16(_mm_mullo_epi16(top, _mm_unpacklo_epi32(doubled, doubled)),
                           _mm_mullo_epi16(bottom, _mm_unpackhi_epi32(doubled, doubled)));
    };
    for (; at + 2 <= inner_end; at += 2) {
      const __m128i first = adjacent(at);
      const __m128i second = adjacent(at + 1);
      const __m128i both = _mm_srli_epi16(
          _mm_add_epi16(_mm_unpacklo_epi64(first, second), _mm_unpackhi_epi64(first, second)), 8);
      _mm_storel_epi64(reinterpret_cast<__m128i*>(to + at), _mm_packus_epi16(both, both));
    }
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

// Two pixels weighted by their distance from a point, `w` of 256 to the second, rounded to the nearest.
inline uint32_t twoWay(uint32_t p0, uint32_t p1, uint32_t w) {
  constexpr uint32_t kLanes = 0xFF00FF;
  constexpr uint32_t kHalf = 0x800080;
  const uint32_t keep = 256 - w;
  const uint32_t rb = (((p0 & kLanes) * keep + (p1 & kLanes) * w + kHalf) >> 8) & kLanes;
  const uint32_t ag = ((p0 >> 8 & kLanes) * keep + (p1 >> 8 & kLanes) * w + kHalf) & kLanes << 8;
  return rb | ag;
}

// Each colour of a pixel times its opacity, as `laid` adds it; the opacity is dropped.
inline uint32_t premultiplied(uint32_t pixel) {
  const uint32_t a = pixel >> 24;
  const uint32_t weight = a + (a >> 7);
  return (((pixel & 0xFF00FF) * weight >> 8) & 0xFF00FF) | (((pixel & 0xFF00) * weight >> 8) & 0xFF00);
}

// Each pixel of a row `premultiplied`, over [begin, end).
void premultiplyRow(const uint32_t* from, uint32_t* to, int begin, int end) {
  int at = begin;
#if defined(__SSE2__)
  if (vectors) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i colours = _mm_set1_epi32(0xFFFFFF);
    const auto times = [](__m128i lanes) {
      const __m128i a =
          _mm_shufflehi_epi16(_mm_shufflelo_epi16(lanes, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
      return _mm_srli_epi16(_mm_mullo_epi16(lanes, _mm_add_epi16(a, _mm_srli_epi16(a, 7))), 8);
    };
    for (; at + 4 <= end; at += 4) {
      const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to + at),
                       _mm_and_si128(_mm_packus_epi16(times(_mm_unpacklo_epi8(pixels, zero)),
                                                      times(_mm_unpackhi_epi8(pixels, zero))),
                                     colours));
    }
  }
#endif
  for (; at < end; ++at) to[at] = premultiplied(from[at]);
}

// Samples one source row of an upright stretched copy at the columns [begin, end), as `twoWay` does, each
// column's weights spread over the lanes of its two pixels in `spread`. If `kClear`, a column between two
// transparent pixels is transparent black, so that it is the same whether it was sampled or passed over as
// lying where the row is transparent.
template <bool kClear>
void sampleColumns(const uint32_t* row, const Column* columns, const uint16_t* wx, const uint64_t* spread,
                   int begin, int end, uint32_t* to) {
  const auto single = [&](int at) {
    const uint32_t left = row[columns[at].x0];
    const uint32_t right = row[columns[at].x1];
    to[at] = kClear && ((left | right) >> 24) == 0 ? 0 : twoWay(left, right, wx[at]);
  };
  int at = begin;
#if defined(__SSE2__)
  if (vectors) {
    // A column samples one pixel twice only at an edge of the source, and so only at the ends.
    while (at < end && columns[at].x1 != columns[at].x0 + 1) single(at++);
    int inner_end = end;
    while (inner_end > at && columns[inner_end - 1].x1 != columns[inner_end - 1].x0 + 1) --inner_end;
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(128);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000U));
    // A column's two pixels, side by side.
    const auto pair = [&](int which) {
      return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + columns[which].x0));
    };
    // Each over four lanes, times their weights.
    const auto weighted = [&](__m128i pixels, int which) {
      return _mm_mullo_epi16(_mm_unpacklo_epi8(pixels, zero),
                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(spread + 2 * which)));
    };
    for (; at + 2 <= inner_end; at += 2) {
      const __m128i one = pair(at);
      const __m128i other = pair(at + 1);
      const __m128i first = weighted(one, at);
      const __m128i second = weighted(other, at + 1);
      const __m128i sum = _mm_add_epi16(
          _mm_add_epi16(_mm_unpacklo_epi64(first, second), _mm_unpackhi_epi64(first, second)), half);
      const __m128i both = _mm_srli_epi16(sum, 8);
      __m128i two = _mm_packus_epi16(both, both);
      if constexpr (kClear) {
        // The four pixels' transparency, and then each column's: that of its left and its right pixel.
        const __m128i clear = _mm_cmpeq_epi32(_mm_and_si128(_mm_unpacklo_epi64(one, other), opaque), zero);
        two = _mm_andnot_si128(_mm_and_si128(_mm_shuffle_epi32(clear, _MM_SHUFFLE(2, 0, 2, 0)),
                                             _mm_shuffle_epi32(clear, _MM_SHUFFLE(3, 1, 3, 1))),
                               two);
      }
      _mm_storel_epi64(reinterpret_cast<__m128i*>(to + at), two);
    }
  }
#endif
  for (; at < end; ++at) single(at);
}

// Two sampled rows weighted as one, `wy` of 256 to the lower, as `twoWay` does, over [begin, end).
void blendRows(const uint32_t* upper, const uint32_t* lower, int begin, int end, uint32_t wy, uint32_t* to) {
  int at = begin;
#if defined(__SSE2__)
  if (vectors) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(128);
    const __m128i below = _mm_set1_epi16(static_cast<int16_t>(wy));
    const __m128i above = _mm_set1_epi16(static_cast<int16_t>(256 - wy));
    const auto weighted = [&](__m128i top, __m128i bottom) {
      return _mm_srli_epi16(
          _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(top, above), _mm_mullo_epi16(bottom, below)), half), 8);
    };
    for (; at + 4 <= end; at += 4) {
      const __m128i top = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + at));
      const __m128i bottom = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + at));
      _mm_storeu_si128(
          reinterpret_cast<__m128i*>(to + at),
          _mm_packus_epi16(weighted(_mm_unpacklo_epi8(top, zero), _mm_unpacklo_epi8(bottom, zero)),
                           weighted(_mm_unpackhi_epi8(top, zero), _mm_unpackhi_epi8(bottom, zero))));
    }
  }
#endif
  for (; at < end; ++at) to[at] = twoWay(upper[at], lower[at], wy);
}

// Adds a premultiplied row to the target's over [begin, end), or two weighted as one, `wy` of 256 to the
// lower, as `twoWay` does.
#if defined(__SSE2__)
// `addRows` eight pixels at a time, where the processor has wider vectors (AVX2); up to where fewer than
// eight are left, which it returns.
[[gnu::target("avx2")]] int addRowsWide(uint32_t* row, const uint32_t* upper, const uint32_t* lower,
                                        int begin, int end, uint32_t wy) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i half = _mm256_set1_epi16(128);
  const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000U));
  const __m256i below = _mm256_set1_epi16(static_cast<int16_t>(wy));
  const __m256i above = _mm256_set1_epi16(static_cast<int16_t>(256 - wy));
  int at = begin;
  for (; at + 8 <= end; at += 8) {
    const __m256i top = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(upper + at));
    const __m256i bottom = lower ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lower + at)) : zero;
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_or_si256(top, bottom), zero)) == -1) continue;
    auto* to = reinterpret_cast<__m256i*>(row + at);
    const __m256i added =
        lower ? _mm256_packus_epi16(
                    _mm256_srli_epi16(
                        _mm256_add_epi16(
                            _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(top, zero), above),
                                             _mm256_mullo_epi16(_mm256_unpacklo_epi8(bottom, zero), below)),
                            half),
                        8),
                    _mm256_srli_epi16(
                        _mm256_add_epi16(
                            _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(top, zero), above),
                                             _mm256_mullo_epi16(_mm256_unpackhi_epi8(bottom, zero), below)),
                            half),
                        8))
              : top;
    _mm256_storeu_si256(to, _mm256_or_si256(_mm256_adds_epu8(_mm256_loadu_si256(to), added), opaque));
  }
  return at;
}
#endif

void addRows(uint32_t* row, const uint32_t* upper, const uint32_t* lower, int begin, int end, uint32_t wy) {
  int at = begin;
#if defined(__SSE2__)
  static const bool wide = __builtin_cpu_supports("avx2");
  if (vectors && wide_vectors && wide) at = addRowsWide(row, upper, lower, begin, end, wy);
  if (vectors) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(128);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000U));
    const __m128i below = _mm_set1_epi16(static_cast<int16_t>(wy));
    const __m128i above = _mm_set1_epi16(static_cast<int16_t>(256 - wy));
    const auto weighted = [&](__m128i top, __m128i bottom) {
      return _mm_srli_epi16(
          _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(top, above), _mm_mullo_epi16(bottom, below)), half), 8);
    };
    for (; at + 4 <= end; at += 4) {
      const __m128i top = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + at));
      const __m128i bottom = lower ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + at)) : zero;
      // Four black pixels add nothing.
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_or_si128(top, bottom), zero)) == 0xFFFF) continue;
      __m128i* to = reinterpret_cast<__m128i*>(row + at);
      const __m128i added =
          lower ? _mm_packus_epi16(weighted(_mm_unpacklo_epi8(top, zero), _mm_unpacklo_epi8(bottom, zero)),
                                   weighted(_mm_unpackhi_epi8(top, zero), _mm_unpackhi_epi8(bottom, zero)))
                : top;
      _mm_storeu_si128(to, _mm_or_si128(_mm_adds_epu8(_mm_loadu_si128(to), added), opaque));
    }
  }
#endif
  for (; at < end; ++at) {
    const uint32_t added = lower ? twoWay(upper[at], lower[at], wy) : upper[at];
    const uint32_t pixel = row[at];
    const uint32_t r = std::min<uint32_t>(0xFF0000, (pixel & 0xFF0000) + (added & 0xFF0000));
    const uint32_t g = std::min<uint32_t>(0xFF00, (pixel & 0xFF00) + (added & 0xFF00));
    const uint32_t b = std::min<uint32_t>(0xFF, (pixel & 0xFF) + (added & 0xFF));
    row[at] = 0xFF000000 | r | g | b;
  }
}

#if defined(__SSE2__)
// `layConstant` of a partly opaque pixel laid over the target's, eight at a time, where the processor has
// wider vectors (AVX2): `given` is its lanes times their weight, `keep` what is kept of the target's. Up to
// where fewer than eight are left, which it returns.
[[gnu::target("avx2")]] int layConstantWide(uint32_t* row, int begin, int end, __m128i given, __m128i keep) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000U));
  const __m256i given_wide = _mm256_broadcastsi128_si256(given);
  const __m256i keep_wide = _mm256_broadcastsi128_si256(keep);
  int at = begin;
  for (; at + 8 <= end; at += 8) {
    auto* to = reinterpret_cast<__m256i*>(row + at);
    const __m256i target = _mm256_loadu_si256(to);
    const __m256i low = _mm256_srli_epi16(
        _mm256_add_epi16(given_wide, _mm256_mullo_epi16(_mm256_unpacklo_epi8(target, zero), keep_wide)), 8);
    const __m256i high = _mm256_srli_epi16(
        _mm256_add_epi16(given_wide, _mm256_mullo_epi16(_mm256_unpackhi_epi8(target, zero), keep_wide)), 8);
    _mm256_storeu_si256(to, _mm256_or_si256(_mm256_packus_epi16(low, high), opaque));
  }
  return at;
}
#endif

// Lays one pixel, untinted, on each of the target's over [begin, end), as `put` does; or adds it
// premultiplied.
template <Blend kBlend, bool kPremultiplied>
void layConstant(uint32_t* row, int begin, int end, uint32_t source, const Copy& copy) {
  const uint32_t a = source >> 24;
  if constexpr (kPremultiplied) {
    if (source == 0) return;
  } else if constexpr (kBlend == Blend::Replace) {
    std::fill(row + begin, row + end, source);
    return;
  } else {
    if (a == 0) return;
    if (kBlend == Blend::Blend && a == 255) {
      std::fill(row + begin, row + end, source);
      return;
    }
  }
  int at = begin;
#if defined(__SSE2__)
  if (vectors) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000U));
    const __m128i pixel = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(source)), zero);
    const auto weight = static_cast<int16_t>(a + (a >> 7));
    // What the source gives each lane, and what is kept of the target's.
    const __m128i given =
        kPremultiplied ? _mm_packus_epi16(pixel, pixel)
        : kBlend == Blend::Add
            ? _mm_packus_epi16(_mm_srli_epi16(_mm_mullo_epi16(pixel, _mm_set1_epi16(weight)), 8), zero)
            : _mm_mullo_epi16(pixel, _mm_set1_epi16(weight));
    const __m128i added = _mm_unpacklo_epi64(given, given);
    const __m128i keep = _mm_set1_epi16(static_cast<int16_t>(256 - weight));
    if constexpr (!kPremultiplied && kBlend == Blend::Blend) {
      static const bool wide = __builtin_cpu_supports("avx2");
      if (wide_vectors && wide) at = layConstantWide(row, begin, end, added, keep);
    }
    for (; at + 4 <= end; at += 4) {
      __m128i* to = reinterpret_cast<__m128i*>(row + at);
      const __m128i target = _mm_loadu_si128(to);
      __m128i laid_now;
      if constexpr (kPremultiplied || kBlend == Blend::Add) {
        laid_now = _mm_adds_epu8(target, added);
      } else {
        const auto lay = [&](__m128i lanes) {
          return _mm_srli_epi16(_mm_add_epi16(given, _mm_mullo_epi16(lanes, keep)), 8);
        };
        laid_now =
            _mm_packus_epi16(lay(_mm_unpacklo_epi8(target, zero)), lay(_mm_unpackhi_epi8(target, zero)));
      }
      _mm_storeu_si128(to, _mm_or_si128(laid_now, opaque));
    }
  }
#endif
  for (; at < end; ++at) {
    if constexpr (kPremultiplied) {
      const uint32_t pixel = row[at];
      const uint32_t r = std::min<uint32_t>(0xFF0000, (pixel & 0xFF0000) + (source & 0xFF0000));
      const uint32_t g = std::min<uint32_t>(0xFF00, (pixel & 0xFF00) + (source & 0xFF00));
      const uint32_t b = std::min<uint32_t>(0xFF, (pixel & 0xFF) + (source & 0xFF));
      row[at] = 0xFF000000 | r | g | b;
    } else {
      put<false, kBlend>(row[at], source, copy);
    }
  }
}

// Lays two sampled rows weighted as one, untinted, on the target's row over [begin, end): the pixels of
// `blendRows` laid by `put`.
#if defined(__SSE2__)
// Each 16-bit lane times the tint's lane, over 255, as `tintedLanes` rounds it.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i tintedLanesWide(__m256i lanes, __m256i tint) {
  const __m256i product = _mm256_mullo_epi16(lanes, tint);
  return _mm256_srli_epi16(
      _mm256_add_epi16(_mm256_add_epi16(product, _mm256_set1_epi16(1)), _mm256_srli_epi16(product, 8)), 8);
}

// Four pixels' lanes laid on the target's as `laidLanes` lays them.
template <Blend kBlend>
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i laidLanesWide(__m256i sample, __m256i pixel) {
  const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(sample, _MM_SHUFFLE(3, 3, 3, 3)),
                                           _MM_SHUFFLE(3, 3, 3, 3));
  const __m256i weight = _mm256_add_epi16(a, _mm256_srli_epi16(a, 7));
  if constexpr (kBlend == Blend::Add) {
    return _mm256_srli_epi16(_mm256_mullo_epi16(sample, weight), 8);
  } else {
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(sample, weight),
                         _mm256_mullo_epi16(pixel, _mm256_sub_epi16(_mm256_set1_epi16(256), weight))),
        8);
  }
}

// Four pixels' lanes of two rows weighted as one, `wy` of 256 to the lower, and laid on the target's.
template <Blend kBlend>
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i rowsLaidWide(__m256i top, __m256i bottom,
                                                                        __m256i pixel, __m256i above,
                                                                        __m256i below) {
  const __m256i source = _mm256_srli_epi16(
      _mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(top, above), _mm256_mullo_epi16(bottom, below)),
                       _mm256_set1_epi16(128)),
      8);
  return laidLanesWide<kBlend>(source, pixel);
}

// `layRows` eight pixels at a time, where the processor has wider vectors (AVX2); up to where fewer than
// eight are left, which it returns.
template <Blend kBlend>
[[gnu::target("avx2")]] int layRowsWide(uint32_t* row, const uint32_t* upper, const uint32_t* lower,
                                        int begin, int end, uint32_t wy) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000U));
  const __m256i below = _mm256_set1_epi16(static_cast<int16_t>(wy));
  const __m256i above = _mm256_set1_epi16(static_cast<int16_t>(256 - wy));
  int at = begin;
  for (; at + 8 <= end; at += 8) {
    const __m256i top = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(upper + at));
    const __m256i bottom = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lower + at));
    // Where both rows are transparent, the eight lay nothing.
    if (_mm256_movemask_epi8(
            _mm256_cmpeq_epi32(_mm256_and_si256(_mm256_or_si256(top, bottom), opaque), zero)) == -1)
      continue;
    auto* to = reinterpret_cast<__m256i*>(row + at);
    const __m256i pixel = _mm256_loadu_si256(to);
    const __m256i low =
        rowsLaidWide<kBlend>(_mm256_unpacklo_epi8(top, zero), _mm256_unpacklo_epi8(bottom, zero),
                             _mm256_unpacklo_epi8(pixel, zero), above, below);
    const __m256i high =
        rowsLaidWide<kBlend>(_mm256_unpackhi_epi8(top, zero), _mm256_unpackhi_epi8(bottom, zero),
                             _mm256_unpackhi_epi8(pixel, zero), above, below);
    __m256i laid_now = _mm256_packus_epi16(low, high);
    if constexpr (kBlend == Blend::Add) laid_now = _mm256_adds_epu8(pixel, laid_now);
    _mm256_storeu_si256(to, _mm256_or_si256(laid_now, opaque));
  }
  return at;
}
#endif

template <Blend kBlend>
void layRows(uint32_t* row, const uint32_t* upper, const uint32_t* lower, int begin, int end, uint32_t wy,
             const Copy& copy) {
  static_assert(kBlend != Blend::Replace);
  int at = begin;
#if defined(__SSE2__)
  static const bool wide = __builtin_cpu_supports("avx2");
  if (vectors && wide_vectors && wide) at = layRowsWide<kBlend>(row, upper, lower, begin, end, wy);
  if (vectors) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(128);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000U));
    const __m128i below = _mm_set1_epi16(static_cast<int16_t>(wy));
    const __m128i above = _mm_set1_epi16(static_cast<int16_t>(256 - wy));
    const auto lay = [&](__m128i top, __m128i bottom, __m128i pixel) {
      const __m128i source = _mm_srli_epi16(
          _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(top, above), _mm_mullo_epi16(bottom, below)), half), 8);
      return laidLanes<kBlend>(source, pixel);
    };
    for (; at + 4 <= end; at += 4) {
      const __m128i top = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + at));
      const __m128i bottom = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + at));
      // Where both rows are transparent, the four lay nothing.
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(_mm_or_si128(top, bottom), opaque), zero)) ==
          0xFFFF)
        continue;
      __m128i* to = reinterpret_cast<__m128i*>(row + at);
      const __m128i pixel = _mm_loadu_si128(to);
      const __m128i low =
          lay(_mm_unpacklo_epi8(top, zero), _mm_unpacklo_epi8(bottom, zero), _mm_unpacklo_epi8(pixel, zero));
      const __m128i high =
          lay(_mm_unpackhi_epi8(top, zero), _mm_unpackhi_epi8(bottom, zero), _mm_unpackhi_epi8(pixel, zero));
      __m128i laid_now = _mm_packus_epi16(low, high);
      if constexpr (kBlend == Blend::Add) laid_now = _mm_adds_epu8(pixel, laid_now);
      _mm_storeu_si128(to, _mm_or_si128(laid_now, opaque));
    }
  }
#endif
  for (; at < end; ++at) put<false, kBlend>(row[at], twoWay(upper[at], lower[at], wy), copy);
}

// Lays a row of sampled pixels, tinted, on the target's: four at a time where the processor can, and
// always to the same pixels as `put`.
#if defined(__SSE2__)
// `laySpan` eight pixels at a time, where the processor has wider vectors (AVX2); up to where fewer than
// eight are left, which it returns.
template <bool kTinted, Blend kBlend>
[[gnu::target("avx2")]] int laySpanWide(uint32_t* row, const uint32_t* from, int count, const Copy& copy) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000U));
  const __m256i tint =
      _mm256_setr_epi16(copy.color.b, copy.color.g, copy.color.r, copy.alpha, copy.color.b, copy.color.g,
                        copy.color.r, copy.alpha, copy.color.b, copy.color.g, copy.color.r, copy.alpha,
                        copy.color.b, copy.color.g, copy.color.r, copy.alpha);
  int x = 0;
  for (; x + 8 <= count; x += 8) {
    const __m256i source = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + x));
    auto* at = reinterpret_cast<__m256i*>(row + x);
    // Eight transparent pixels lay nothing, tinted or not.
    const __m256i alpha = _mm256_and_si256(source, opaque);
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, zero)) == -1) continue;
    if constexpr (kBlend == Blend::Blend) {
      // Eight opaque ones are copied, tinted if the tint leaves them opaque.
      if ((!kTinted || copy.alpha == 255) && _mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, opaque)) == -1) {
        if constexpr (kTinted) {
          _mm256_storeu_si256(at,
                              _mm256_packus_epi16(tintedLanesWide(_mm256_unpacklo_epi8(source, zero), tint),
                                                  tintedLanesWide(_mm256_unpackhi_epi8(source, zero), tint)));
        } else {
          _mm256_storeu_si256(at, source);
        }
        continue;
      }
    }
    const __m256i pixel = _mm256_loadu_si256(at);
    __m256i low = _mm256_unpacklo_epi8(source, zero);
    __m256i high = _mm256_unpackhi_epi8(source, zero);
    if constexpr (kTinted) {
      low = tintedLanesWide(low, tint);
      high = tintedLanesWide(high, tint);
    }
    low = laidLanesWide<kBlend>(low, _mm256_unpacklo_epi8(pixel, zero));
    high = laidLanesWide<kBlend>(high, _mm256_unpackhi_epi8(pixel, zero));
    __m256i laid_now = _mm256_packus_epi16(low, high);
    if constexpr (kBlend == Blend::Add) laid_now = _mm256_adds_epu8(pixel, laid_now);
    _mm256_storeu_si256(at, _mm256_or_si256(laid_now, opaque));
  }
  return x;
}
#endif

template <bool kTinted, Blend kBlend>
void laySpan(uint32_t* row, const uint32_t* from, int count, const Copy& copy) {
  static_assert(kBlend != Blend::Replace);
  int x = 0;
#if defined(__SSE2__)
  static const bool wide = __builtin_cpu_supports("avx2");
  if (vectors && wide_vectors && wide) x = laySpanWide<kTinted, kBlend>(row, from, count, copy);
  if (vectors) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000U));
    // Lanes b, g, r, a of two pixels; the tint's alpha multiplies the opacity.
    const __m128i tint = _mm_setr_epi16(copy.color.b, copy.color.g, copy.color.r, copy.alpha, copy.color.b,
                                        copy.color.g, copy.color.r, copy.alpha);
    const auto tinted = [&](__m128i lanes) { return tintedLanes(lanes, tint); };
    const auto lay = [&](__m128i source, __m128i pixel) {
      if constexpr (kTinted) source = tinted(source);
      return laidLanes<kBlend>(source, pixel);
    };
    for (; x + 4 <= count; x += 4) {
      const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
      __m128i* at = reinterpret_cast<__m128i*>(row + x);
      // Four transparent pixels lay nothing, tinted or not.
      const __m128i alpha = _mm_and_si128(source, opaque);
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) continue;
      if constexpr (kBlend == Blend::Blend) {
        // Four opaque ones are copied, tinted if the tint leaves them opaque.
        if ((!kTinted || copy.alpha == 255) && _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, opaque)) == 0xFFFF) {
          if constexpr (kTinted) {
            _mm_storeu_si128(at, _mm_packus_epi16(tinted(_mm_unpacklo_epi8(source, zero)),
                                                  tinted(_mm_unpackhi_epi8(source, zero))));
          } else {
            _mm_storeu_si128(at, source);
          }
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

// Shrunk upright, each target row samples two source rows of its own. They are weighted as one first, as
// `twoWay` does, over the source columns that the row samples, and that row is then sampled at each column,
// as `twoWay` does, and laid: the pixel of a column between source pixels x and x + 1 is
// twoWay(twoWay(upper[x], lower[x], wy), twoWay(upper[x + 1], lower[x + 1], wy), wx). Between the two steps
// each pixel is kept in four lanes of 16 bits, b, g, r, a, as both weigh it.

// Each lane of a pixel, from its lowest byte.
inline void spreadLanes(uint32_t pixel, uint16_t* to) {
  for (int lane = 0; lane < 4; ++lane) to[lane] = static_cast<uint16_t>((pixel >> (8 * lane)) & 0xFF);
}

// Two rows of lanes weighted as one, `wy` of 256 to the lower, as `twoWay` weighs them: a lane of the upper
// times 256, and the difference times `wy`, which add up to what fits in 16 bits, and so are taken in them.
#if defined(__SSE2__)
inline __m128i weighedLanes(__m128i top, __m128i bottom, __m128i wy) {
  const __m128i sum = _mm_add_epi16(_mm_slli_epi16(top, 8), _mm_mullo_epi16(_mm_sub_epi16(bottom, top), wy));
  return _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(128)), 8);
}

// With wider vectors, the upper and the difference times `wy` over 256, rounded as it is rounded there: the
// difference times 128 fits in 16 bits, and times `wy` over 32768, rounded, is the same.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i weighedLanesWide(__m256i top, __m256i bottom,
                                                                            __m256i wy) {
  return _mm256_add_epi16(top, _mm256_mulhrs_epi16(_mm256_slli_epi16(_mm256_sub_epi16(bottom, top), 7), wy));
}

// `blendLanes` where the processor has wider vectors (AVX2), of four pixels or more.
[[gnu::target("avx2"), gnu::always_inline]] inline void blendLanesWide(const uint32_t* upper,
                                                                       const uint32_t* lower, int count,
                                                                       uint32_t wy, uint16_t* to) {
  const __m256i below = _mm256_set1_epi16(static_cast<int16_t>(wy));
  const auto* upper4 = reinterpret_cast<const __m128i*>(upper);
  const auto* lower4 = reinterpret_cast<const __m128i*>(lower);
  auto* to4 = reinterpret_cast<__m256i*>(to);
  // In fours, and the last four ending with the row.
  const int fours = (count - 1) / 4;
  if (lower) {
    for (int at = 0; at < fours; ++at) {
      _mm256_storeu_si256(to4 + at,
                          weighedLanesWide(_mm256_cvtepu8_epi16(_mm_loadu_si128(upper4 + at)),
                                           _mm256_cvtepu8_epi16(_mm_loadu_si128(lower4 + at)), below));
    }
    const int at = count - 4;
    _mm256_storeu_si256(
        reinterpret_cast<__m256i*>(to + 4 * at),
        weighedLanesWide(_mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + at))),
                         _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + at))),
                         below));
    return;
  }
  for (int at = 0; at < fours; ++at)
    _mm256_storeu_si256(to4 + at, _mm256_cvtepu8_epi16(_mm_loadu_si128(upper4 + at)));
  _mm256_storeu_si256(
      reinterpret_cast<__m256i*>(to + 4 * (count - 4)),
      _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + count - 4))));
}
#endif

// The `count` pixels of two source rows weighted as one, `wy` of 256 to the lower, into lanes; the upper
// row's own if there is no lower. Four at a time where the processor can (SSE2), the last four of them
// ending with the row.
void blendLanes(const uint32_t* upper, const uint32_t* lower, int count, uint32_t wy, uint16_t* to) {
#if defined(__SSE2__)
  if (vectors && count >= 4) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i below = _mm_set1_epi16(static_cast<int16_t>(wy));
    for (int at = 0;; at += 4) {
      at = std::min(at, count - 4);
      const __m128i top = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + at));
      __m128i low = _mm_unpacklo_epi8(top, zero);
      __m128i high = _mm_unpackhi_epi8(top, zero);
      if (lower) {
        const __m128i bottom = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + at));
        low = weighedLanes(low, _mm_unpacklo_epi8(bottom, zero), below);
        high = weighedLanes(high, _mm_unpackhi_epi8(bottom, zero), below);
      }
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 4 * at), low);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 4 * at + 8), high);
      if (at == count - 4) return;
    }
  }
#endif
  for (int at = 0; at < count; ++at)
    spreadLanes(lower ? twoWay(upper[at], lower[at], wy) : upper[at], to + 4 * at);
}

// The first pixel from `first` to `high` at which either of two rows is not transparent, or one past `high`.
[[gnu::always_inline]] inline int firstShown(const uint32_t* upper, const uint32_t* lower, int first,
                                             int high) {
#if defined(__SSE2__)
  if (vectors) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000U));
    for (; first + 4 <= high + 1; first += 4) {
      const __m128i either = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + first)),
                                          _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + first)));
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(either, opaque), zero)) != 0xFFFF) break;
    }
  }
#endif
  while (first <= high && ((upper[first] | lower[first]) >> 24) == 0) ++first;
  return first;
}

// The last pixel from `low` to `last` at which either of two rows is not transparent; one of them is.
[[gnu::always_inline]] inline int lastShown(const uint32_t* upper, const uint32_t* lower, int low, int last) {
#if defined(__SSE2__)
  if (vectors) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000U));
    for (; last - 3 >= low; last -= 4) {
      const __m128i either =
          _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + last - 3)),
                       _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + last - 3)));
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(either, opaque), zero)) != 0xFFFF) break;
    }
  }
#endif
  while (((upper[last] | lower[last]) >> 24) == 0) --last;
  return last;
}

// Where a shrunk upright copy samples a column: between the pixel of `lanes` whose lanes begin at `lane`
// and the next, `wx` of 256 to the second; and its weights over the eight lanes of the two, followed by
// those of the column four on, beside which wider vectors sample it.
struct Between {
  ptrdiff_t lane;
  uint32_t wx;
  alignas(32) uint16_t weights[16];
};

// The sample of a column, as `twoWay` weighs its two pixels.
inline uint32_t sampleBetween(const uint16_t* lanes, const Between& column) {
  const uint16_t* left = lanes + column.lane;
  const uint32_t keep = 256 - column.wx;
  uint32_t pixel = 0;
  for (int lane = 0; lane < 4; ++lane)
    pixel |= ((left[lane] * keep + left[lane + 4] * column.wx + 128) >> 8) << (8 * lane);
  return pixel;
}

#if defined(__SSE2__)
// Two columns' samples, in the lanes of a vector.
inline __m128i samplesBetween(const uint16_t* lanes, const Between& one, const Between& other) {
  const __m128i first = _mm_mullo_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes + one.lane)),
                                        _mm_load_si128(reinterpret_cast<const __m128i*>(one.weights)));
  const __m128i second =
      _mm_mullo_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes + other.lane)),
                      _mm_load_si128(reinterpret_cast<const __m128i*>(other.weights)));
  return _mm_srli_epi16(
      _mm_add_epi16(_mm_add_epi16(_mm_unpacklo_epi64(first, second), _mm_unpackhi_epi64(first, second)),
                    _mm_set1_epi16(128)),
      8);
}

// Two columns' pixels, the first in the low half and the second, four on, in the high, times their weights.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i weightedWide(const uint16_t* lanes,
                                                                        const Between& low,
                                                                        const Between& high) {
  const __m256i pixels = _mm256_inserti128_si256(
      _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes + low.lane))),
      _mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes + high.lane)), 1);
  return _mm256_mullo_epi16(pixels, _mm256_load_si256(reinterpret_cast<const __m256i*>(low.weights)));
}

// Eight pixels stored, or if `kPart` only those that `part` holds all ones for.
template <bool kPart>
[[gnu::target("avx2"), gnu::always_inline]] inline void storeEight(__m256i* to, __m256i pixels,
                                                                   __m256i part) {
  if constexpr (kPart) {
    _mm256_maskstore_epi32(reinterpret_cast<int*>(to), part, pixels);
  } else {
    _mm256_storeu_si256(to, pixels);
  }
}

// Eight columns from `column` sampled and laid on the eight pixels at `to`, as `layBetween` lays them; if
// `kPart`, only on those of the pixels that `part` holds all ones for.
template <bool kTinted, Blend kBlend, bool kPart = false>
[[gnu::target("avx2"), gnu::always_inline]] inline void layEightBetween(uint32_t* to, const uint16_t* lanes,
                                                                        const Between* column, __m256i tint,
                                                                        const Copy& copy,
                                                                        __m256i part = __m256i{}) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i half = _mm256_set1_epi16(128);
  const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000U));
  // Samples 0, 1, 4, 5 and 2, 3, 6, 7, as the target's pixels are unpacked.
  const __m256i w04 = weightedWide(lanes, column[0], column[4]);
  const __m256i w15 = weightedWide(lanes, column[1], column[5]);
  const __m256i w26 = weightedWide(lanes, column[2], column[6]);
  const __m256i w37 = weightedWide(lanes, column[3], column[7]);
  __m256i low = _mm256_srli_epi16(
      _mm256_add_epi16(_mm256_add_epi16(_mm256_unpacklo_epi64(w04, w15), _mm256_unpackhi_epi64(w04, w15)),
                       half),
      8);
  __m256i high = _mm256_srli_epi16(
      _mm256_add_epi16(_mm256_add_epi16(_mm256_unpacklo_epi64(w26, w37), _mm256_unpackhi_epi64(w26, w37)),
                       half),
      8);
  // Eight transparent samples lay nothing, tinted or not.
  const __m256i alpha = _mm256_and_si256(_mm256_packus_epi16(low, high), opaque);
  if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, zero)) == -1) return;
  if constexpr (kTinted) {
    low = tintedLanesWide(low, tint);
    high = tintedLanesWide(high, tint);
  }
  auto* at = reinterpret_cast<__m256i*>(to);
  if constexpr (kBlend == Blend::Blend) {
    // Eight opaque ones are copied, tinted if the tint leaves them opaque.
    if ((!kTinted || copy.alpha == 255) && _mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, opaque)) == -1) {
      storeEight<kPart>(at, _mm256_packus_epi16(low, high), part);
      return;
    }
  }
  const __m256i pixel =
      kPart ? _mm256_maskload_epi32(reinterpret_cast<const int*>(to), part) : _mm256_loadu_si256(at);
  __m256i laid_now = _mm256_packus_epi16(laidLanesWide<kBlend>(low, _mm256_unpacklo_epi8(pixel, zero)),
                                         laidLanesWide<kBlend>(high, _mm256_unpackhi_epi8(pixel, zero)));
  if constexpr (kBlend == Blend::Add) laid_now = _mm256_adds_epu8(pixel, laid_now);
  storeEight<kPart>(at, _mm256_or_si256(laid_now, opaque), part);
}

// `layBetween` eight columns at a time, where the processor has wider vectors (AVX2), the last few laid
// through a mask; `columns` go on for seven past `end`.
template <bool kTinted, Blend kBlend>
[[gnu::target("avx2"), gnu::always_inline]] inline void layBetweenWide(uint32_t* row, const uint16_t* lanes,
                                                                       const Between* columns, int begin,
                                                                       int end, const Copy& copy) {
  const __m256i tint =
      _mm256_setr_epi16(copy.color.b, copy.color.g, copy.color.r, copy.alpha, copy.color.b, copy.color.g,
                        copy.color.r, copy.alpha, copy.color.b, copy.color.g, copy.color.r, copy.alpha,
                        copy.color.b, copy.color.g, copy.color.r, copy.alpha);
  int at = begin;
  for (; at + 8 <= end; at += 8) layEightBetween<kTinted, kBlend>(row + at, lanes, columns + at, tint, copy);
  if (at < end) {
    const __m256i part =
        _mm256_cmpgt_epi32(_mm256_set1_epi32(end - at), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    layEightBetween<kTinted, kBlend, true>(row + at, lanes, columns + at, tint, copy, part);
  }
}

// Four columns from `column` sampled and laid on the four pixels at `to`, as `layBetween` lays them.
template <bool kTinted, Blend kBlend>
inline void layFourBetween(uint32_t* to, const uint16_t* lanes, const Between* column, __m128i tint,
                           const Copy& copy) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000U));
  __m128i low = samplesBetween(lanes, column[0], column[1]);
  __m128i high = samplesBetween(lanes, column[2], column[3]);
  // Four transparent samples lay nothing, tinted or not.
  const __m128i alpha = _mm_and_si128(_mm_packus_epi16(low, high), opaque);
  if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) return;
  if constexpr (kTinted) {
    low = tintedLanes(low, tint);
    high = tintedLanes(high, tint);
  }
  auto* at = reinterpret_cast<__m128i*>(to);
  if constexpr (kBlend == Blend::Blend) {
    // Four opaque ones are copied, tinted if the tint leaves them opaque.
    if ((!kTinted || copy.alpha == 255) && _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, opaque)) == 0xFFFF) {
      _mm_storeu_si128(at, _mm_packus_epi16(low, high));
      return;
    }
  }
  const __m128i pixel = _mm_loadu_si128(at);
  __m128i laid_now = _mm_packus_epi16(laidLanes<kBlend>(low, _mm_unpacklo_epi8(pixel, zero)),
                                      laidLanes<kBlend>(high, _mm_unpackhi_epi8(pixel, zero)));
  if constexpr (kBlend == Blend::Add) laid_now = _mm_adds_epu8(pixel, laid_now);
  _mm_storeu_si128(at, _mm_or_si128(laid_now, opaque));
}
#endif

// Samples the columns [begin, end) of a row of lanes and lays them, tinted, on the target's row, as `put`
// lays them: four at a time where the processor can (SSE2). `columns` go on for seven past `end`, each
// sampling inside the lanes.
template <bool kTinted, Blend kBlend>
void layBetween(uint32_t* row, const uint16_t* lanes, const Between* columns, int begin, int end,
                const Copy& copy) {
  static_assert(kBlend != Blend::Replace);
#if defined(__SSE2__)
  if (vectors) {
    const __m128i tint = _mm_setr_epi16(copy.color.b, copy.color.g, copy.color.r, copy.alpha, copy.color.b,
                                        copy.color.g, copy.color.r, copy.alpha);
    int at = begin;
    for (; at + 4 <= end; at += 4) layFourBetween<kTinted, kBlend>(row + at, lanes, columns + at, tint, copy);
    if (at < end) {
      uint32_t part[4] = {};
      std::copy(row + at, row + end, part);
      layFourBetween<kTinted, kBlend>(part, lanes, columns + at, tint, copy);
      std::copy(part, part + (end - at), row + at);
    }
    return;
  }
#endif
  for (int at = begin; at < end; ++at) put<kTinted, kBlend>(row[at], sampleBetween(lanes, columns[at]), copy);
}

// What the rows of a shrunk upright copy are laid from: the copy, its columns from the target's `left`, and
// the source columns from `low` to `high` that they sample, rising or falling; the columns' places in a
// row of `lanes` from source column `base`, and where they begin and end for each place a row shows from
// or to.
struct Shrinking {
  Pixels target;
  const Copy* copy;
  int top;
  int bottom;
  int64_t v_origin;
  int64_t dv_dy;
  int left;
  int low;
  int high;
  bool rising;
  int base;
  const Between* between;
  uint16_t* lanes;
  const int* starts;
  const int* stops;
};

// What a target row of a shrunk copy samples: source rows (`lower` none if the upper is weighed alone) and
// their columns [from, to], of which those inside the source are [inside_begin, inside_end); and the
// columns [begin, end) laid, where either row is not transparent.
struct ShrunkRow {
  uint32_t* row;
  const uint32_t* upper;
  const uint32_t* lower;
  uint32_t wy;
  int from;
  int to;
  int inside_begin;
  int inside_end;
  int begin;
  int end;
};

// Where target row `y` of a shrunk copy samples, if it lays anything.
[[gnu::always_inline]] inline bool shrunkRow(const Shrinking& s, int y, ShrunkRow& r) {
  const Copy& copy = *s.copy;
  const int64_t v = s.v_origin + y * s.dv_dy;
  if (v < copy.from.top * kOne || v >= copy.from.bottom * kOne) return false;
  const int64_t sv = v - kOne / 2;
  const auto iy = static_cast<int>(sv >> kShift);
  const int last_y = copy.from.bottom - 1;
  const int upper_row = std::clamp(iy, copy.from.top, last_y);
  const int lower_row = std::clamp(iy + 1, copy.from.top, last_y);
  const uint32_t* upper = copy.source + static_cast<ptrdiff_t>(upper_row) * copy.source_pitch;
  const uint32_t* lower = copy.source + static_cast<ptrdiff_t>(lower_row) * copy.source_pitch;
  const int low = s.low;
  const int high = s.high;
  const int first = ((upper[low] | lower[low]) >> 24) != 0 ? low : firstShown(upper, lower, low, high);
  if (first > high) return false;
  const int last = ((upper[high] | lower[high]) >> 24) != 0 ? high : lastShown(upper, lower, low, high);
  r.begin = s.starts[(s.rising ? first : last) - low];
  r.end = s.stops[(s.rising ? last : first) - low];
  if (r.begin >= r.end) return false;
  r.row = s.target.words + static_cast<ptrdiff_t>(y) * s.target.pitch + s.left;
  r.wy = static_cast<uint32_t>((sv >> 8) & 0xFF);
  r.upper = upper;
  r.lower = r.wy == 0 || upper_row == lower_row ? nullptr : lower;
  r.from = s.base + static_cast<int>(std::min(s.between[r.begin].lane, s.between[r.end - 1].lane) / 4);
  r.to = s.base + static_cast<int>(std::max(s.between[r.begin].lane, s.between[r.end - 1].lane) / 4) + 1;
  r.inside_begin = std::max(r.from, copy.from.left);
  r.inside_end = std::min(r.to, copy.from.right - 1) + 1;
  return true;
}

// A row's lanes beyond the source's edges, which repeat the edges' own.
inline void repeatEdges(const Shrinking& s, const ShrunkRow& r) {
  uint16_t* lanes = s.lanes;
  if (r.from < r.inside_begin)
    std::copy_n(lanes + 4 * (r.inside_begin - s.base), 4, lanes + 4 * (r.from - s.base));
  if (r.to >= r.inside_end)
    std::copy_n(lanes + 4 * (r.inside_end - 1 - s.base), 4, lanes + 4 * (r.to - s.base));
}

// Lays the rows of a shrunk upright copy: each row's two source rows weighed as one into lanes, and the
// columns sampled from them and laid.
template <bool kTinted, Blend kBlend>
void shrinkRows(const Shrinking& s) {
  for (int y = s.top; y < s.bottom; ++y) {
    ShrunkRow r;
    if (!shrunkRow(s, y, r)) continue;
    const int inside = r.inside_begin;
    blendLanes(r.upper + inside, r.lower ? r.lower + inside : nullptr, r.inside_end - inside, r.wy,
               s.lanes + 4 * (inside - s.base));
    repeatEdges(s, r);
    layBetween<kTinted, kBlend>(r.row, s.lanes, s.between, r.begin, r.end, *s.copy);
  }
}

#if defined(__SSE2__)
// `shrinkRows` where the processor has wider vectors (AVX2).
template <bool kTinted, Blend kBlend>
[[gnu::target("avx2")]] void shrinkRowsWide(const Shrinking& s) {
  for (int y = s.top; y < s.bottom; ++y) {
    ShrunkRow r;
    if (!shrunkRow(s, y, r)) continue;
    const int inside = r.inside_begin;
    const int count = r.inside_end - inside;
    uint16_t* lanes = s.lanes + 4 * (inside - s.base);
    if (count >= 4) {
      blendLanesWide(r.upper + inside, r.lower ? r.lower + inside : nullptr, count, r.wy, lanes);
    } else {
      for (int at = 0; at < count; ++at) {
        const uint32_t top = r.upper[inside + at];
        spreadLanes(r.lower ? twoWay(top, r.lower[inside + at], r.wy) : top, lanes + 4 * at);
      }
    }
    repeatEdges(s, r);
    layBetweenWide<kTinted, kBlend>(r.row, s.lanes, s.between, r.begin, r.end, *s.copy);
  }
}
#endif

// a / b rounded down, for b > 0.
constexpr int64_t floorOf(int64_t a, int64_t b) { return a / b - (a % b != 0 && a < 0 ? 1 : 0); }

// Narrows [begin, end) to the x at which low <= start + x step < high, exactly.
void narrow(int64_t start, int64_t step, int64_t low, int64_t high, int& begin, int& end) {
  int64_t first = begin;
  int64_t last = end;
  if (step == 0) {
    if (start < low || start >= high) last = first;
  } else if (step > 0) {
    first = std::max(first, -floorOf(start - low, step));
    last = std::min(last, -floorOf(start - high, step));
  } else {
    first = std::max(first, floorOf(start - high, -step) + 1);
    last = std::min(last, floorOf(start - low, -step) + 1);
  }
  begin = static_cast<int>(std::clamp<int64_t>(first, begin, end));
  end = static_cast<int>(std::clamp<int64_t>(last, begin, end));
}

// Samples the four pixels around a place of the source and lays them as `put` does, clamping each to the
// source's edges. `u` and `v` are of the place less half a pixel.
template <bool kTinted, Blend kBlend>
inline void putAround(uint32_t& pixel, int64_t u, int64_t v, const Copy& copy) {
  const auto wx = static_cast<uint32_t>((u >> 8) & 0xFF);
  const auto wy = static_cast<uint32_t>((v >> 8) & 0xFF);
  const auto ix = static_cast<int>(u >> kShift);
  const auto iy = static_cast<int>(v >> kShift);
  const int last_x = copy.from.right - 1;
  const int last_y = copy.from.bottom - 1;
  const int x0 = std::clamp(ix, copy.from.left, last_x);
  const int x1 = std::clamp(ix + 1, copy.from.left, last_x);
  const uint32_t* upper =
      copy.source + static_cast<ptrdiff_t>(std::clamp(iy, copy.from.top, last_y)) * copy.source_pitch;
  const uint32_t* lower =
      copy.source + static_cast<ptrdiff_t>(std::clamp(iy + 1, copy.from.top, last_y)) * copy.source_pitch;
  // Four transparent pixels lay nothing.
  if (kBlend != Blend::Replace && (upper[x0] | upper[x1] | lower[x0] | lower[x1]) >> 24 == 0) return;
  put<kTinted, kBlend>(pixel, fourWayAt(upper, lower, x0, x1, wx, wy), copy);
}

#if defined(__SSE2__)
// The two weighted pairs of pixels that make a sample, summed channel by channel, over 256, for the two
// samples in the low eight bytes of each half of `top` and `bottom` and then for the two in the high eight:
// each pair's pixels are taken channel by channel, and each pair is weighted by the two 16-bit halves of
// its sample's lane of `upper` or `lower`, the lanes `kFirst` and `kSecond` of each half.
template <int kFirst, int kSecond>
[[gnu::target("avx2")]] inline __m256i sampledWide(__m256i top, __m256i bottom, __m256i upper,
                                                   __m256i lower) {
  constexpr int kFirstLanes = kFirst * 0x55;
  constexpr int kSecondLanes = kSecond * 0x55;
  const __m256i zero = _mm256_setzero_si256();
  const __m256i by_channel = _mm256_setr_epi8(0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15, 0, 4, 1,
                                              5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15);
  const __m256i t = _mm256_shuffle_epi8(top, by_channel);
  const __m256i b = _mm256_shuffle_epi8(bottom, by_channel);
  const __m256i sum_first = _mm256_add_epi32(
      _mm256_madd_epi16(_mm256_unpacklo_epi8(t, zero), _mm256_shuffle_epi32(upper, kFirstLanes)),
      _mm256_madd_epi16(_mm256_unpacklo_epi8(b, zero), _mm256_shuffle_epi32(lower, kFirstLanes)));
  const __m256i sum_second = _mm256_add_epi32(
      _mm256_madd_epi16(_mm256_unpackhi_epi8(t, zero), _mm256_shuffle_epi32(upper, kSecondLanes)),
      _mm256_madd_epi16(_mm256_unpackhi_epi8(b, zero), _mm256_shuffle_epi32(lower, kSecondLanes)));
  return _mm256_packs_epi32(_mm256_srli_epi32(sum_first, 8), _mm256_srli_epi32(sum_second, 8));
}

// The pairs of pixels from each of two places, side by side.
inline __m128i pairsAt(const uint32_t* source, int32_t first, int32_t second) {
  return _mm_castpd_si128(
      _mm_loadh_pd(_mm_castsi128_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(source + first))),
                   reinterpret_cast<const double*>(source + second)));
}

// `laidLanes` over four pixels' lanes.
template <Blend kBlend>
[[gnu::target("avx2")]] inline __m256i laidWide(__m256i sample, __m256i pixel) {
  const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(sample, _MM_SHUFFLE(3, 3, 3, 3)),
                                           _MM_SHUFFLE(3, 3, 3, 3));
  const __m256i weight = _mm256_add_epi16(a, _mm256_srli_epi16(a, 7));
  if constexpr (kBlend == Blend::Add) {
    return _mm256_srli_epi16(_mm256_mullo_epi16(sample, weight), 8);
  } else {
    const __m256i keep = _mm256_sub_epi16(_mm256_set1_epi16(256), weight);
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(sample, weight), _mm256_mullo_epi16(pixel, keep)), 8);
  }
}

// `turnRow`'s lanes eight at a time, where the processor has wider vectors (AVX2), with the same sums: up to
// where fewer than eight are left, which it returns. Each sample's two pairs of pixels are gathered, and
// weighted and summed channel by channel.
template <bool kTinted, Blend kBlend>
[[gnu::target("avx2")]] void turnRowWide(uint32_t* row, int begin, int end, int64_t u, int64_t v, int64_t du,
                                         int64_t dv, const Copy& copy) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i whole = _mm256_set1_epi32(256);
  const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000U));
  const __m256i low_byte = _mm256_set1_epi32(0xFF);
  const __m256i tint =
      _mm256_setr_epi16(copy.color.b, copy.color.g, copy.color.r, copy.alpha, copy.color.b, copy.color.g,
                        copy.color.r, copy.alpha, copy.color.b, copy.color.g, copy.color.r, copy.alpha,
                        copy.color.b, copy.color.g, copy.color.r, copy.alpha);
  const auto d32 = static_cast<int32_t>(du);
  const auto e32 = static_cast<int32_t>(dv);
  const __m256i steps_u = _mm256_setr_epi32(0, d32, 2 * d32, 3 * d32, 4 * d32, 5 * d32, 6 * d32, 7 * d32);
  const __m256i steps_v = _mm256_setr_epi32(0, e32, 2 * e32, 3 * e32, 4 * e32, 5 * e32, 6 * e32, 7 * e32);
  const __m256i pitch16 = _mm256_set1_epi32(copy.source_pitch);
  const uint32_t* source = copy.source;
  const ptrdiff_t pitch = copy.source_pitch;
  int x = begin;
  // The last few of a row are taken as eight, the last of them repeated, and only they are laid.
  for (; x < end; x += 8) {
    const int64_t offset = x - begin;
    const int count = std::min(8, end - x);
    __m256i su = _mm256_set1_epi32(static_cast<int32_t>(u + offset * du));
    __m256i sv = _mm256_set1_epi32(static_cast<int32_t>(v + offset * dv));
    if (count == 8) {
      su = _mm256_add_epi32(su, steps_u);
      sv = _mm256_add_epi32(sv, steps_v);
    } else {
      const __m256i last = _mm256_set1_epi32(count - 1);
      const __m256i lanes = _mm256_min_epi32(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), last);
      su = _mm256_add_epi32(su, _mm256_mullo_epi32(lanes, _mm256_set1_epi32(d32)));
      sv = _mm256_add_epi32(sv, _mm256_mullo_epi32(lanes, _mm256_set1_epi32(e32)));
    }
    const __m256i places = _mm256_add_epi32(_mm256_madd_epi16(_mm256_srai_epi32(sv, kShift), pitch16),
                                            _mm256_srai_epi32(su, kShift));
    alignas(32) int32_t at[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(at), places);
    const __m256i top_a = _mm256_inserti128_si256(_mm256_castsi128_si256(pairsAt(source, at[0], at[1])),
                                                  pairsAt(source, at[4], at[5]), 1);
    const __m256i bottom_a =
        _mm256_inserti128_si256(_mm256_castsi128_si256(pairsAt(source + pitch, at[0], at[1])),
                                pairsAt(source + pitch, at[4], at[5]), 1);
    const __m256i top_b = _mm256_inserti128_si256(_mm256_castsi128_si256(pairsAt(source, at[2], at[3])),
                                                  pairsAt(source, at[6], at[7]), 1);
    const __m256i bottom_b =
        _mm256_inserti128_si256(_mm256_castsi128_si256(pairsAt(source + pitch, at[2], at[3])),
                                pairsAt(source + pitch, at[6], at[7]), 1);
    // Thirty-two transparent pixels make eight transparent samples, which lay nothing.
    const __m256i any = _mm256_or_si256(_mm256_or_si256(top_a, bottom_a), _mm256_or_si256(top_b, bottom_b));
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(any, opaque), zero)) == -1) continue;
    // The weights as `fourWay` makes them, one pixel's in each lane.
    const __m256i wx = _mm256_and_si256(_mm256_srli_epi32(su, 8), low_byte);
    const __m256i wy = _mm256_and_si256(_mm256_srli_epi32(sv, 8), low_byte);
    const __m256i w11 = _mm256_srli_epi32(_mm256_mullo_epi16(wx, wy), 8);
    const __m256i w10 = _mm256_sub_epi32(wx, w11);
    const __m256i w01 = _mm256_sub_epi32(wy, w11);
    const __m256i w00 = _mm256_add_epi32(_mm256_sub_epi32(_mm256_sub_epi32(whole, wx), wy), w11);
    const __m256i upper = _mm256_or_si256(w00, _mm256_slli_epi32(w10, 16));
    const __m256i lower = _mm256_or_si256(w01, _mm256_slli_epi32(w11, 16));
    // The samples are taken as 0, 1, 4, 5 and 2, 3, 6, 7, so that each comes out in its place.
    __m256i sample_a = sampledWide<0, 1>(top_a, bottom_a, upper, lower);
    __m256i sample_b = sampledWide<2, 3>(top_b, bottom_b, upper, lower);
    if constexpr (kTinted) {
      const __m256i one = _mm256_set1_epi16(1);
      const __m256i product_a = _mm256_mullo_epi16(sample_a, tint);
      const __m256i product_b = _mm256_mullo_epi16(sample_b, tint);
      sample_a = _mm256_srli_epi16(
          _mm256_add_epi16(_mm256_add_epi16(product_a, one), _mm256_srli_epi16(product_a, 8)), 8);
      sample_b = _mm256_srli_epi16(
          _mm256_add_epi16(_mm256_add_epi16(product_b, one), _mm256_srli_epi16(product_b, 8)), 8);
    }
    // Of the last few, only their own pixels are read and written.
    auto* target = reinterpret_cast<__m256i*>(row + x);
    const __m256i mask =
        _mm256_cmpgt_epi32(_mm256_set1_epi32(count), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    __m256i laid_now;
    const __m256i samples = _mm256_packus_epi16(sample_a, sample_b);
    if (kBlend == Blend::Blend &&
        _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(samples, opaque), opaque)) == -1) {
      // Eight opaque samples are copied.
      laid_now = samples;
    } else {
      const __m256i pixel = count == 8 ? _mm256_loadu_si256(target)
                                       : _mm256_maskload_epi32(reinterpret_cast<const int*>(row + x), mask);
      laid_now = _mm256_packus_epi16(laidWide<kBlend>(sample_a, _mm256_unpacklo_epi8(pixel, zero)),
                                     laidWide<kBlend>(sample_b, _mm256_unpackhi_epi8(pixel, zero)));
      if constexpr (kBlend == Blend::Add) laid_now = _mm256_adds_epu8(pixel, laid_now);
      laid_now = _mm256_or_si256(laid_now, opaque);
    }
    if (count == 8) {
      _mm256_storeu_si256(target, laid_now);
    } else {
      _mm256_maskstore_epi32(reinterpret_cast<int*>(row + x), mask, laid_now);
    }
  }
}
#endif

// Lays [begin, end) of a row of a turned copy, whose samples' four pixels all lie inside the source, as
// `putAround` does; `u` and `v` are those of `begin`, less half a pixel. Four pixels at a time where the
// processor can: their places in 32 bits, which hold a source of up to 32767 pixels a side.
template <bool kTinted, Blend kBlend>
void turnRow(uint32_t* row, int begin, int end, int64_t u, int64_t v, int64_t du, int64_t dv,
             const Copy& copy) {
  static_assert(kBlend != Blend::Replace);
  int x = begin;
#if defined(__SSE2__)
  constexpr int64_t kFits = int64_t{1} << 28;
  constexpr int kLargest = 32768;
  if (vectors && std::abs(du) < kFits && std::abs(dv) < kFits && copy.from.right < kLargest &&
      copy.from.bottom < kLargest && copy.source_pitch < kLargest) {
    static const bool wide = __builtin_cpu_supports("avx2");
    if (wide_vectors && wide) return turnRowWide<kTinted, kBlend>(row, begin, end, u, v, du, dv, copy);
    const __m128i zero = _mm_setzero_si128();
    const __m128i whole = _mm_set1_epi16(256);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000U));
    const __m128i low_byte = _mm_set1_epi32(0xFF);
    const __m128i tint = _mm_setr_epi16(copy.color.b, copy.color.g, copy.color.r, copy.alpha, copy.color.b,
                                        copy.color.g, copy.color.r, copy.alpha);
    const auto d32 = static_cast<int32_t>(du);
    const auto e32 = static_cast<int32_t>(dv);
    const __m128i steps_u = _mm_setr_epi32(0, d32, 2 * d32, 3 * d32);
    const __m128i steps_v = _mm_setr_epi32(0, e32, 2 * e32, 3 * e32);
    const uint32_t* source = copy.source;
    const ptrdiff_t pitch = copy.source_pitch;
    const __m128i pitch16 = _mm_set1_epi32(copy.source_pitch);
    // The four weights of a pixel spread over the lanes of its upper and its lower pair.
    const auto spread = [](__m128i quad, __m128i& upper, __m128i& lower) {
      upper = _mm_unpacklo_epi32(quad, quad);
      lower = _mm_unpackhi_epi32(quad, quad);
    };
    const auto summed = [&](const uint32_t* at, __m128i quad) {
      __m128i upper_weights;
      __m128i lower_weights;
      spread(quad, upper_weights, lower_weights);
      const __m128i top = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(at)), zero);
      const __m128i bottom =
          _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(at + pitch)), zero);
      return _mm_add_epi16(_mm_mullo_epi16(top, upper_weights), _mm_mullo_epi16(bottom, lower_weights));
    };
    const auto tinted = [&](__m128i lanes) { return tintedLanes(lanes, tint); };
    const auto lay = [&](__m128i sample, __m128i pixel) { return laidLanes<kBlend>(sample, pixel); };
    // The last few of a row are taken as four, the last of them repeated, and only they are laid.
    for (; x < end; x += 4) {
      const int64_t offset = x - begin;
      const int count = std::min(4, end - x);
      __m128i su = _mm_set1_epi32(static_cast<int32_t>(u + offset * du));
      __m128i sv = _mm_set1_epi32(static_cast<int32_t>(v + offset * dv));
      if (count == 4) {
        su = _mm_add_epi32(su, steps_u);
        sv = _mm_add_epi32(sv, steps_v);
      } else {
        const auto lane = [&](int k) { return std::min(k, count - 1); };
        su = _mm_add_epi32(su, _mm_setr_epi32(0, lane(1) * d32, lane(2) * d32, lane(3) * d32));
        sv = _mm_add_epi32(sv, _mm_setr_epi32(0, lane(1) * e32, lane(2) * e32, lane(3) * e32));
      }
      // Each sample's place in the source: its row, below 32768, times the pitch in 16 bits, and its column.
      const __m128i places =
          _mm_add_epi32(_mm_madd_epi16(_mm_srai_epi32(sv, kShift), pitch16), _mm_srai_epi32(su, kShift));
      const uint32_t* at0 = source + _mm_cvtsi128_si32(places);
      const uint32_t* at1 = source + _mm_cvtsi128_si32(_mm_shuffle_epi32(places, _MM_SHUFFLE(1, 1, 1, 1)));
      const uint32_t* at2 = source + _mm_cvtsi128_si32(_mm_shuffle_epi32(places, _MM_SHUFFLE(2, 2, 2, 2)));
      const uint32_t* at3 = source + _mm_cvtsi128_si32(_mm_shuffle_epi32(places, _MM_SHUFFLE(3, 3, 3, 3)));
      // Sixteen transparent pixels make four transparent samples, which lay nothing.
      const auto pairs = [&](const uint32_t* at) {
        return _mm_or_si128(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(at)),
                            _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at + pitch)));
      };
      const __m128i any =
          _mm_or_si128(_mm_or_si128(pairs(at0), pairs(at1)), _mm_or_si128(pairs(at2), pairs(at3)));
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(any, opaque), zero)) == 0xFFFF) continue;
      // The weights as `fourWay` makes them, in the low four lanes.
      const __m128i wx = _mm_packs_epi32(_mm_and_si128(_mm_srli_epi32(su, 8), low_byte), zero);
      const __m128i wy = _mm_packs_epi32(_mm_and_si128(_mm_srli_epi32(sv, 8), low_byte), zero);
      const __m128i w11 = _mm_srli_epi16(_mm_mullo_epi16(wx, wy), 8);
      const __m128i w10 = _mm_sub_epi16(wx, w11);
      const __m128i w01 = _mm_sub_epi16(wy, w11);
      const __m128i w00 = _mm_add_epi16(_mm_sub_epi16(_mm_sub_epi16(whole, wx), wy), w11);
      const __m128i upper = _mm_unpacklo_epi16(w00, w10);
      const __m128i lower = _mm_unpacklo_epi16(w01, w11);
      const __m128i quads01 = _mm_unpacklo_epi32(upper, lower);
      const __m128i quads23 = _mm_unpackhi_epi32(upper, lower);
      const __m128i s0 = summed(at0, _mm_unpacklo_epi16(quads01, quads01));
      const __m128i s1 = summed(at1, _mm_unpackhi_epi16(quads01, quads01));
      const __m128i s2 = summed(at2, _mm_unpacklo_epi16(quads23, quads23));
      const __m128i s3 = summed(at3, _mm_unpackhi_epi16(quads23, quads23));
      __m128i sample01 =
          _mm_srli_epi16(_mm_add_epi16(_mm_unpacklo_epi64(s0, s1), _mm_unpackhi_epi64(s0, s1)), 8);
      __m128i sample23 =
          _mm_srli_epi16(_mm_add_epi16(_mm_unpacklo_epi64(s2, s3), _mm_unpackhi_epi64(s2, s3)), 8);
      if constexpr (kTinted) {
        sample01 = tinted(sample01);
        sample23 = tinted(sample23);
      }
      alignas(16) uint32_t part[4];
      if (count < 4) std::copy_n(row + x, count, part);
      __m128i* target = reinterpret_cast<__m128i*>(count == 4 ? row + x : part);
      const auto store = [&](__m128i pixels) {
        _mm_storeu_si128(target, pixels);
        if (count < 4) std::copy_n(part, count, row + x);
      };
      if constexpr (kBlend == Blend::Blend) {
        // Four opaque samples are copied.
        const __m128i samples = _mm_packus_epi16(sample01, sample23);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(samples, opaque), opaque)) == 0xFFFF) {
          store(samples);
          continue;
        }
      }
      const __m128i pixel = _mm_loadu_si128(target);
      __m128i laid_now = _mm_packus_epi16(lay(sample01, _mm_unpacklo_epi8(pixel, zero)),
                                          lay(sample23, _mm_unpackhi_epi8(pixel, zero)));
      if constexpr (kBlend == Blend::Add) laid_now = _mm_adds_epu8(pixel, laid_now);
      store(_mm_or_si128(laid_now, opaque));
    }
  }
#endif
  for (; x < end; ++x) {
    const int64_t offset = x - begin;
    const int64_t su = u + offset * du;
    const int64_t sv = v + offset * dv;
    const uint32_t* upper = copy.source + static_cast<ptrdiff_t>(sv >> kShift) * copy.source_pitch;
    const uint32_t* lower = upper + copy.source_pitch;
    const auto ix = static_cast<int>(su >> kShift);
    if ((upper[ix] | upper[ix + 1] | lower[ix] | lower[ix + 1]) >> 24 == 0) continue;
    put<kTinted, kBlend>(
        row[x],
        fourWay(upper[ix], upper[ix + 1], lower[ix], lower[ix + 1], static_cast<uint32_t>((su >> 8) & 0xFF),
                static_cast<uint32_t>((sv >> 8) & 0xFF)),
        copy);
  }
}

// A turned or mirrored copy, or one that is only moved by a part of a pixel. Each row is narrowed to where
// its pixels' centres fall inside the source; where a sample's four pixels all lie inside, none is clamped.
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
  for (int y = area.top; y < area.bottom; ++y) {
    const int64_t u_row = u_origin + y * du_dy;
    const int64_t v_row = v_origin + y * dv_dy;
    uint32_t* row = target.words + static_cast<ptrdiff_t>(y) * target.pitch;
    int begin = area.left;
    int end = area.right;
    narrow(u_row, du_dx, left, right, begin, end);
    narrow(v_row, dv_dx, top, bottom, begin, end);
    // Outside the source, nothing is laid.
    if (begin >= end) continue;
    if constexpr (!kSmooth) {
      for (int x = begin; x < end; ++x) {
        const int64_t u = u_row + x * du_dx;
        const int64_t v = v_row + x * dv_dx;
        put<kTinted, kBlend>(
            row[x], copy.source[static_cast<ptrdiff_t>(v >> kShift) * copy.source_pitch + (u >> kShift)],
            copy);
      }
    } else {
      // Sampled from half a pixel up and left of each centre.
      const int64_t su_row = u_row - kOne / 2;
      const int64_t sv_row = v_row - kOne / 2;
      // Where all four pixels lie inside: within the row's bounds, and found by walking in from them where
      // that is only a few pixels' walk, as it is unless the copy is much magnified.
      const auto within = [&](int x) {
        const int64_t su = su_row + x * du_dx;
        const int64_t sv = sv_row + x * dv_dx;
        return su >= left && su < right - kOne && sv >= top && sv < bottom - kOne;
      };
      int inner_begin = begin;
      int inner_end = end;
      constexpr int kWalk = 4;
      for (int steps = 0; inner_begin < inner_end && steps <= kWalk && !within(inner_begin); ++steps)
        ++inner_begin;
      for (int steps = 0; inner_end > inner_begin && steps <= kWalk && !within(inner_end - 1); ++steps)
        --inner_end;
      if (inner_begin < inner_end && (!within(inner_begin) || !within(inner_end - 1))) {
        narrow(su_row, du_dx, left, right - kOne, inner_begin, inner_end);
        narrow(sv_row, dv_dx, top, bottom - kOne, inner_begin, inner_end);
      }
      if (inner_begin >= inner_end) inner_begin = inner_end = end;
      for (int x = begin; x < inner_begin; ++x) {
        putAround<kTinted, kBlend>(row[x], su_row + x * du_dx, sv_row + x * dv_dx, copy);
      }
      if constexpr (kBlend == Blend::Replace) {
        for (int x = inner_begin; x < inner_end; ++x) {
          putAround<kTinted, kBlend>(row[x], su_row + x * du_dx, sv_row + x * dv_dx, copy);
        }
      } else if (inner_begin < inner_end) {
        turnRow<kTinted, kBlend>(row, inner_begin, inner_end, su_row + inner_begin * du_dx,
                                 sv_row + inner_begin * dv_dx, du_dx, dv_dx, copy);
      }
      for (int x = inner_end; x < end; ++x) {
        putAround<kTinted, kBlend>(row[x], su_row + x * du_dx, sv_row + x * dv_dx, copy);
      }
    }
  }
}

// A stretched copy of a source of one colour, over the `count` columns from `left` that sample it: each of
// its rows that samples the source is laid with that colour, tinted, as `put` lays it. `x0` is a column of
// the source that they sample, which a source tinted for this copy holds tinted.
template <bool kTinted, Blend kBlend>
void layOneColour(Pixels target, const PixelBox& area, const Copy& copy, int left, int x0, int count) {
  const Mapping& m = copy.mapping;
  const int64_t v_origin = fixed(m.v0 + 0.5 * m.dv_dy);
  const int64_t dv_dy = fixed(m.dv_dy);
  uint32_t pixel = 0;
  bool found = false;
  for (int y = area.top; y < area.bottom; ++y) {
    const int64_t v = v_origin + y * dv_dy;
    if (v < copy.from.top * kOne || v >= copy.from.bottom * kOne) continue;
    if (!found) {
      const int iy =
          std::clamp(static_cast<int>((v - kOne / 2) >> kShift), copy.from.top, copy.from.bottom - 1);
      pixel = copy.source[static_cast<ptrdiff_t>(iy) * copy.source_pitch + x0];
      if constexpr (kTinted) {
        pixel = over255((pixel >> 24) * copy.alpha) << 24 |
                over255(((pixel >> 16) & 0xFF) * copy.color.r) << 16 |
                over255(((pixel >> 8) & 0xFF) * copy.color.g) << 8 | over255((pixel & 0xFF) * copy.color.b);
      }
      found = true;
    }
    layConstant<kBlend, false>(target.words + static_cast<ptrdiff_t>(y) * target.pitch, left, left + count,
                               pixel, copy);
  }
}

// An upright copy, stretched: each column samples the same places on every row. Magnified upright, each
// source row is sampled at the columns once, and two such rows are weighted for each target row that falls
// between them; what is transparent in a source row is not sampled, and where both rows are transparent,
// nothing is laid.
// Of the columns of an upright copy, side by side, rising or falling through the source's part `from`: for
// each place x of the part, from its left, the first column that samples x or beyond it (rising) or before
// it (falling), and the first that lies wholly there; and so the columns that sample any of a run of places.
class Reach {
 public:
  void make(const Column* columns, int count, const PixelBox& from, bool rising) {
    left_ = from.left;
    right_ = from.right;
    rising_ = rising;
    // Without a branch on each column: each place first takes the first column at it, and then the least
    // of those at it and beyond it (rising), or before it (falling).
    const int width = from.right - from.left;
    const auto first = [&](std::vector<int>& into, int Column::*place) {
      into.assign(static_cast<size_t>(width) + 1, count);
      const int shift = rising ? -from.left : 1 - from.left;
      for (int at = count; at-- > 0;) into[columns[at].*place + shift] = at;
      if (rising) {
        for (int x = width; x-- > 0;) into[x] = std::min(into[x], into[x + 1]);
      } else {
        for (int x = 1; x <= width; ++x) into[x] = std::min(into[x], into[x - 1]);
      }
    };
    first(sampling_, &Column::x1);
    first(past_, &Column::x0);
  }

  // The columns [first, second) that sample any of the places [begin, end).
  std::pair<int, int> of(int begin, int end) const {
    const auto place = [&](int x) { return std::clamp(x, left_, right_) - left_; };
    if (rising_) return {sampling_[place(begin)], past_[place(end)]};
    return {past_[place(end)], sampling_[place(begin)]};
  }

 private:
  int left_ = 0;
  int right_ = 0;
  bool rising_ = true;
  std::vector<int> sampling_;  // rising, the first whose right place is at or past x; falling, before x
  std::vector<int> past_;      // the same of the left place
};

// The columns of the area at which an upright copy samples its source, and the weight of each to its right
// pixel, side by side from the first that falls inside the source; returns how many. `wx` is kept eight
// longer, as `sampleRow` reads eight at a time.
int uprightColumns(const PixelBox& area, const Copy& copy, std::vector<Column>& columns,
                   std::vector<uint16_t>& wx) {
  const Mapping& m = copy.mapping;
  const int64_t u_origin = fixed(m.u0 + 0.5 * m.du_dx);
  const int64_t du_dx = fixed(m.du_dx);
  const int first_x = copy.from.left;
  const int last_x = copy.from.right - 1;
  int begin = area.left;
  int end = area.right;
  narrow(u_origin, du_dx, first_x * kOne, copy.from.right * kOne, begin, end);
  const int count = std::max(0, end - begin);
  columns.resize(static_cast<size_t>(count));
  wx.resize(columns.size() + 8);
  Column* column = columns.data();
  uint16_t* weight = wx.data();
  // Inside the source, each samples from half a pixel before its place's left to half after its right.
  int64_t su = u_origin + begin * du_dx - kOne / 2;
  for (int x = begin; x < end; ++x, su += du_dx) {
    const auto ix = static_cast<int>(su >> kShift);
    *column++ = {x, std::max(ix, first_x), std::min(ix + 1, last_x)};
    *weight++ = static_cast<uint16_t>((su >> 8) & 0xFF);
  }
  return count;
}

template <bool kTinted, Blend kBlend>
void stretch(Pixels target, const PixelBox& area, const Copy& copy) {
  const Mapping& m = copy.mapping;
  const int64_t v_origin = fixed(m.v0 + 0.5 * m.dv_dy);
  const int64_t dv_dy = fixed(m.dv_dy);
  const int last_y = copy.from.bottom - 1;
  thread_local std::vector<Column> columns;
  thread_local std::vector<uint16_t> wx;
  const int count = uprightColumns(area, copy, columns, wx);
  if (count == 0) return;
  // The columns step one way, so those that sample a stretch of a source row lie side by side.
  const Column& front = columns.front();
  if constexpr (kBlend != Blend::Add) {
    if (copy.one_colour) return layOneColour<kTinted, kBlend>(target, area, copy, front.x, front.x0, count);
  }
  const Column& back = columns[count - 1];
  const bool rising = back.x0 >= front.x0;
  const int low = std::min(front.x0, back.x0);
  const int high = std::max(front.x1, back.x1);
  thread_local Reach reach;
  if (kBlend != Blend::Replace && dv_dy < kOne) reach.make(columns.data(), count, copy.from, rising);

  // The weights of each column's two pixels, each over four lanes.
  thread_local std::vector<uint64_t> spread;
  if (dv_dy < kOne) {
    spread.resize(2 * static_cast<size_t>(count));
    for (int at = 0; at < count; ++at) {
      spread[2 * at] = (256U - wx[at]) * 0x0001000100010001ULL;
      spread[2 * at + 1] = wx[at] * 0x0001000100010001ULL;
    }
  }

  // A source row sampled at every column; transparent outside [begin, end). Added untinted, the rows are
  // kept premultiplied, since only their colours times their opacity are added.
  constexpr bool kPremultiplied = !kTinted && kBlend == Blend::Add;
  // Premultiplied, what is transparent is black already.
  constexpr bool kClear = kBlend != Blend::Replace && !kPremultiplied;
  struct Sampled {
    int row;
    int begin;
    int end;
    bool uniform;  // all one pixel, since all that the columns sample of the source row is
    std::vector<uint32_t> words;
  };
  thread_local Sampled kept[2];
  for (Sampled& each : kept) each.row = -1;
  thread_local std::vector<uint32_t> premultiplied_row;
  const auto sample = [&](Sampled& into, int source_row) {
    const uint32_t* row = copy.source + static_cast<ptrdiff_t>(source_row) * copy.source_pitch;
    if constexpr (kPremultiplied) {
      premultiplied_row.resize(static_cast<size_t>(high) + 1);
      premultiplyRow(row, premultiplied_row.data(), low, high + 1);
      row = premultiplied_row.data();
    }
    into.row = source_row;
    into.words.resize(static_cast<size_t>(count));
    int begin = 0;
    int end = count;
    // Only what the columns sample is looked at: beyond it, a source that was tinted for this copy may
    // hold anything. Premultiplied, a pixel too faint to add anything is passed over as well.
    const auto empty = [&](uint32_t pixel) { return kPremultiplied ? pixel == 0 : pixel >> 24 == 0; };
    if constexpr (kBlend != Blend::Replace) {
      // Where the row's runs are known, its first and last run bound what is not transparent.
      int first = low;
      int last = high;
      if (copy.runs) {
        const size_t runs_row = static_cast<size_t>(source_row + copy.runs_y);
        const size_t first_run = copy.runs->rows[runs_row];
        const size_t end_run = copy.runs->rows[runs_row + 1];
        if (first_run == end_run) {
          first = high + 1;
        } else {
          first = std::max(low, copy.runs->runs[first_run].begin - copy.runs_x);
          last = std::min(high, copy.runs->runs[end_run - 1].end - 1 - copy.runs_x);
        }
      }
      while (first <= last && empty(row[first])) ++first;
      if (first > last) {
        end = 0;
      } else {
        while (empty(row[last])) --last;
        std::tie(begin, end) = reach.of(first, last + 1);
      }
    }
    into.begin = begin;
    into.end = std::max(begin, end);
    std::fill(into.words.begin(), into.words.begin() + into.begin, 0);
    std::fill(into.words.begin() + into.end, into.words.end(), 0);
    into.uniform =
        !kTinted && std::all_of(row + low, row + high + 1, [&](uint32_t pixel) { return pixel == row[low]; });
    if (into.uniform && into.begin < into.end) {
      // Each sample of one pixel is that pixel.
      uint32_t one = 0;
      sampleColumns<kClear>(row, columns.data(), wx.data(), spread.data(), 0, 1, &one);
      std::fill(into.words.begin() + into.begin, into.words.begin() + into.end, one);
      return;
    }
    sampleColumns<kClear>(row, columns.data(), wx.data(), spread.data(), into.begin, into.end,
                          into.words.data());
  };
  const auto find = [&](int source_row) -> Sampled* {
    for (Sampled& each : kept) {
      if (each.row == source_row) return &each;
    }
    return nullptr;
  };
  const auto other = [&](const Sampled* one) { return one == &kept[0] ? &kept[1] : &kept[0]; };

  thread_local std::vector<uint32_t> sampled;
  sampled.resize(static_cast<size_t>(count));
  const auto lay = [&](uint32_t* row, const uint32_t* from, int begin, int end) {
    if constexpr (kBlend == Blend::Replace) {
      for (int at = begin; at < end; ++at) put<kTinted, kBlend>(row[at], from[at], copy);
    } else {
      laySpan<kTinted, kBlend>(row + begin, from + begin, end - begin, copy);
    }
  };
  // A copy magnified upright samples each source row for more than one target row.
  const bool magnified = dv_dy < kOne;
  // Shrunk upright and laid over the target, each column samples the same place of a row of lanes: the
  // source pixels from `base`, and one more at each edge of the source that repeats it. Where a row shows
  // from, and to, the columns that sample it begin and end at `starts` and `stops` of those places.
  if constexpr (kBlend != Blend::Replace) {
    if (!magnified) {
      thread_local std::vector<Between> between;
      thread_local std::vector<uint16_t> lanes;
      thread_local std::vector<int> starts;
      thread_local std::vector<int> stops;
      const int64_t u_origin = fixed(m.u0 + 0.5 * m.du_dx);
      const int64_t du_dx = fixed(m.du_dx);
      const auto left_of = [&](const Column& column) {
        return static_cast<int>((u_origin + column.x * du_dx - kOne / 2) >> kShift);
      };
      const int base = std::min(left_of(front), left_of(back));
      lanes.resize(4 * (static_cast<size_t>(std::max(left_of(front), left_of(back)) - base) + 2));
      // Seven more, as the last, for rows laid eight columns at a time.
      between.resize(static_cast<size_t>(count) + 7);
      int64_t su = u_origin + front.x * du_dx - kOne / 2;
      for (int at = 0; at < count; ++at, su += du_dx) {
        Between& column = between[at];
        column.lane = 4 * static_cast<ptrdiff_t>((su >> kShift) - base);
        column.wx = wx[at];
      }
      for (int at = count; at < count + 7; ++at) between[at] = between[count - 1];
      for (int at = 0; at < count + 7; ++at) {
        const uint32_t own = between[at].wx;
        const uint32_t on = between[std::min(at + 4, count + 6)].wx;
        uint16_t* weights = between[at].weights;
        for (int lane = 0; lane < 4; ++lane) {
          weights[lane] = static_cast<uint16_t>(256 - own);
          weights[lane + 4] = static_cast<uint16_t>(own);
          weights[lane + 8] = static_cast<uint16_t>(256 - on);
          weights[lane + 12] = static_cast<uint16_t>(on);
        }
      }
      // Rising, the columns from the first whose right pixel is at or past where the row shows from, up to
      // the first whose left pixel is past where it shows to; falling, the other way about. Each is a count
      // of columns: of those whose right pixel lies before a place, and of those whose left pixel lies at it
      // or before.
      const auto width = static_cast<size_t>(high - low) + 1;
      starts.assign(width + 1, 0);
      stops.assign(width + 1, 0);
      for (int at = 0; at < count; ++at) {
        ++starts[columns[at].x1 - low + 1];
        ++stops[columns[at].x0 - low];
      }
      int started = 0;
      int stopped = 0;
      for (size_t x = 0; x <= width; ++x) {
        started += starts[x];
        stopped += stops[x];
        starts[x] = started;
        stops[x] = stopped;
      }
      if (!rising) {
        for (size_t x = 0; x < width; ++x) {
          const int before = starts[x];
          starts[x] = count - stops[x];
          stops[x] = count - before;
        }
      }
      const Shrinking shrinking{target, &copy,          area.top,     area.bottom,   v_origin,
                                dv_dy,  front.x,        low,          high,          rising,
                                base,   between.data(), lanes.data(), starts.data(), stops.data()};
#if defined(__SSE2__)
      static const bool wide = __builtin_cpu_supports("avx2");
      if (vectors && wide_vectors && wide) return shrinkRowsWide<kTinted, kBlend>(shrinking);
#endif
      return shrinkRows<kTinted, kBlend>(shrinking);
    }
  }
  for (int y = area.top; y < area.bottom; ++y) {
    const int64_t v = v_origin + y * dv_dy;
    if (v < copy.from.top * kOne || v >= copy.from.bottom * kOne) continue;
    const int64_t sv = v - kOne / 2;
    const auto iy = static_cast<int>(sv >> kShift);
    const auto wy = static_cast<uint32_t>((sv >> 8) & 0xFF);
    const int upper_row = std::clamp(iy, copy.from.top, last_y);
    const int lower_row = std::clamp(iy + 1, copy.from.top, last_y);
    uint32_t* row = target.words + static_cast<ptrdiff_t>(y) * target.pitch + front.x;
    if (!magnified) {
      // Each target row samples source rows of its own.
      sampleRow(copy.source + static_cast<ptrdiff_t>(upper_row) * copy.source_pitch,
                copy.source + static_cast<ptrdiff_t>(lower_row) * copy.source_pitch, columns.data(),
                wx.data(), count, wy, sampled.data());
      lay(row, sampled.data(), 0, count);
      continue;
    }
    Sampled* upper = find(upper_row);
    if (!upper) {
      upper = other(find(lower_row));
      sample(*upper, upper_row);
    }
    Sampled* lower = find(lower_row);
    if (!lower) {
      lower = other(upper);
      sample(*lower, lower_row);
    }
    // Weighted wholly to the upper row, a pixel is the upper row's.
    const bool alone = wy == 0 || upper == lower;
    int begin = upper->begin;
    int end = upper->end;
    if (!alone && lower->begin < lower->end) {
      begin = begin < end ? std::min(begin, lower->begin) : lower->begin;
      end = std::max(end, lower->end);
    }
    if (begin >= end) continue;
    // Two rows of one and the same pixel are that pixel.
    if (!kTinted && upper->uniform && (alone || (lower->uniform && lower->words[0] == upper->words[0]))) {
      layConstant<kBlend, kPremultiplied>(row, begin, end, upper->words[0], copy);
      continue;
    }
    if constexpr (kPremultiplied) {
      // Past `end` both rows are black, which adds nothing to the opaque target: taken on to whole groups
      // of eight, a row leaves no pixels to be added one at a time but at the area's edge.
      const int whole = std::min(count, begin + (end - begin + 7) / 8 * 8);
      addRows(row, upper->words.data(), alone ? nullptr : lower->words.data(), begin, whole, wy);
      continue;
    }
    const uint32_t* from = upper->words.data();
    if (!alone) {
      if constexpr (!kTinted && kBlend != Blend::Replace) {
        layRows<kBlend>(row, upper->words.data(), lower->words.data(), begin, end, wy, copy);
        continue;
      }
      blendRows(upper->words.data(), lower->words.data(), begin, end, wy, sampled.data());
      from = sampled.data();
    }
    lay(row, from, begin, end);
  }
}

// Added from a mask: for each column of a group of eight, where it samples the source's opacities (from
// `base`, the two places side by side as one vector shuffles them out) and the weights of the two.
struct MaskGroup {
  int base;
  bool shuffled;  // whether all that the group samples lies within the sixteen bytes from `base`
  alignas(16) uint8_t places[16];
  alignas(16) uint16_t keep[8];
  alignas(16) uint16_t take[8];
};

// One source row of opacities sampled at the columns of groups [first, end), as `twoWay` does.
void sampleOpacities(const uint8_t* row, const Column* columns, const uint16_t* wx, const MaskGroup* groups,
                     int count, int first, int end, uint8_t* to) {
  for (int group = first; group < end; ++group) {
    const int at = group * 8;
    for (int column = at; column < std::min(count, at + 8); ++column) {
      const uint32_t w = wx[column];
      to[column] = static_cast<uint8_t>(
          (row[columns[column].x0] * (256 - w) + row[columns[column].x1] * w + 128) >> 8);
    }
  }
  static_cast<void>(groups);
}

#if defined(__SSE2__)
[[gnu::target("ssse3")]] void sampleOpacitiesShuffled(const uint8_t* row, const Column* columns,
                                                      const uint16_t* wx, const MaskGroup* groups, int count,
                                                      int first, int end, uint8_t* to) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i half = _mm_set1_epi16(128);
  for (int group = first; group < end; ++group) {
    const MaskGroup& each = groups[group];
    if (!each.shuffled) {
      sampleOpacities(row, columns, wx, groups, count, group, group + 1, to);
      continue;
    }
    const __m128i places =
        _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + each.base)),
                         _mm_load_si128(reinterpret_cast<const __m128i*>(each.places)));
    const __m128i sum = _mm_add_epi16(
        _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(places, zero),
                                      _mm_load_si128(reinterpret_cast<const __m128i*>(each.keep))),
                      _mm_mullo_epi16(_mm_unpackhi_epi8(places, zero),
                                      _mm_load_si128(reinterpret_cast<const __m128i*>(each.take)))),
        half);
    const __m128i eight = _mm_srli_epi16(sum, 8);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(to + group * 8), _mm_packus_epi16(eight, eight));
  }
}
#endif

// What a mask's colour, as tinted, adds to each of a pixel's colours, laid by opacity `v`: `v` over 255 of
// its colour, as `laid` adds it.
struct MaskColour {
  uint32_t b, g, r;
};

inline uint32_t addedFromMask(uint32_t pixel, uint32_t opacity, const MaskColour& k) {
  const uint32_t weight = opacity + (opacity >> 7);
  const uint32_t r = std::min<uint32_t>(0xFF, ((pixel >> 16) & 0xFF) + (k.r * weight >> 8));
  const uint32_t g = std::min<uint32_t>(0xFF, ((pixel >> 8) & 0xFF) + (k.g * weight >> 8));
  const uint32_t b = std::min<uint32_t>(0xFF, (pixel & 0xFF) + (k.b * weight >> 8));
  return 0xFF000000 | r << 16 | g << 8 | b;
}

#if defined(__SSE2__)
// Adds the first `left` of eight pixels to the target's, reading and writing only those.
[[gnu::target("avx2"), gnu::always_inline]] inline void addSomeWide(uint32_t* pixels, int left, __m256i added,
                                                                    __m256i lanes) {
  auto* words = reinterpret_cast<int*>(pixels);
  const __m256i some = _mm256_cmpgt_epi32(_mm256_set1_epi32(left), lanes);
  _mm256_maskstore_epi32(words, some,
                         _mm256_or_si256(_mm256_adds_epu8(_mm256_maskload_epi32(words, some), added),
                                         _mm256_set1_epi32(static_cast<int>(0xFF000000U))));
}

// `addMaskRow` sixteen pixels at a time, where the processor has wider vectors (AVX2), the last few among
// sixteen of which only they are read and laid. The rows of opacities must be readable sixteen past `end`.
[[gnu::target("avx2")]] void addMaskRowWide(uint32_t* row, const uint8_t* upper, const uint8_t* lower,
                                            int begin, int end, uint32_t wy, const MaskColour& k, int least) {
  const __m128i faint = _mm_set1_epi8(static_cast<char>(least - 1));
  const __m256i half = _mm256_set1_epi16(128);
  const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000U));
  const __m256i below = _mm256_set1_epi16(static_cast<int16_t>(wy));
  const __m256i kb = _mm256_set1_epi16(static_cast<int16_t>(k.b << 8));
  const __m256i kg = _mm256_set1_epi16(static_cast<int16_t>(k.g));
  const __m256i kr = _mm256_set1_epi16(static_cast<int16_t>(k.r << 8));
  const __m256i high_bytes = _mm256_set1_epi16(static_cast<int16_t>(0xFF00));
  const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  const __m128i halves = _mm_setr_epi8(0, 1, 2, 3, 8, 9, 10, 11, 4, 5, 6, 7, 12, 13, 14, 15);
  for (int at = begin; at < end; at += 16) {
    const __m128i top = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + at));
    const __m128i bottom = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + at));
    // Sixteen places of which neither row is as opaque as the least that adds anything add nothing.
    const __m128i stronger = _mm_subs_epu8(_mm_max_epu8(top, bottom), faint);
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(stronger, _mm_setzero_si128())) == 0xFFFF) continue;
    // The upper times 256, and the lower's difference from it times `wy`: in 16 bits the difference's
    // product may wrap, but the sum, being the two weighted, does not. The places are taken in the order
    // 0–3, 8–11 in the first half and 4–7, 12–15 in the second, so that pixels come out of the interleaving
    // below in their own order.
    const __m256i upper_lanes = _mm256_cvtepu8_epi16(_mm_shuffle_epi8(top, halves));
    __m256i v = _mm256_srli_epi16(
        _mm256_add_epi16(
            _mm256_add_epi16(
                _mm256_slli_epi16(upper_lanes, 8),
                _mm256_mullo_epi16(
                    _mm256_sub_epi16(_mm256_cvtepu8_epi16(_mm_shuffle_epi8(bottom, halves)), upper_lanes),
                    below)),
            half),
        8);
    v = _mm256_add_epi16(v, _mm256_srli_epi16(v, 7));
    // Each colour's product over 256: the high half of the product with the colour times 256, or for green,
    // which lies a byte up, the product's high byte where it lies.
    const __m256i r = _mm256_mulhi_epu16(v, kr);
    const __m256i bg =
        _mm256_or_si256(_mm256_mulhi_epu16(v, kb), _mm256_and_si256(_mm256_mullo_epi16(v, kg), high_bytes));
    // Each eight laid whole, or through a lane mask where the row ends among them, which reads and writes
    // only its own pixels.
    const __m256i first = _mm256_unpacklo_epi16(bg, r);
    const __m256i second = _mm256_unpackhi_epi16(bg, r);
    auto* to = reinterpret_cast<__m256i*>(row + at);
    if (at + 16 <= end) {
      _mm256_storeu_si256(to, _mm256_or_si256(_mm256_adds_epu8(_mm256_loadu_si256(to), first), opaque));
      _mm256_storeu_si256(to + 1,
                          _mm256_or_si256(_mm256_adds_epu8(_mm256_loadu_si256(to + 1), second), opaque));
      continue;
    }
    // The row ends among these sixteen.
    const int left = end - at;
    if (left < 8) {
      addSomeWide(row + at, left, first, lanes);
      continue;
    }
    _mm256_storeu_si256(to, _mm256_or_si256(_mm256_adds_epu8(_mm256_loadu_si256(to), first), opaque));
    if (left > 8) addSomeWide(row + at + 8, left - 8, second, lanes);
  }
}
#endif

// Adds the mask's colour to the target's row over [begin, end), laid by the opacities of two sampled rows
// weighted as one, `wy` of 256 to the lower, as `twoWay` does.
void addMaskRow(uint32_t* row, const uint8_t* upper, const uint8_t* lower, int begin, int end, uint32_t wy,
                const MaskColour& k, int least) {
  int at = begin;
#if defined(__SSE2__)
  static const bool wide = __builtin_cpu_supports("avx2");
  if (vectors && wide_vectors && wide) return addMaskRowWide(row, upper, lower, begin, end, wy, k, least);
  if (vectors) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(128);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000U));
    const __m128i below = _mm_set1_epi16(static_cast<int16_t>(wy));
    const __m128i above = _mm_set1_epi16(static_cast<int16_t>(256 - wy));
    const __m128i kb = _mm_set1_epi16(static_cast<int16_t>(k.b));
    const __m128i kg = _mm_set1_epi16(static_cast<int16_t>(k.g));
    const __m128i kr = _mm_set1_epi16(static_cast<int16_t>(k.r));
    const auto eight = [&](uint32_t* to, const uint8_t* top_row, const uint8_t* bottom_row) {
      const __m128i top = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(top_row));
      const __m128i bottom = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom_row));
      const __m128i faint = _mm_set1_epi8(static_cast<char>(least - 1));
      if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_subs_epu8(_mm_max_epu8(top, bottom), faint), zero)) == 0xFFFF)
        return;
      __m128i v =
          _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(top, zero), above),
                                                     _mm_mullo_epi16(_mm_unpacklo_epi8(bottom, zero), below)),
                                       half),
                         8);
      v = _mm_add_epi16(v, _mm_srli_epi16(v, 7));
      const __m128i b = _mm_srli_epi16(_mm_mullo_epi16(v, kb), 8);
      const __m128i g = _mm_srli_epi16(_mm_mullo_epi16(v, kg), 8);
      const __m128i r = _mm_srli_epi16(_mm_mullo_epi16(v, kr), 8);
      const __m128i bg = _mm_or_si128(b, _mm_slli_epi16(g, 8));
      auto* first = reinterpret_cast<__m128i*>(to);
      auto* second = reinterpret_cast<__m128i*>(to + 4);
      _mm_storeu_si128(
          first, _mm_or_si128(_mm_adds_epu8(_mm_loadu_si128(first), _mm_unpacklo_epi16(bg, r)), opaque));
      _mm_storeu_si128(
          second, _mm_or_si128(_mm_adds_epu8(_mm_loadu_si128(second), _mm_unpackhi_epi16(bg, r)), opaque));
    };
    for (; at + 8 <= end; at += 8) eight(row + at, upper + at, lower + at);
    // The last few, laid as eight on a copy of them.
    if (at < end) {
      const int left = end - at;
      uint32_t pixels[8] = {};
      uint8_t top[8] = {};
      uint8_t bottom[8] = {};
      std::copy_n(row + at, left, pixels);
      std::copy_n(upper + at, left, top);
      std::copy_n(lower + at, left, bottom);
      eight(pixels, top, bottom);
      std::copy_n(pixels, left, row + at);
      at = end;
    }
  }
#endif
  for (; at < end; ++at) {
    const uint32_t opacity = (upper[at] * (256 - wy) + lower[at] * wy + 128) >> 8;
    if (opacity != 0) row[at] = addedFromMask(row[at], opacity, k);
  }
}

// An upright copy of a mask, added: each source row's opacities are sampled at the columns once, and two
// such rows weighted for each target row between them; the mask's colour, tinted, is added as far as the
// opacity so found lays it. What is transparent in a source row is not sampled, and where two rows are,
// nothing is added.
void addMask(Pixels target, const PixelBox& area, const Copy& copy) {
  const Mask& mask = *copy.mask;
  const auto tinted = [&](int shift, uint8_t tint) {
    return over255(over255(((mask.colour >> shift) & 0xFF) * tint) * copy.alpha);
  };
  const MaskColour k{tinted(0, copy.color.b), tinted(8, copy.color.g), tinted(16, copy.color.r)};
  if ((k.r | k.g | k.b) == 0) return;
  // The least opacity at which the colour adds anything: faint, a copy's outskirts add nothing.
  const uint32_t brightest = std::max({k.r, k.g, k.b});
  int least = 1;
  while (least < 256 && brightest * (least + (least >> 7)) < 256) ++least;
  if (least == 256) return;
  thread_local std::vector<Column> columns;
  thread_local std::vector<uint16_t> wx;
  const int count = uprightColumns(area, copy, columns, wx);
  if (count == 0) return;
  const int group_count = (count + 7) / 8;
  thread_local std::vector<MaskGroup> groups;
  groups.resize(static_cast<size_t>(group_count));
  for (int group = 0; group < group_count; ++group) {
    MaskGroup& each = groups[group];
    const int first = group * 8;
    const int last = std::min(count, first + 8) - 1;
    const int low = std::min(columns[first].x0, columns[last].x0);
    const int high = std::max(columns[first].x1, columns[last].x1);
    each.base = low;
    each.shuffled = high - low < 16;
    for (int lane = 0; lane < 8; ++lane) {
      const int column = first + lane;
      // Past the last column, a lane samples nothing: a place, weighed by nothing.
      const bool used = column <= last;
      each.places[lane] = static_cast<uint8_t>(used ? columns[column].x0 - low : 0);
      each.places[8 + lane] = static_cast<uint8_t>(used ? columns[column].x1 - low : 0);
      each.keep[lane] = static_cast<uint16_t>(used ? 256 - wx[column] : 0);
      each.take[lane] = static_cast<uint16_t>(used ? wx[column] : 0);
    }
  }
  const Column& front = columns.front();
  const bool rising = columns[count - 1].x0 >= front.x0;
  thread_local Reach reach;
  reach.make(columns.data(), count, copy.from, rising);

  struct Sampled {
    int row = -1;
    int begin = 0;
    int end = 0;
    int most = 0;  // the greatest opacity of the source row
    std::vector<uint8_t> opacities;
  };
  thread_local Sampled kept[2];
  for (Sampled& each : kept) each.row = -1;
  const auto sample = [&](Sampled& into, int source_row) {
    into.row = source_row;
    into.opacities.assign(static_cast<size_t>(group_count) * 8 + 16, 0);
    const Mask::Extent extent = mask.extents[source_row];
    into.begin = into.end = 0;
    into.most = extent.most;
    if (extent.begin >= extent.end) return;
    // Only the columns whose two places are not both outside what the row holds.
    std::tie(into.begin, into.end) = reach.of(extent.begin, extent.end);
    if (into.begin >= into.end) return;
    const uint8_t* row = mask.opacities.data() + static_cast<ptrdiff_t>(source_row) * mask.pitch;
    const int first = into.begin / 8;
    const int end = (into.end + 7) / 8;
#if defined(__SSE2__)
    static const bool shuffles = __builtin_cpu_supports("ssse3");
    if (vectors && shuffles) {
      return sampleOpacitiesShuffled(row, columns.data(), wx.data(), groups.data(), count, first, end,
                                     into.opacities.data());
    }
#endif
    sampleOpacities(row, columns.data(), wx.data(), groups.data(), count, first, end, into.opacities.data());
  };
  const auto find = [&](int source_row) -> Sampled* {
    for (Sampled& each : kept) {
      if (each.row == source_row) return &each;
    }
    return nullptr;
  };
  const auto other = [&](const Sampled* one) { return one == &kept[0] ? &kept[1] : &kept[0]; };

  const Mapping& m = copy.mapping;
  const int64_t v_origin = fixed(m.v0 + 0.5 * m.dv_dy);
  const int64_t dv_dy = fixed(m.dv_dy);
  const int last_y = copy.from.bottom - 1;
#if defined(__SSE2__)
  static const bool processor_wide = __builtin_cpu_supports("avx2");
  const bool wide = vectors && wide_vectors && processor_wide;
#endif
  for (int y = area.top; y < area.bottom; ++y) {
    const int64_t v = v_origin + y * dv_dy;
    if (v < copy.from.top * kOne || v >= copy.from.bottom * kOne) continue;
    const int64_t sv = v - kOne / 2;
    const auto iy = static_cast<int>(sv >> kShift);
    const auto wy = static_cast<uint32_t>((sv >> 8) & 0xFF);
    const int upper_row = std::clamp(iy, copy.from.top, last_y);
    const int lower_row = std::clamp(iy + 1, copy.from.top, last_y);
    Sampled* upper = find(upper_row);
    if (!upper) {
      upper = other(find(lower_row));
      sample(*upper, upper_row);
    }
    Sampled* lower = find(lower_row);
    if (!lower) {
      lower = other(upper);
      sample(*lower, lower_row);
    }
    // Between two rows too faint to add anything, nothing is added.
    if (std::max(upper->most, wy != 0 ? lower->most : 0) < least) continue;
    int begin = upper->begin;
    int end = upper->end;
    if (wy != 0 && lower->begin < lower->end) {
      begin = begin < end ? std::min(begin, lower->begin) : lower->begin;
      end = std::max(end, lower->end);
    }
    if (begin >= end) continue;
    // Past `end` both rows are transparent, which adds nothing: taken on to whole groups of sixteen, a row
    // leaves no pixels to be added one at a time but at the area's edge.
    end = std::min(count, begin + (end - begin + 15) / 16 * 16);
    uint32_t* row = target.words + static_cast<ptrdiff_t>(y) * target.pitch + front.x;
#if defined(__SSE2__)
    if (wide) {
      addMaskRowWide(row, upper->opacities.data(), lower->opacities.data(), begin, end, wy, k, least);
      continue;
    }
#endif
    addMaskRow(row, upper->opacities.data(), lower->opacities.data(), begin, end, wy, k, least);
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
      const size_t first = copy.runs->rows[row_of_runs];
      const size_t last = copy.runs->rows[row_of_runs + 1];
      if constexpr (kTinted) {
        // Tinted, nothing is copied as it is: the row is laid from its first run to its last as one, many
        // short runs (lettering) costing more than the transparent pixels between them, which are passed
        // over by the vectors.
        if (first == last) continue;
        const int begin = std::max(area.left, runs[first].begin - dx);
        const int end = std::min(area.right, runs[last - 1].end - dx);
        if (begin < end) layRow<kTinted, kBlend>(row, from, begin, end, copy);
        continue;
      }
      for (size_t at = first; at < last; ++at) {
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
  // Tinted wholly transparent, or too faint or too dark to add anything even where the source is white and
  // opaque, a copy lays nothing.
  const uint32_t weight = copy.alpha + (copy.alpha >> 7U);
  if (copy.blend != Blend::Replace && copy.alpha == 0) return;
  if (copy.blend == Blend::Add &&
      (copy.color.r * weight >> 8 | copy.color.g * weight >> 8 | copy.color.b * weight >> 8) == 0)
    return;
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
  if (copy.mask && copy.blend == Blend::Add && copy.smooth && m.du_dy == 0 && m.dv_dx == 0)
    return addMask(target, area, copy);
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
    // Tinted, a pixel may be transparent where it was not, but not the other way round.
    plain.runs_x = copy.runs_x + copy.from.left;
    plain.runs_y = copy.runs_y + copy.from.top;
    return copy.smooth ? blitSmooth<true>(target, area, plain) : blitSmooth<false>(target, area, plain);
  }
  if (copy.smooth) return blitSmooth<true>(target, area, copy);
  blitSmooth<false>(target, area, copy);
}

void useVectors(bool on) { vectors = on; }

void useWideVectors(bool on) { wide_vectors = on; }

void fill(Pixels target, const PixelBox& area, Color color, uint8_t alpha) {
  const uint32_t source = 0xFF000000U | uint32_t{color.r} << 16 | uint32_t{color.g} << 8 | color.b;
  for (int y = area.top; y < area.bottom; ++y) {
    uint32_t* row = target.words + static_cast<ptrdiff_t>(y) * target.pitch;
    if (alpha == 255) {
      std::fill(row + area.left, row + area.right, source);
    } else {
      layConstant<Blend::Blend, false>(row, area.left, area.right,
                                       (source & 0xFFFFFF) | uint32_t{alpha} << 24, {});
    }
  }
}

std::unique_ptr<Mask> Mask::of(const uint32_t* words, int pitch, int width, int height) {
  std::optional<uint32_t> colour;
  for (int y = 0; y < height; ++y) {
    const uint32_t* row = words + static_cast<ptrdiff_t>(y) * pitch;
    for (int x = 0; x < width; ++x) {
      if (row[x] >> 24 == 0) continue;
      if (!colour) colour = row[x] & 0xFFFFFF;
      if ((row[x] & 0xFFFFFF) != *colour) return nullptr;
    }
  }
  if (!colour) return nullptr;
  auto mask = std::make_unique<Mask>();
  mask->colour = *colour;
  mask->pitch = width + kPadding;
  mask->opacities.assign(static_cast<size_t>(mask->pitch) * height, 0);
  mask->extents.assign(static_cast<size_t>(height), {0, 0, 0});
  for (int y = 0; y < height; ++y) {
    const uint32_t* row = words + static_cast<ptrdiff_t>(y) * pitch;
    uint8_t* opacities = mask->opacities.data() + static_cast<ptrdiff_t>(y) * mask->pitch;
    Extent& extent = mask->extents[y];
    for (int x = 0; x < width; ++x) {
      opacities[x] = static_cast<uint8_t>(row[x] >> 24);
      if (opacities[x] == 0) continue;
      if (extent.begin == extent.end) extent.begin = x;
      extent.end = x + 1;
      extent.most = std::max<int>(extent.most, opacities[x]);
    }
  }
  return mask;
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

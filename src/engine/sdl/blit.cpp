#include "engine/sdl/blit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#include <immintrin.h>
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
template <Blend kBlend>
void layRows(uint32_t* row, const uint32_t* upper, const uint32_t* lower, int begin, int end, uint32_t wy,
             const Copy& copy) {
  static_assert(kBlend != Blend::Replace);
  int at = begin;
#if defined(__SSE2__)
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
template <bool kTinted, Blend kBlend>
void laySpan(uint32_t* row, const uint32_t* from, int count, const Copy& copy) {
  static_assert(kBlend != Blend::Replace);
  int x = 0;
#if defined(__SSE2__)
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
  columns.resize(static_cast<size_t>(std::max(0, area.right - area.left)));
  wx.resize(columns.size() + 8);  // sampleRow reads eight at a time
  int count = 0;
  for (int x = area.left; x < area.right; ++x) {
    const int64_t u = u_origin + x * du_dx;
    if (u < copy.from.left * kOne || u >= copy.from.right * kOne) continue;
    const int64_t su = u - kOne / 2;
    const auto ix = static_cast<int>(su >> kShift);
    columns[count] = {x, std::clamp(ix, copy.from.left, last_x), std::clamp(ix + 1, copy.from.left, last_x)};
    wx[count] = static_cast<uint16_t>((su >> 8) & 0xFF);
    ++count;
  }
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
      int first = low;
      while (first <= high && empty(row[first])) ++first;
      if (first > high) {
        end = 0;
      } else {
        int last = high;
        while (empty(row[last])) --last;
        const Column* all = columns.data();
        const auto before = [&](const Column& column) {
          return rising ? column.x1 < first : column.x0 > last;
        };
        const auto within = [&](const Column& column) {
          return rising ? column.x0 <= last : column.x1 >= first;
        };
        begin = static_cast<int>(std::partition_point(all, all + count, before) - all);
        end = static_cast<int>(std::partition_point(all + begin, all + count, within) - all);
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

// Vectors of pixels for the kernels of `blit_kernels.inc`: the same operations four pixels to a vector
// (SSE2), eight (AVX2) or sixteen (AVX-512), so that each kernel is written once. A pixel's four channels are
// taken apart into 16-bit lanes, by `low` for the first two pixels of each 128-bit block and by `high` for
// the other two, and `pack` puts them back; so wider vectors lay each pixel where narrower ones do, and each
// lane of a pixel is that of its blue, green, red and alpha in turn. This is the one file that knows the
// instruction sets: the kernels name only these operations.
#pragma once

#include <cstdint>

#include "engine/device.h"

#if defined(__SSE2__)
#include <immintrin.h>
// Whether the processor's sets of kernels (SSE2, AVX2, AVX-512) are built beside the portable one.
#define KINGDOMS_VECTOR_KERNELS 1
#else
#define KINGDOMS_VECTOR_KERNELS 0
#endif

namespace engine::sdl {

// The lanes of the portable kernels, which take no vectors: their plain loops are the reference that every
// other set is held to. Each kernel takes its vectors only `if constexpr (kVectors)`, which the portable set
// discards, so that these need only be declared: none is defined, so a portable kernel that could run on a
// vector would not link.
struct NoLanes {
  struct V {};
  static constexpr int kPixels = 1;
  static constexpr int kSpread = 1;
  static constexpr bool kShuffles = false;
  static constexpr bool kRoundsProducts = false;
  static V load(const uint32_t* at);
  static void store(uint32_t* at, V pixels);
  static V loadFirst(const uint32_t* at, int count);
  static void storeFirst(uint32_t* at, V pixels, int count);
  static void storeAfter(uint32_t* at, V pixels, int kept);
  static V zero();
  static V splat(uint32_t pixel);
  static V splat16(uint32_t lane);
  static V tint(Color color, uint8_t alpha);
  static V low(V pixels);
  static V high(V pixels);
  static V pack(V low, V high);
  static V add(V a, V b);
  static V sub(V a, V b);
  static V mul(V a, V b);
  static V over256(V a);
  static V shiftDown(V a, int bits);
  static V addBytes(V a, V b);
  static V either(V a, V b);
  static V both(V a, V b);
  static V shiftUp(V a, int bits);
  static V mulHigh(V a, V b);
  static V mulRounded(V a, V b);
  static V most(V a, V b);
  static bool anyAbove(V a, V b);
  static V interleaveLow(V a, V b);
  static V interleaveHigh(V a, V b);
  static V opacities(const uint8_t* at);
  static V add32(V a, V b);
  static V sub32(V a, V b);
  static V shiftUp32(V a, int bits);
  static V shiftDown32(V a, int bits);
  static V wholeOf(V fixed, int bits);
  static V madd(V a, V b);
  static V packed(V a, V b);
  template <int kLane>
  static V spread(V a);
  static V steps(int32_t d, int count);
  static V pairs(const uint32_t* source, const int32_t* place, int first);
  static void byChannel(V pairs, V& first, V& second);
  static V alphas(V lanes);
  static bool same(V a, V b);
  static void spreadPixels(const uint32_t* upper, uint16_t* to);
  static void weighPixels(const uint32_t* upper, const uint32_t* lower, uint32_t wy, uint16_t* to);
  template <class Column>
  static void between(const uint16_t* lanes, const Column* column, V& low, V& high);
  static uint32_t bilinear(const uint32_t* upper, const uint32_t* lower, int x0, int x1, uint32_t wx,
                           uint32_t wy);
  static void bilinearWeights(const uint16_t* wx, uint32_t wy, uint64_t* to);
  template <bool kAdjacent>
  static void bilinearTwo(const uint32_t* upper, const uint32_t* lower, int first_x0, int first_x1,
                          int second_x0, int second_x1, const uint64_t* weights, uint32_t* to);
  template <bool kClear>
  static void linearTwo(const uint32_t* row, int first, int second, const uint64_t* spread, uint32_t* to);
  static constexpr int kLinear = 1;
  template <bool kClear, class Column>
  static void linear(const uint32_t* row, const Column* column, const uint64_t* spread, uint32_t* to);
  static void linearOpacities(const uint8_t* bytes, const uint8_t* places, const uint16_t* keep,
                              const uint16_t* take, uint8_t* to);
};

#if KINGDOMS_VECTOR_KERNELS
// What every set takes alike, in 128 bits: samples of one or two pixels, which wider vectors would only
// gather into (sampling a magnified row's columns a whole vector at a time took longer with AVX2, its
// gathers outweighing its wider arithmetic; but four at a time, two to each 128-bit block, takes fewer
// instructions, and AVX2 and AVX-512 have a `linear` of their own), and the sampling of a mask's opacities,
// by byte shuffles (SSSE3), which only the sets with `kShuffles` take.
struct TwoPixels {
  // The pixels at x0 and x1 of a row, side by side in the low 64 bits.
  template <bool kAdjacent = false>
  [[gnu::always_inline]] static __m128i pairAt(const uint32_t* row, int x0, int x1) {
    if (kAdjacent || x1 == x0 + 1) return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + x0));
    return _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(row[x0])),
                              _mm_cvtsi32_si128(static_cast<int>(row[x1])));
  }
  // A pair's lanes times the weights of its left pixel over its four lanes and of its right over theirs.
  [[gnu::always_inline]] static __m128i weighed(__m128i pair, __m128i weights) {
    return _mm_mullo_epi16(_mm_unpacklo_epi8(pair, _mm_setzero_si128()), weights);
  }
  // Each 16-bit lane of the four of `weights` (a column's, as `bilinearWeights` lays them) over four lanes:
  // the first two for the upper pair, the other two for the lower.
  [[gnu::always_inline]] static void corners(__m128i weights, __m128i& upper, __m128i& lower) {
    const __m128i doubled = _mm_unpacklo_epi16(weights, weights);
    upper = _mm_unpacklo_epi32(doubled, doubled);
    lower = _mm_unpackhi_epi32(doubled, doubled);
  }
  // The sums of two columns' weighed pairs, in the low half the first's and in the high the second's, over
  // 256, rounded down or (`kRound`) to the nearest, packed as two pixels.
  template <bool kRound>
  [[gnu::always_inline]] static __m128i summedTwo(__m128i first, __m128i second) {
    __m128i sum = _mm_add_epi16(_mm_unpacklo_epi64(first, second), _mm_unpackhi_epi64(first, second));
    if constexpr (kRound) sum = _mm_add_epi16(sum, _mm_set1_epi16(128));
    const __m128i both = _mm_srli_epi16(sum, 8);
    return _mm_packus_epi16(both, both);
  }

  // The pixel sampled bilinearly between the pixels at x0 and x1 of two rows, `wx` and `wy` of 256 to the
  // second of each, as `fourWay` weighs them.
  [[gnu::always_inline]] static uint32_t bilinear(const uint32_t* upper, const uint32_t* lower, int x0,
                                                  int x1, uint32_t wx, uint32_t wy) {
    const uint32_t w11 = (wx * wy) >> 8;
    // The weights of the left and the right pixel, each over its four lanes.
    const auto spread = [](uint32_t left, uint32_t right) {
      const __m128i both = _mm_cvtsi32_si128(static_cast<int>(left | right << 16));
      const __m128i doubled = _mm_unpacklo_epi16(both, both);
      return _mm_unpacklo_epi32(doubled, doubled);
    };
    __m128i sum = _mm_add_epi16(weighed(pairAt(upper, x0, x1), spread(256 - wx - wy + w11, wx - w11)),
                                weighed(pairAt(lower, x0, x1), spread(wy - w11, w11)));
    sum = _mm_srli_epi16(_mm_add_epi16(sum, _mm_srli_si128(sum, 8)), 8);
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum)));
  }
  // The four weights of each of eight columns, as `fourWay` makes them from its `wx` and the rows' `wy`: of
  // the upper left, upper right, lower left and lower right pixel, 16 bits each, a column to a word of `to`.
  [[gnu::always_inline]] static void bilinearWeights(const uint16_t* wx, uint32_t wy, uint64_t* to) {
    const __m128i wy8 = _mm_set1_epi16(static_cast<int16_t>(wy));
    const __m128i wx8 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(wx));
    const __m128i w11 = _mm_srli_epi16(_mm_mullo_epi16(wx8, wy8), 8);
    const __m128i w10 = _mm_sub_epi16(wx8, w11);
    const __m128i w01 = _mm_sub_epi16(wy8, w11);
    const __m128i w00 = _mm_add_epi16(_mm_sub_epi16(_mm_sub_epi16(_mm_set1_epi16(256), wx8), wy8), w11);
    const __m128i low_top = _mm_unpacklo_epi16(w00, w10);
    const __m128i low_bottom = _mm_unpacklo_epi16(w01, w11);
    const __m128i high_top = _mm_unpackhi_epi16(w00, w10);
    const __m128i high_bottom = _mm_unpackhi_epi16(w01, w11);
    auto* out = reinterpret_cast<__m128i*>(to);
    _mm_storeu_si128(out, _mm_unpacklo_epi32(low_top, low_bottom));
    _mm_storeu_si128(out + 1, _mm_unpackhi_epi32(low_top, low_bottom));
    _mm_storeu_si128(out + 2, _mm_unpacklo_epi32(high_top, high_bottom));
    _mm_storeu_si128(out + 3, _mm_unpackhi_epi32(high_top, high_bottom));
  }
  // Two columns sampled bilinearly, each between its pixels x0 and x1 (`kAdjacent`: side by side) of two
  // rows by its weights of `bilinearWeights`, as `fourWay` weighs them, into `to[0]` and `to[1]`.
  template <bool kAdjacent>
  [[gnu::always_inline]] static void bilinearTwo(const uint32_t* upper, const uint32_t* lower, int first_x0,
                                                 int first_x1, int second_x0, int second_x1,
                                                 const uint64_t* weights, uint32_t* to) {
    const auto sums = [&](int which, int x0, int x1) {
      __m128i above;
      __m128i below;
      corners(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(weights + which)), above, below);
      return _mm_add_epi16(weighed(pairAt<kAdjacent>(upper, x0, x1), above),
                           weighed(pairAt<kAdjacent>(lower, x0, x1), below));
    };
    _mm_storel_epi64(reinterpret_cast<__m128i*>(to),
                     summedTwo<false>(sums(0, first_x0, first_x1), sums(1, second_x0, second_x1)));
  }
  // Two columns sampled linearly, each between its pixel at `first` (or `second`) of a row and the next, by
  // the weights of the two spread over their lanes (two words of `spread` each), as `twoWay` weighs them,
  // into `to[0]` and `to[1]`. If `kClear`, a column between two transparent pixels is transparent black.
  template <bool kClear>
  [[gnu::always_inline]] static void linearTwo(const uint32_t* row, int first, int second,
                                               const uint64_t* spread, uint32_t* to) {
    const __m128i one = pairAt<true>(row, first, first + 1);
    const __m128i other = pairAt<true>(row, second, second + 1);
    __m128i two =
        summedTwo<true>(weighed(one, _mm_loadu_si128(reinterpret_cast<const __m128i*>(spread))),
                        weighed(other, _mm_loadu_si128(reinterpret_cast<const __m128i*>(spread + 2))));
    if constexpr (kClear) {
      // The four pixels' transparency, and then each column's: that of its left and its right pixel.
      const __m128i clear = _mm_cmpeq_epi32(
          _mm_and_si128(_mm_unpacklo_epi64(one, other), _mm_set1_epi32(static_cast<int>(0xFF000000U))),
          _mm_setzero_si128());
      two = _mm_andnot_si128(_mm_and_si128(_mm_shuffle_epi32(clear, _MM_SHUFFLE(2, 0, 2, 0)),
                                           _mm_shuffle_epi32(clear, _MM_SHUFFLE(3, 1, 3, 1))),
                             two);
    }
    _mm_storel_epi64(reinterpret_cast<__m128i*>(to), two);
  }
  // `kLinear` columns of a row side by side, sampled as `linearTwo` samples two: each column between its
  // pixel `x0` and the next.
  static constexpr int kLinear = 2;
  template <bool kClear, class Column>
  [[gnu::always_inline]] static void linear(const uint32_t* row, const Column* column, const uint64_t* spread,
                                            uint32_t* to) {
    linearTwo<kClear>(row, column[0].x0, column[1].x0, spread, to);
  }
  // Eight opacities sampled linearly, each between two bytes of the sixteen from `bytes`, at `places[i]`
  // and `places[8 + i]`, by `keep` and `take` of 256, as `twoWay` weighs them, into `to[0]` to `to[7]`.
  [[gnu::target("ssse3"), gnu::always_inline]] static void linearOpacities(
      const uint8_t* bytes, const uint8_t* places, const uint16_t* keep, const uint16_t* take, uint8_t* to) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i sampled = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes)),
                                             _mm_load_si128(reinterpret_cast<const __m128i*>(places)));
    const __m128i sum =
        _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(sampled, zero),
                                                    _mm_load_si128(reinterpret_cast<const __m128i*>(keep))),
                                    _mm_mullo_epi16(_mm_unpackhi_epi8(sampled, zero),
                                                    _mm_load_si128(reinterpret_cast<const __m128i*>(take)))),
                      _mm_set1_epi16(128));
    const __m128i eight = _mm_srli_epi16(sum, 8);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(to), _mm_packus_epi16(eight, eight));
  }
};

struct Sse2Lanes : TwoPixels {
  using V = __m128i;
  static constexpr int kPixels = 4;
  static constexpr bool kShuffles = false;  // no SSSE3
  // Whether `mulRounded` is had (SSSE3): each signed lane's product over 32768, rounded to the nearest. Here
  // it is only declared, for kernels that take it only where it is had.
  static constexpr bool kRoundsProducts = false;
  static V mulRounded(V a, V b);
  static constexpr int kSpread = 4;  // pixels that `spreadPixels` and `weighPixels` take

  [[gnu::always_inline]] static V load(const uint32_t* at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  }
  [[gnu::always_inline]] static void store(uint32_t* at, V pixels) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(at), pixels);
  }
  // The first `count` pixels from `at`, fewer than four, and transparent black after them; and their store,
  // which leaves the pixels after them as they were.
  [[gnu::always_inline]] static V loadFirst(const uint32_t* at, int count) {
    if (count == 1) return _mm_cvtsi32_si128(static_cast<int>(at[0]));
    const V two = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at));
    return count == 2 ? two : _mm_unpacklo_epi64(two, _mm_cvtsi32_si128(static_cast<int>(at[2])));
  }
  [[gnu::always_inline]] static void storeFirst(uint32_t* at, V pixels, int count) {
    if (count == 1) {
      at[0] = static_cast<uint32_t>(_mm_cvtsi128_si32(pixels));
      return;
    }
    _mm_storel_epi64(reinterpret_cast<__m128i*>(at), pixels);
    if (count == 3) at[2] = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_unpackhi_epi64(pixels, pixels)));
  }
  // A whole vector's pixels at `at` but the first `kept`, fewer than four, which are left as they were.
  [[gnu::always_inline]] static void storeAfter(uint32_t* at, V pixels, int kept) {
    const V keep = _mm_cmpgt_epi32(_mm_set1_epi32(kept), _mm_setr_epi32(0, 1, 2, 3));
    store(at, _mm_or_si128(_mm_and_si128(keep, load(at)), _mm_andnot_si128(keep, pixels)));
  }
  [[gnu::always_inline]] static V zero() { return _mm_setzero_si128(); }
  [[gnu::always_inline]] static V splat(uint32_t pixel) { return _mm_set1_epi32(static_cast<int>(pixel)); }
  [[gnu::always_inline]] static V splat16(uint32_t lane) {
    return _mm_set1_epi16(static_cast<int16_t>(lane));
  }
  // The lanes of a tint, as they lie in `low` and `high`: the alpha multiplies the opacity.
  [[gnu::always_inline]] static V tint(Color color, uint8_t alpha) {
    return _mm_setr_epi16(color.b, color.g, color.r, alpha, color.b, color.g, color.r, alpha);
  }

  [[gnu::always_inline]] static V low(V pixels) { return _mm_unpacklo_epi8(pixels, _mm_setzero_si128()); }
  [[gnu::always_inline]] static V high(V pixels) { return _mm_unpackhi_epi8(pixels, _mm_setzero_si128()); }
  [[gnu::always_inline]] static V pack(V low, V high) { return _mm_packus_epi16(low, high); }

  [[gnu::always_inline]] static V add(V a, V b) { return _mm_add_epi16(a, b); }
  [[gnu::always_inline]] static V sub(V a, V b) { return _mm_sub_epi16(a, b); }
  [[gnu::always_inline]] static V mul(V a, V b) { return _mm_mullo_epi16(a, b); }
  [[gnu::always_inline]] static V over256(V a) { return _mm_srli_epi16(a, 8); }
  [[gnu::always_inline]] static V shiftDown(V a, int bits) { return _mm_srli_epi16(a, bits); }
  [[gnu::always_inline]] static V addBytes(V a, V b) { return _mm_adds_epu8(a, b); }
  [[gnu::always_inline]] static V either(V a, V b) { return _mm_or_si128(a, b); }
  [[gnu::always_inline]] static V both(V a, V b) { return _mm_and_si128(a, b); }
  [[gnu::always_inline]] static V shiftUp(V a, int bits) { return _mm_slli_epi16(a, bits); }
  [[gnu::always_inline]] static V mulHigh(V a, V b) { return _mm_mulhi_epu16(a, b); }
  [[gnu::always_inline]] static V most(V a, V b) { return _mm_max_epi16(a, b); }
  // Whether any lane of the one is greater than that of the other.
  [[gnu::always_inline]] static bool anyAbove(V a, V b) {
    return _mm_movemask_epi8(_mm_cmpgt_epi16(a, b)) != 0;
  }
  // The 16-bit lanes of two vectors taken in turn, from the first half of each 128-bit block, or the second.
  [[gnu::always_inline]] static V interleaveLow(V a, V b) { return _mm_unpacklo_epi16(a, b); }
  [[gnu::always_inline]] static V interleaveHigh(V a, V b) { return _mm_unpackhi_epi16(a, b); }
  // Opacities, a byte each, from `at`: one to each 16-bit lane, twice as many as a vector holds pixels, in
  // the order in which `interleaveLow` and then `interleaveHigh` take them out.
  [[gnu::always_inline]] static V opacities(const uint8_t* at) {
    return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(at)), _mm_setzero_si128());
  }
  // 32-bit lanes, one to a pixel's place: sums, differences and shifts, and the sums of each two 16-bit
  // products (`madd`); `packed` narrows two vectors of them to 16 bits, as `pack` does pixels' lanes.
  [[gnu::always_inline]] static V add32(V a, V b) { return _mm_add_epi32(a, b); }
  [[gnu::always_inline]] static V sub32(V a, V b) { return _mm_sub_epi32(a, b); }
  [[gnu::always_inline]] static V shiftUp32(V a, int bits) { return _mm_slli_epi32(a, bits); }
  [[gnu::always_inline]] static V shiftDown32(V a, int bits) { return _mm_srli_epi32(a, bits); }
  [[gnu::always_inline]] static V wholeOf(V fixed, int bits) { return _mm_srai_epi32(fixed, bits); }
  [[gnu::always_inline]] static V madd(V a, V b) { return _mm_madd_epi16(a, b); }
  [[gnu::always_inline]] static V packed(V a, V b) { return _mm_packs_epi32(a, b); }
  // The 32-bit lane `kLane` of each 128-bit block over the block.
  template <int kLane>
  [[gnu::always_inline]] static V spread(V a) {
    return _mm_shuffle_epi32(a, kLane * 0x55);
  }
  // 0, d, 2d and so on, one to each 32-bit lane, up to the lane `count - 1`, which the rest repeat.
  [[gnu::always_inline]] static V steps(int32_t d, int count) {
    const auto step = [&](int lane) { return (lane < count ? lane : count - 1) * d; };
    return _mm_setr_epi32(0, step(1), step(2), step(3));
  }
  // Of each 128-bit block, the two pairs of pixels side by side at `place[first]` and `place[first + 1]`
  // from `source`, and so on for the block four places on.
  [[gnu::always_inline]] static V pairs(const uint32_t* source, const int32_t* place, int first) {
    return _mm_castpd_si128(_mm_loadh_pd(
        _mm_castsi128_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(source + place[first]))),
        reinterpret_cast<const double*>(source + place[first + 1])));
  }
  // The first and the second pair of pixels of each 128-bit block, one byte to a 16-bit lane, channel by
  // channel: the blues of the two pixels, then their greens, reds and alphas.
  [[gnu::always_inline]] static void byChannel(V pairs, V& first, V& second) {
    const V one = low(pairs);
    const V other = high(pairs);
    first = _mm_unpacklo_epi16(one, _mm_srli_si128(one, 8));
    second = _mm_unpacklo_epi16(other, _mm_srli_si128(other, 8));
  }
  // Each pixel's alpha lane over its four lanes.
  [[gnu::always_inline]] static V alphas(V lanes) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(lanes, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
  }
  // Whether every pixel of the one is that of the other.
  [[gnu::always_inline]] static bool same(V a, V b) {
    return _mm_movemask_epi8(_mm_cmpeq_epi32(a, b)) == 0xFFFF;
  }

  // Four pixels' sixteen lanes, of the upper row or of two rows weighted as one, `wy` of 256 to the lower,
  // as `twoWay` weighs them: a lane of the upper times 256, and the difference times `wy`, which add up to
  // what fits in 16 bits, and so are taken in them.
  [[gnu::always_inline]] static void spreadPixels(const uint32_t* upper, uint16_t* to) {
    const V top = load(upper);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), low(top));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 8), high(top));
  }
  [[gnu::always_inline]] static void weighPixels(const uint32_t* upper, const uint32_t* lower, uint32_t wy,
                                                 uint16_t* to) {
    const V top = load(upper);
    const V bottom = load(lower);
    const V below = splat16(wy);
    const auto weighed = [&](V t, V b) {
      const V sum = _mm_add_epi16(_mm_slli_epi16(t, 8), _mm_mullo_epi16(_mm_sub_epi16(b, t), below));
      return _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(128)), 8);
    };
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), weighed(low(top), low(bottom)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 8), weighed(high(top), high(bottom)));
  }

  // The samples of the four columns from `column` between the pixels of a row of lanes, each as `twoWay`
  // weighs its two pixels, in the lanes that `low` and `high` make of them. A column holds the place of its
  // left pixel's lanes (`lane`) and its weights over the eight lanes of the two (`weights`).
  template <class Column>
  [[gnu::always_inline]] static void between(const uint16_t* lanes, const Column* column, V& low, V& high) {
    const auto two = [&](const Column& one, const Column& other) {
      const V first = _mm_mullo_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes + one.lane)),
                                      _mm_load_si128(reinterpret_cast<const __m128i*>(one.weights)));
      const V second = _mm_mullo_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes + other.lane)),
                                       _mm_load_si128(reinterpret_cast<const __m128i*>(other.weights)));
      return _mm_srli_epi16(
          _mm_add_epi16(_mm_add_epi16(_mm_unpacklo_epi64(first, second), _mm_unpackhi_epi64(first, second)),
                        _mm_set1_epi16(128)),
          8);
    };
    low = two(column[0], column[1]);
    high = two(column[2], column[3]);
  }
};

struct Avx2Lanes : TwoPixels {
  using V = __m256i;
  static constexpr int kPixels = 8;
  static constexpr bool kShuffles = true;
  static constexpr int kSpread = 4;

  [[gnu::target("avx2"), gnu::always_inline]] static V load(const uint32_t* at) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
  }
  [[gnu::target("avx2"), gnu::always_inline]] static void store(uint32_t* at, V pixels) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(at), pixels);
  }
  // As `Sse2Lanes::loadFirst` and `storeFirst`, of fewer than eight, through a mask of their lanes: only
  // their own pixels are read and written.
  [[gnu::target("avx2"), gnu::always_inline]] static V firstOf(int count) {
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(count), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
  }
  [[gnu::target("avx2"), gnu::always_inline]] static V loadFirst(const uint32_t* at, int count) {
    return _mm256_maskload_epi32(reinterpret_cast<const int*>(at), firstOf(count));
  }
  [[gnu::target("avx2"), gnu::always_inline]] static void storeFirst(uint32_t* at, V pixels, int count) {
    _mm256_maskstore_epi32(reinterpret_cast<int*>(at), firstOf(count), pixels);
  }
  // Read and written whole, with the first `kept` as they were: the processor's masked store costs several
  // times a whole one.
  [[gnu::target("avx2"), gnu::always_inline]] static void storeAfter(uint32_t* at, V pixels, int kept) {
    store(at, _mm256_blendv_epi8(pixels, load(at), firstOf(kept)));
  }
  [[gnu::target("avx2"), gnu::always_inline]] static V zero() { return _mm256_setzero_si256(); }
  [[gnu::target("avx2"), gnu::always_inline]] static V splat(uint32_t pixel) {
    return _mm256_set1_epi32(static_cast<int>(pixel));
  }
  [[gnu::target("avx2"), gnu::always_inline]] static V splat16(uint32_t lane) {
    return _mm256_set1_epi16(static_cast<int16_t>(lane));
  }
  [[gnu::target("avx2"), gnu::always_inline]] static V tint(Color color, uint8_t alpha) {
    return _mm256_setr_epi16(color.b, color.g, color.r, alpha, color.b, color.g, color.r, alpha, color.b,
                             color.g, color.r, alpha, color.b, color.g, color.r, alpha);
  }

  [[gnu::target("avx2"), gnu::always_inline]] static V low(V pixels) {
    return _mm256_unpacklo_epi8(pixels, _mm256_setzero_si256());
  }
  [[gnu::target("avx2"), gnu::always_inline]] static V high(V pixels) {
    return _mm256_unpackhi_epi8(pixels, _mm256_setzero_si256());
  }
  [[gnu::target("avx2"), gnu::always_inline]] static V pack(V low, V high) {
    return _mm256_packus_epi16(low, high);
  }

  [[gnu::target("avx2"), gnu::always_inline]] static V add(V a, V b) { return _mm256_add_epi16(a, b); }
  [[gnu::target("avx2"), gnu::always_inline]] static V sub(V a, V b) { return _mm256_sub_epi16(a, b); }
  [[gnu::target("avx2"), gnu::always_inline]] static V mul(V a, V b) { return _mm256_mullo_epi16(a, b); }
  [[gnu::target("avx2"), gnu::always_inline]] static V over256(V a) { return _mm256_srli_epi16(a, 8); }
  [[gnu::target("avx2"), gnu::always_inline]] static V shiftDown(V a, int bits) {
    return _mm256_srli_epi16(a, bits);
  }
  [[gnu::target("avx2"), gnu::always_inline]] static V addBytes(V a, V b) { return _mm256_adds_epu8(a, b); }
  [[gnu::target("avx2"), gnu::always_inline]] static V either(V a, V b) { return _mm256_or_si256(a, b); }
  [[gnu::target("avx2"), gnu::always_inline]] static V both(V a, V b) { return _mm256_and_si256(a, b); }
  [[gnu::target("avx2"), gnu::always_inline]] static V shiftUp(V a, int bits) {
    return _mm256_slli_epi16(a, bits);
  }
  [[gnu::target("avx2"), gnu::always_inline]] static V mulHigh(V a, V b) { return _mm256_mulhi_epu16(a, b); }
  static constexpr bool kRoundsProducts = true;
  [[gnu::target("avx2"), gnu::always_inline]] static V mulRounded(V a, V b) {
    return _mm256_mulhrs_epi16(a, b);
  }
  [[gnu::target("avx2"), gnu::always_inline]] static V most(V a, V b) { return _mm256_max_epi16(a, b); }
  [[gnu::target("avx2"), gnu::always_inline]] static bool anyAbove(V a, V b) {
    return _mm256_movemask_epi8(_mm256_cmpgt_epi16(a, b)) != 0;
  }
  [[gnu::target("avx2"), gnu::always_inline]] static V interleaveLow(V a, V b) {
    return _mm256_unpacklo_epi16(a, b);
  }
  [[gnu::target("avx2"), gnu::always_inline]] static V interleaveHigh(V a, V b) {
    return _mm256_unpackhi_epi16(a, b);
  }
  // Sixteen: 0–3 and 8–11 in the first 128-bit block, 4–7 and 12–15 in the second, so that the interleaving
  // of each block takes them out in their own order.
  [[gnu::target("avx2"), gnu::always_inline]] static V opacities(const uint8_t* at) {
    const __m128i halves = _mm_setr_epi8(0, 1, 2, 3, 8, 9, 10, 11, 4, 5, 6, 7, 12, 13, 14, 15);
    return _mm256_cvtepu8_epi16(
        _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)), halves));
  }
  [[gnu::target("avx2"), gnu::always_inline]] static V add32(V a, V b) { return _mm256_add_epi32(a, b); }
  [[gnu::target("avx2"), gnu::always_inline]] static V sub32(V a, V b) { return _mm256_sub_epi32(a, b); }
  [[gnu::target("avx2"), gnu::always_inline]] static V shiftUp32(V a, int bits) {
    return _mm256_slli_epi32(a, bits);
  }
  [[gnu::target("avx2"), gnu::always_inline]] static V shiftDown32(V a, int bits) {
    return _mm256_srli_epi32(a, bits);
  }
  [[gnu::target("avx2"), gnu::always_inline]] static V wholeOf(V fixed, int bits) {
    return _mm256_srai_epi32(fixed, bits);
  }
  [[gnu::target("avx2"), gnu::always_inline]] static V madd(V a, V b) { return _mm256_madd_epi16(a, b); }
  [[gnu::target("avx2"), gnu::always_inline]] static V packed(V a, V b) { return _mm256_packs_epi32(a, b); }
  template <int kLane>
  [[gnu::target("avx2"), gnu::always_inline]] static V spread(V a) {
    return _mm256_shuffle_epi32(a, kLane * 0x55);
  }
  [[gnu::target("avx2"), gnu::always_inline]] static V steps(int32_t d, int count) {
    const V lanes = _mm256_min_epi32(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), _mm256_set1_epi32(count - 1));
    return _mm256_mullo_epi32(lanes, _mm256_set1_epi32(d));
  }
  [[gnu::target("avx2"), gnu::always_inline]] static V pairs(const uint32_t* source, const int32_t* place,
                                                             int first) {
    return _mm256_inserti128_si256(_mm256_castsi128_si256(Sse2Lanes::pairs(source, place, first)),
                                   Sse2Lanes::pairs(source, place, first + 4), 1);
  }
  [[gnu::target("avx2"), gnu::always_inline]] static void byChannel(V pairs, V& first, V& second) {
    const V by_channel = _mm256_setr_epi8(0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15, 0, 4, 1, 5, 2,
                                          6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15);
    const V t = _mm256_shuffle_epi8(pairs, by_channel);
    first = low(t);
    second = high(t);
  }
  [[gnu::target("avx2"), gnu::always_inline]] static V alphas(V lanes) {
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(lanes, _MM_SHUFFLE(3, 3, 3, 3)),
                                  _MM_SHUFFLE(3, 3, 3, 3));
  }
  [[gnu::target("avx2"), gnu::always_inline]] static bool same(V a, V b) {
    return _mm256_movemask_epi8(_mm256_cmpeq_epi32(a, b)) == -1;
  }

  // Four columns, as `TwoPixels::linear` samples two: the first two in the low 128 bits, the other two in
  // the high, and their weights, of the first and the third and of the second and the fourth, beside them.
  static constexpr int kLinear = 4;
  template <bool kClear, class Column>
  [[gnu::target("avx2"), gnu::always_inline]] static void linear(const uint32_t* row, const Column* column,
                                                                 const uint64_t* spread, uint32_t* to) {
    const auto pair = [&](int which) {
      return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + column[which].x0));
    };
    const V pixels = _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_unpacklo_epi64(pair(0), pair(1))),
                                             _mm_unpacklo_epi64(pair(2), pair(3)), 1);
    const V first = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(spread));
    const V second = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(spread + 4));
    const V even = _mm256_mullo_epi16(low(pixels), _mm256_permute2x128_si256(first, second, 0x20));
    const V odd = _mm256_mullo_epi16(high(pixels), _mm256_permute2x128_si256(first, second, 0x31));
    const V sum = _mm256_add_epi16(
        _mm256_add_epi16(_mm256_unpacklo_epi64(even, odd), _mm256_unpackhi_epi64(even, odd)), splat16(128));
    // Each 128-bit block holds its two samples twice.
    V samples = _mm256_packus_epi16(_mm256_srli_epi16(sum, 8), _mm256_srli_epi16(sum, 8));
    if constexpr (kClear) {
      const V clear = _mm256_cmpeq_epi32(both(pixels, splat(0xFF000000U)), zero());
      samples = _mm256_andnot_si256(_mm256_and_si256(_mm256_shuffle_epi32(clear, _MM_SHUFFLE(2, 0, 2, 0)),
                                                     _mm256_shuffle_epi32(clear, _MM_SHUFFLE(3, 1, 3, 1))),
                                    samples);
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to),
                     _mm256_castsi256_si128(_mm256_permute4x64_epi64(samples, _MM_SHUFFLE(3, 1, 2, 0))));
  }

  // As `Sse2Lanes::spreadPixels` and `weighPixels`, in one vector: the upper and the difference times `wy`
  // over 256, rounded as it is rounded there, since the difference times 128 fits in 16 bits, and times `wy`
  // over 32768, rounded, is the same.
  [[gnu::target("avx2"), gnu::always_inline]] static void spreadPixels(const uint32_t* upper, uint16_t* to) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to),
                        _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(upper))));
  }
  [[gnu::target("avx2"), gnu::always_inline]] static void weighPixels(const uint32_t* upper,
                                                                      const uint32_t* lower, uint32_t wy,
                                                                      uint16_t* to) {
    const V top = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(upper)));
    const V bottom = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lower)));
    _mm256_storeu_si256(
        reinterpret_cast<__m256i*>(to),
        _mm256_add_epi16(
            top, _mm256_mulhrs_epi16(_mm256_slli_epi16(_mm256_sub_epi16(bottom, top), 7), splat16(wy))));
  }

  // Two columns' pixels, the first in the low half and the second, four on, in the high, times their weights.
  template <class Column>
  [[gnu::target("avx2"), gnu::always_inline]] static V weightedPair(const uint16_t* lanes,
                                                                    const Column& first,
                                                                    const Column& second) {
    const V pixels = _mm256_inserti128_si256(
        _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes + first.lane))),
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes + second.lane)), 1);
    return _mm256_mullo_epi16(pixels, _mm256_load_si256(reinterpret_cast<const __m256i*>(first.weights)));
  }

  // As `Sse2Lanes::between`, of eight columns: each column holds too the weights of the column four on
  // (`weights` from 8), beside which it is sampled, so that the samples come out as `low` and `high` lay
  // them: 0, 1, 4, 5 and 2, 3, 6, 7.
  template <class Column>
  [[gnu::target("avx2"), gnu::always_inline]] static void between(const uint16_t* lanes, const Column* column,
                                                                  V& low, V& high) {
    const V w04 = weightedPair(lanes, column[0], column[4]);
    const V w15 = weightedPair(lanes, column[1], column[5]);
    const V w26 = weightedPair(lanes, column[2], column[6]);
    const V w37 = weightedPair(lanes, column[3], column[7]);
    const V half = splat16(128);
    low = _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_add_epi16(_mm256_unpacklo_epi64(w04, w15), _mm256_unpackhi_epi64(w04, w15)),
                         half),
        8);
    high = _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_add_epi16(_mm256_unpacklo_epi64(w26, w37), _mm256_unpackhi_epi64(w26, w37)),
                         half),
        8);
  }
};

// As `Avx2Lanes`, sixteen pixels to a vector (AVX-512, with its byte and word operations): each 128-bit
// block as there.
#define KINGDOMS_AVX512 [[gnu::target("avx512f,avx512bw"), gnu::always_inline]]
struct Avx512Lanes : TwoPixels {
  using V = __m512i;
  static constexpr int kPixels = 16;
  static constexpr bool kShuffles = true;
  static constexpr int kSpread = 8;

  KINGDOMS_AVX512 static V load(const uint32_t* at) { return _mm512_loadu_si512(at); }
  KINGDOMS_AVX512 static void store(uint32_t* at, V pixels) { _mm512_storeu_si512(at, pixels); }
  KINGDOMS_AVX512 static __mmask16 firstOf(int count) { return static_cast<__mmask16>((1U << count) - 1); }
  KINGDOMS_AVX512 static V loadFirst(const uint32_t* at, int count) {
    return _mm512_maskz_loadu_epi32(firstOf(count), at);
  }
  KINGDOMS_AVX512 static void storeFirst(uint32_t* at, V pixels, int count) {
    _mm512_mask_storeu_epi32(at, firstOf(count), pixels);
  }
  KINGDOMS_AVX512 static void storeAfter(uint32_t* at, V pixels, int kept) {
    _mm512_mask_storeu_epi32(at, static_cast<__mmask16>(~firstOf(kept)), pixels);
  }
  KINGDOMS_AVX512 static V zero() { return _mm512_setzero_si512(); }
  KINGDOMS_AVX512 static V splat(uint32_t pixel) { return _mm512_set1_epi32(static_cast<int>(pixel)); }
  KINGDOMS_AVX512 static V splat16(uint32_t lane) { return _mm512_set1_epi16(static_cast<int16_t>(lane)); }
  KINGDOMS_AVX512 static V tint(Color color, uint8_t alpha) {
    return _mm512_broadcast_i32x4(Sse2Lanes::tint(color, alpha));
  }

  KINGDOMS_AVX512 static V low(V pixels) { return _mm512_unpacklo_epi8(pixels, _mm512_setzero_si512()); }
  KINGDOMS_AVX512 static V high(V pixels) { return _mm512_unpackhi_epi8(pixels, _mm512_setzero_si512()); }
  KINGDOMS_AVX512 static V pack(V low, V high) { return _mm512_packus_epi16(low, high); }

  KINGDOMS_AVX512 static V add(V a, V b) { return _mm512_add_epi16(a, b); }
  KINGDOMS_AVX512 static V sub(V a, V b) { return _mm512_sub_epi16(a, b); }
  KINGDOMS_AVX512 static V mul(V a, V b) { return _mm512_mullo_epi16(a, b); }
  KINGDOMS_AVX512 static V over256(V a) { return _mm512_srli_epi16(a, 8); }
  KINGDOMS_AVX512 static V shiftDown(V a, int bits) {
    return _mm512_srli_epi16(a, static_cast<unsigned>(bits));
  }
  KINGDOMS_AVX512 static V addBytes(V a, V b) { return _mm512_adds_epu8(a, b); }
  KINGDOMS_AVX512 static V either(V a, V b) { return _mm512_or_si512(a, b); }
  KINGDOMS_AVX512 static V both(V a, V b) { return _mm512_and_si512(a, b); }
  KINGDOMS_AVX512 static V shiftUp(V a, int bits) {
    return _mm512_slli_epi16(a, static_cast<unsigned>(bits));
  }
  KINGDOMS_AVX512 static V mulHigh(V a, V b) { return _mm512_mulhi_epu16(a, b); }
  static constexpr bool kRoundsProducts = true;
  KINGDOMS_AVX512 static V mulRounded(V a, V b) { return _mm512_mulhrs_epi16(a, b); }
  KINGDOMS_AVX512 static V most(V a, V b) { return _mm512_max_epi16(a, b); }
  KINGDOMS_AVX512 static bool anyAbove(V a, V b) { return _mm512_cmpgt_epi16_mask(a, b) != 0; }
  KINGDOMS_AVX512 static V interleaveLow(V a, V b) { return _mm512_unpacklo_epi16(a, b); }
  KINGDOMS_AVX512 static V interleaveHigh(V a, V b) { return _mm512_unpackhi_epi16(a, b); }
  // Thirty-two: 0–3 and 16–19 in the first block, 4–7 and 20–23 in the second, and so on.
  KINGDOMS_AVX512 static V opacities(const uint8_t* at) {
    const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    return _mm512_cvtepu8_epi16(
        _mm256_permutevar8x32_epi32(bytes, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7)));
  }

  KINGDOMS_AVX512 static V add32(V a, V b) { return _mm512_add_epi32(a, b); }
  KINGDOMS_AVX512 static V sub32(V a, V b) { return _mm512_sub_epi32(a, b); }
  KINGDOMS_AVX512 static V shiftUp32(V a, int bits) {
    return _mm512_slli_epi32(a, static_cast<unsigned>(bits));
  }
  KINGDOMS_AVX512 static V shiftDown32(V a, int bits) {
    return _mm512_srli_epi32(a, static_cast<unsigned>(bits));
  }
  KINGDOMS_AVX512 static V wholeOf(V fixed, int bits) {
    return _mm512_srai_epi32(fixed, static_cast<unsigned>(bits));
  }
  KINGDOMS_AVX512 static V madd(V a, V b) { return _mm512_madd_epi16(a, b); }
  KINGDOMS_AVX512 static V packed(V a, V b) { return _mm512_packs_epi32(a, b); }
  template <int kLane>
  KINGDOMS_AVX512 static V spread(V a) {
    return _mm512_shuffle_epi32(a, static_cast<_MM_PERM_ENUM>(kLane * 0x55));
  }
  KINGDOMS_AVX512 static V steps(int32_t d, int count) {
    const V lanes = _mm512_min_epi32(_mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15),
                                     _mm512_set1_epi32(count - 1));
    return _mm512_mullo_epi32(lanes, _mm512_set1_epi32(d));
  }
  KINGDOMS_AVX512 static V pairs(const uint32_t* source, const int32_t* place, int first) {
    return _mm512_inserti64x4(_mm512_castsi256_si512(Avx2Lanes::pairs(source, place, first)),
                              Avx2Lanes::pairs(source, place, first + 8), 1);
  }
  KINGDOMS_AVX512 static void byChannel(V pairs, V& first, V& second) {
    const V by_channel = _mm512_maskz_broadcast_i32x4(
        static_cast<__mmask16>(0xFFFF), _mm_setr_epi8(0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15));
    const V t = _mm512_shuffle_epi8(pairs, by_channel);
    first = low(t);
    second = high(t);
  }
  KINGDOMS_AVX512 static V alphas(V lanes) {
    return _mm512_shufflehi_epi16(_mm512_shufflelo_epi16(lanes, _MM_SHUFFLE(3, 3, 3, 3)),
                                  _MM_SHUFFLE(3, 3, 3, 3));
  }
  KINGDOMS_AVX512 static bool same(V a, V b) { return _mm512_cmpeq_epi32_mask(a, b) == 0xFFFF; }

  // Four columns at a time, as `Avx2Lanes` samples them.
  static constexpr int kLinear = Avx2Lanes::kLinear;
  template <bool kClear, class Column>
  KINGDOMS_AVX512 static void linear(const uint32_t* row, const Column* column, const uint64_t* spread,
                                     uint32_t* to) {
    Avx2Lanes::linear<kClear>(row, column, spread, to);
  }

  // Eight pixels' lanes, in one vector, as `Avx2Lanes` takes four.
  KINGDOMS_AVX512 static void spreadPixels(const uint32_t* upper, uint16_t* to) {
    _mm512_storeu_si512(to,
                        _mm512_cvtepu8_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(upper))));
  }
  KINGDOMS_AVX512 static void weighPixels(const uint32_t* upper, const uint32_t* lower, uint32_t wy,
                                          uint16_t* to) {
    const V top = _mm512_cvtepu8_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(upper)));
    const V bottom = _mm512_cvtepu8_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(lower)));
    _mm512_storeu_si512(
        to, _mm512_add_epi16(
                top, _mm512_mulhrs_epi16(_mm512_slli_epi16(_mm512_sub_epi16(bottom, top), 7), splat16(wy))));
  }
  // Of sixteen columns, as `Avx2Lanes::between` takes each eight.
  template <class Column>
  KINGDOMS_AVX512 static void between(const uint16_t* lanes, const Column* column, V& low, V& high) {
    __m256i first_low;
    __m256i first_high;
    __m256i second_low;
    __m256i second_high;
    Avx2Lanes::between(lanes, column, first_low, first_high);
    Avx2Lanes::between(lanes, column + 8, second_low, second_high);
    low = _mm512_inserti64x4(_mm512_castsi256_si512(first_low), second_low, 1);
    high = _mm512_inserti64x4(_mm512_castsi256_si512(first_high), second_high, 1);
  }
};
#undef KINGDOMS_AVX512

#endif

}  // namespace engine::sdl

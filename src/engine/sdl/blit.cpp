/*
 * Sends every copy and fill to one set of kernels, and prepares the forms of a picture that a copy
 * may be given with it. One pointer into a table of entry points is set as the program starts,
 * from what the processor has and what the environment asks, and blit, fill and reserveScratch all
 * go through it. useKernels moves that pointer with no lock, so it must not be called while
 * another thread lays. The other functions scan a picture's words and keep nothing between calls.
 */
#include "engine/sdl/blit.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/sdl/lanes.h"

namespace engine::sdl {

// Each set of kernels is the same source compiled with what its instruction set allows: the portable one
// with no vectors, taking its plain loops, the others with theirs (`lanes.h`), and each function of the AVX2
// set for processors that have AVX2. The headers come first, so that nothing of theirs is compiled for AVX2
// alone.
namespace portable {
constexpr bool kVectors = false;
using Lanes = NoLanes;
#include "engine/sdl/blit_kernels.inc"
}  // namespace portable

#if KINGDOMS_VECTOR_KERNELS
namespace sse2 {
constexpr bool kVectors = true;
using Lanes = Sse2Lanes;
#include "engine/sdl/blit_kernels.inc"
}  // namespace sse2

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif
namespace avx2 {
constexpr bool kVectors = true;
using Lanes = Avx2Lanes;
#include "engine/sdl/blit_kernels.inc"
}  // namespace avx2
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

// GCC's AVX-512 intrinsics fill unused lanes from a value they leave undefined, which it then warns of.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx512f,avx512bw"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx512f,avx512bw")
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
namespace avx512 {
constexpr bool kVectors = true;
using Lanes = Avx512Lanes;
#include "engine/sdl/blit_kernels.inc"
}  // namespace avx512
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC diagnostic pop
#pragma GCC pop_options
#endif
#endif

namespace {

struct Entries {
  void (*blit)(Pixels, const PixelBox&, const Copy&);
  void (*fill)(Pixels, const PixelBox&, Color, uint8_t);
  void (*reserve)(int);
};

// Indexed by the value of Kernels, so the rows must keep that enum's order. A build without vector
// kernels has the first row alone, which holds because best() then gives Portable and useKernels
// refuses all above it.
constexpr Entries kEntries[] = {
    {portable::blit, portable::fill, portable::reserve},
#if KINGDOMS_VECTOR_KERNELS
    {sse2::blit, sse2::fill, sse2::reserve},
    {avx2::blit, avx2::fill, avx2::reserve},
    {avx512::blit, avx512::fill, avx512::reserve},
#endif
};

// All four are named in every build, since the environment may ask for a set that cannot be used
// here.
constexpr const char* kNames[] = {"portable", "sse2", "avx2", "avx512"};

Kernels best() {
#if KINGDOMS_VECTOR_KERNELS
  __builtin_cpu_init();
  // Strongest first. Both features are needed, as the kernels of that set are compiled for both.
  if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")) return Kernels::Avx512;
  if (__builtin_cpu_supports("avx2")) return Kernels::Avx2;
  if (__builtin_cpu_supports("sse2")) return Kernels::Sse2;
#endif
  return Kernels::Portable;
}

// The best the processor has, or fewer if the environment asks for them.
Kernels chosenAtStart() {
  const Kernels most = best();
  const char* asked = std::getenv(kKernelsVariable);
  if (!asked || !*asked) return most;
  for (const Kernels each : kAllKernels) {
    if (std::strcmp(asked, kNames[static_cast<int>(each)]) != 0) continue;
    // Relies on the enum running from weakest to strongest: "avx512" asked where AVX2 is the best
    // compares 3 with 2, so it is reported and AVX2 is used.
    if (each <= most) return each;
    std::fprintf(stderr, "%s=%s: this processor has %s at most, which are used\n", kKernelsVariable, asked,
                 kNames[static_cast<int>(most)]);
    return most;
  }
  std::fprintf(stderr, "%s=%s names none of portable, sse2, avx2 or avx512: %s are used\n", kKernelsVariable,
               asked, kNames[static_cast<int>(most)]);
  return most;
}

// Initialised in this order, as the pointer is made from in_use. kBest stays the processor's own
// limit even where the environment chose less, so useKernels can still go above that choice.
const Kernels kBest = best();
Kernels in_use = chosenAtStart();
const Entries* entries = &kEntries[static_cast<int>(in_use)];

}  // namespace

const char* nameOf(Kernels kernels) { return kNames[static_cast<int>(kernels)]; }

Kernels bestKernels() { return kBest; }

Kernels kernelsInUse() { return in_use; }

bool useKernels(Kernels kernels) {
  // Refused before anything changes, so the kernels in use stay as they were.
  if (kernels > kBest) return false;
  in_use = kernels;
  entries = &kEntries[static_cast<int>(kernels)];
  return true;
}

void blit(Pixels target, const PixelBox& area, const Copy& copy) { entries->blit(target, area, copy); }

void fill(Pixels target, const PixelBox& area, Color color, uint8_t alpha) {
  entries->fill(target, area, color, alpha);
}

void reserveScratch(int width) { entries->reserve(width); }

// Width and height must be at least 1. A picture of 3 by 2 becomes rows of 5 words, 4 of them, and
// its first pixel lies at word 6, which is one row and one column in.
std::vector<uint32_t, Apart<uint32_t>> borderedByEdges(const uint32_t* words, int pitch, int width,
                                                       int height) {
  const int bordered_pitch = width + 2;
  std::vector<uint32_t, Apart<uint32_t>> bordered(static_cast<size_t>(bordered_pitch) * (height + 2));
  for (int y = -1; y <= height; ++y) {
    // Rows -1 and `height` clamp to the first and last rows; as their ends are repeated too, the
    // corners come out as the picture's corner pixels.
    const uint32_t* from = words + static_cast<ptrdiff_t>(std::clamp(y, 0, height - 1)) * pitch;
    uint32_t* to = bordered.data() + static_cast<ptrdiff_t>(y + 1) * bordered_pitch;
    to[0] = from[0];
    std::copy_n(from, width, to + 1);
    to[width + 1] = from[width - 1];
  }
  return bordered;
}

// Checks the whole picture before making anything. Words 80FFCC00, 00123456 and FFFFCC00 in one
// row pass, as the colour of a transparent pixel is ignored: opacities 128, 0, 255 and an extent
// of 0 to 3, at most 255.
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
      // Equal ends mean that nothing was found yet in this row; the next line parts them, so begin
      // is set once.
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
          // Alphas 0, 255, 255, 128, 64, 0, 255 give the runs 1 to 3 opaque, 3 to 5 partly so and
          // 6 to 7 opaque.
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
  // Rows without runs are given the index at which the next run will go, so row y always holds the
  // runs from rows[y] up to rows[y + 1]. With two runs in the middle one of three rows, the list
  // ends as 0, 0, 2, 2.
  each([&](int y, const Run& run) {
    while (rows.size() <= static_cast<size_t>(y)) rows.push_back(runs.size());
    runs.push_back(run);
  });
  while (rows.size() <= static_cast<size_t>(height)) rows.push_back(runs.size());
}

}  // namespace engine::sdl

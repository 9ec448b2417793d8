// Copies of pictures that are stretched, turned, mirrored or tinted, made pixel by pixel on a picture in
// memory. Each pixel depends on its own place alone, so a copy comes out the same however it is clipped.
#pragma once

#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/device.h"
#include "engine/sdl/memory.h"

namespace engine::sdl {

// ARGB words, row by row; the pitch is in words.
struct Pixels {
  uint32_t* words = nullptr;
  int pitch = 0;
};

// Where in the source the centre of each target pixel falls: u = u0 + x du_dx + y du_dy, and so for v,
// with x and y the target pixel's centre.
struct Mapping {
  float u0 = 0, du_dx = 1, du_dy = 0;
  float v0 = 0, dv_dx = 0, dv_dy = 1;
};

enum class Blend { Replace, Blend, Add };

// Where a picture is not transparent, row by row: runs of pixels that are all opaque, or all partly so.
struct Runs {
  struct Run {
    int begin;
    int end;
    bool opaque;
  };
  // Made once, at their size.
  std::vector<Run, Apart<Run>> runs;
  std::vector<size_t, Apart<size_t>> rows;  // where each row's runs begin, and one past the last row

  Runs(const uint32_t* words, int pitch, int width, int height);
};

// A picture whose pixels are all of one colour where they are not wholly transparent, as a glow or a spark
// is: its opacities, a byte a pixel. A copy of it added upright is laid from them alone, as that colour.
struct Mask {
  static constexpr int kPadding = 16;  // bytes after each row, which may be read but lay nothing
  std::vector<uint8_t, Apart<uint8_t>> opacities;
  int pitch = 0;
  uint32_t colour = 0;  // its red, green and blue
  // Of each row, the first column that is not wholly transparent and one past the last (none, where it is
  // transparent), and its greatest opacity.
  struct Extent {
    int begin;
    int end;
    int most;
  };
  std::vector<Extent, Apart<Extent>> extents;

  // Nothing, unless the picture is one.
  static std::unique_ptr<Mask> of(const uint32_t* words, int pitch, int width, int height);
};

// What a glow's columns take to set up (where each samples, their groups of eight, and which of them each
// place of a source row reaches), the same for every row: laid in bands, a glow tall enough is laid in parts
// by several, and the first of them to set it up keeps it here, in room that the bands give it beforehand,
// for the others to read. Those that come while it is being kept set it up for themselves.
struct SetUp {
  enum State : int { kNone, kKeeping, kKept };
  std::atomic<int> state{kNone};
  std::byte* room = nullptr;
  size_t size = 0;

  // Room enough for the columns of a copy `width` wide from a source part `source_width` wide.
  static size_t roomFor(int width, int source_width) {
    const auto columns = static_cast<size_t>(width);
    return 256 + 16 * (columns + 8) + 64 * ((columns + 7) / 8) + 8 * (static_cast<size_t>(source_width) + 2);
  }
};

struct Copy {
  const uint32_t* source = nullptr;
  int source_pitch = 0;
  PixelBox from;  // what may be sampled
  Mapping mapping;
  bool smooth = true;  // between the four nearest source pixels, or the nearest alone
  Blend blend = Blend::Blend;
  Color color = kWhite;
  uint8_t alpha = 255;
  const Runs* runs = nullptr;  // of the source, if known
  // Where in the picture of the runs the source's first pixel lies, if it is a part of that picture.
  int runs_x = 0;
  int runs_y = 0;
  // Every pixel of the source is the same, or all are transparent: each sample of it is that pixel, and a
  // stretched copy is laid row by row as one colour.
  bool one_colour = false;
  const Mask* mask = nullptr;  // of the source, if it is one
  // The source is bordered by a pixel on each side of `from` that repeats the pixel of the edge beside it, so
  // a sample near the edge reads its four pixels as they are, which is what clamping them to `from` reads.
  bool edged = false;
  // Where its set-up is kept for the other parts of it that are laid at the same time, if any (see above).
  SetUp* set_up = nullptr;
};

// Whether a copy's columns are set up as a glow's: a mask added upright, between the nearest source pixels.
inline bool setUpAsGlow(const Copy& copy) {
  return copy.mask && copy.blend == Blend::Add && copy.smooth && copy.mapping.du_dy == 0 &&
         copy.mapping.dv_dx == 0;
}

// A stretched copy whose whole is at most this many pixels of the target is laid as a turned one is, sample
// by sample: the tables of its columns and their weights, made for each call, cost more than it has pixels.
// Its kind is chosen by its whole, never by the part of it that an area lays, so that it lays the same pixels
// however it is clipped.
inline bool smallStretch(const Copy& copy) {
  constexpr double kMost = 128;
  const Mapping& m = copy.mapping;
  const double width = (copy.from.right - copy.from.left) / std::abs(static_cast<double>(m.du_dx));
  const double height = (copy.from.bottom - copy.from.top) / std::abs(static_cast<double>(m.dv_dy));
  return width * height <= kMost;
}

// A picture bordered by a pixel on each side that repeats the pixel of its edge beside it, in rows two wider
// than its own: what a copy marked `edged` samples, from the pixel after the first row and column.
std::vector<uint32_t, Apart<uint32_t>> borderedByEdges(const uint32_t* words, int pitch, int width,
                                                       int height);

// Both draw what falls inside `area` of the target, which is opaque.
void blit(Pixels target, const PixelBox& area, const Copy& copy);
void fill(Pixels target, const PixelBox& area, Color color, uint8_t alpha);
// Reserves what the kernels in use keep on the calling thread for copies up to that wide (and does nothing
// for one no wider than before), so that a thread that lays frames has its working rows from the start
// (`Scratch`, memory.h).
void reserveScratch(int width);
// The kernels that lay and sample rows: pixel by pixel, or with the processor's vectors, four pixels at a
// time (SSE2), eight (AVX2) or sixteen (AVX-512). All lay the same pixels. The best that the processor has is
// chosen once, as the program starts; the environment variable named below forces a lesser one ("portable",
// "sse2", "avx2"), for the tests and for a report of a wrong pixel.
enum class Kernels { Portable, Sse2, Avx2, Avx512 };
inline constexpr const char* kKernelsVariable = "KINGDOMS_PIXELS";
inline constexpr Kernels kAllKernels[] = {Kernels::Portable, Kernels::Sse2, Kernels::Avx2, Kernels::Avx512};
const char* nameOf(Kernels kernels);
Kernels bestKernels();
Kernels kernelsInUse();
// Whether the processor has them; if so, they are used from now on.
bool useKernels(Kernels kernels);

// Uses those kernels while it lasts, where the processor has them, and then those used before it.
class KernelsInUse {
 public:
  explicit KernelsInUse(Kernels kernels) : before_(kernelsInUse()), available_(useKernels(kernels)) {}
  KernelsInUse(const KernelsInUse&) = delete;
  KernelsInUse& operator=(const KernelsInUse&) = delete;
  ~KernelsInUse() { useKernels(before_); }
  bool available() const { return available_; }

 private:
  Kernels before_;
  bool available_;
};

}  // namespace engine::sdl

#include "engine/sdl/blit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

namespace engine::sdl {
namespace {

// The kernels that the processor has, the best first: the portable ones last.
std::vector<Kernels> available() {
  std::vector<Kernels> all;
  for (const Kernels kernels : kAllKernels) {
    if (kernels <= bestKernels()) all.insert(all.begin(), kernels);
  }
  return all;
}

struct Case {
  std::string name;
  Mapping mapping;
  bool smooth;
  Blend blend;
  Color color;
  uint8_t alpha;
};

// A turn of `degrees` about (cx, cy) of the target, the source's centre there, mirrored first if asked.
Mapping turned(float degrees, float scale, float cx, float cy, float source_centre, bool mirrored = false) {
  const float radians = degrees * 3.14159265F / 180;
  const float flip = mirrored ? -1 : 1;
  Mapping m;
  m.du_dx = flip * scale * std::cos(radians);
  m.du_dy = flip * scale * std::sin(radians);
  m.dv_dx = -scale * std::sin(radians);
  m.dv_dy = scale * std::cos(radians);
  m.u0 = source_centre - m.du_dx * cx - m.du_dy * cy;
  m.v0 = source_centre - m.dv_dx * cx - m.dv_dy * cy;
  return m;
}

// A source with runs of transparent and of opaque pixels, every opacity between, and rows and ends of rows
// wholly transparent; a target of every colour; and copies of it of every kind.
class Copies : public testing::Test {
 protected:
  static constexpr int kSource = 37;
  static constexpr int kTarget = 91;

  static std::vector<uint32_t> pixels(int side, bool with_holes) {
    std::mt19937 random(with_holes ? 17 : 71);
    std::vector<uint32_t> pixels(static_cast<size_t>(side) * side);
    for (size_t at = 0; at < pixels.size(); ++at) {
      const uint32_t kind = (at / 5) % 4;
      const size_t x = at % side;
      const size_t y = at / side;
      const bool empty = (y >= 8 && y < 12) || y == 20 || (y > 26 && (x < 9 || x > 30));
      const uint32_t alpha = !with_holes ? 255 : kind == 0 || empty ? 0 : kind == 1 ? 255 : random() & 0xFF;
      pixels[at] = alpha << 24 | (random() & 0xFFFFFF);
    }
    return pixels;
  }

  Copy copyOf(const Case& each) const {
    return {.source = source.data(),
            .source_pitch = kSource,
            .from = {0, 0, kSource, kSource},
            .mapping = each.mapping,
            .smooth = each.smooth,
            .blend = each.blend,
            .color = each.color,
            .alpha = each.alpha,
            .runs = each.smooth ? nullptr : &runs};
  }

  std::vector<uint32_t> source = pixels(kSource, true);
  std::vector<uint32_t> target = pixels(kTarget, false);
  const Runs runs{source.data(), kSource, kSource, kSource};
  static constexpr Color tint{200, 90, 255};
  const std::vector<Case> cases = {
      {"moved", {.u0 = -7, .v0 = -3}, false, Blend::Blend, kWhite, 255},
      {"moved, tinted", {.u0 = -6, .v0 = -2}, false, Blend::Blend, tint, 140},
      {"moved, added", {.u0 = -5, .v0 = -9}, false, Blend::Add, tint, 255},
      {"moved, tinted, opaque", {.u0 = -4, .v0 = -1}, false, Blend::Blend, tint, 255},
      {"magnified", {.u0 = -3, .du_dx = 0.43F, .v0 = -2, .dv_dy = 0.47F}, true, Blend::Blend, kWhite, 255},
      {"magnified, tinted",
       {.u0 = -2, .du_dx = 0.41F, .v0 = -1, .dv_dy = 0.45F},
       true,
       Blend::Blend,
       tint,
       99},
      {"magnified, added", {.u0 = -1, .du_dx = 0.5F, .v0 = -4, .dv_dy = 0.6F}, true, Blend::Add, tint, 180},
      {"shrunk, tinted", {.u0 = -1, .du_dx = 1.7F, .v0 = -2, .dv_dy = 1.3F}, true, Blend::Blend, tint, 230},
      {"shrunk, tinted, opaque",
       {.u0 = -2, .du_dx = 1.1F, .v0 = -1, .dv_dy = 1.2F},
       true,
       Blend::Blend,
       tint,
       255},
      {"pulsing",
       {.u0 = -20.3F, .du_dx = 0.97F, .v0 = -18.6F, .dv_dy = 0.97F},
       true,
       Blend::Blend,
       kWhite,
       255},
      {"turned", turned(23, 0.8F, 45, 45, 18.5F), true, Blend::Blend, kWhite, 255},
      {"turned, tinted, added", turned(-140, 0.6F, 44, 47, 18.5F), true, Blend::Add, tint, 77},
      {"turned, unsmoothed", turned(61, 0.9F, 46, 43, 18.5F), false, Blend::Blend, tint, 255},
      // Upright and magnified, each source row sampled once for several target rows.
      {"magnified, laid whole",
       {.u0 = -4, .du_dx = 0.45F, .v0 = -3, .dv_dy = 0.45F},
       true,
       Blend::Replace,
       kWhite,
       255},
      {"magnified four times, added",
       {.u0 = 2, .du_dx = 0.25F, .v0 = 1, .dv_dy = 0.25F},
       true,
       Blend::Add,
       kWhite,
       255},
      {"magnified, mirrored, added",
       {.u0 = 40, .du_dx = -0.4F, .v0 = -2, .dv_dy = 0.4F},
       true,
       Blend::Add,
       tint,
       200},
      {"magnified far, faint, added",
       {.u0 = 9, .du_dx = 0.03F, .v0 = 13, .dv_dy = 0.02F},
       true,
       Blend::Add,
       tint,
       12},
      {"magnified upright, shrunk across, tinted",
       {.u0 = -1, .du_dx = 1.9F, .v0 = -2, .dv_dy = 0.3F},
       true,
       Blend::Add,
       tint,
       150},
      {"magnified across, shrunk upright",
       {.u0 = -3, .du_dx = 0.3F, .v0 = -1, .dv_dy = 1.6F},
       true,
       Blend::Add,
       kWhite,
       255},
      {"shrunk, added", {.u0 = 1, .du_dx = 2.3F, .v0 = 2, .dv_dy = 2.1F}, true, Blend::Add, kWhite, 255},
      // Shrunk upright, each target row weighing two source rows of its own as one.
      {"shrunk", {.u0 = -2, .du_dx = 1.6F, .v0 = -1, .dv_dy = 1.5F}, true, Blend::Blend, kWhite, 255},
      {"shrunk by half, mirrored",
       {.u0 = 80, .du_dx = -2, .v0 = -3, .dv_dy = 2},
       true,
       Blend::Blend,
       kWhite,
       255},
      {"shrunk, tinted, added",
       {.u0 = -1, .du_dx = 1.45F, .v0 = 1, .dv_dy = 1.8F},
       true,
       Blend::Add,
       tint,
       170},
  };
  // Areas whose rows end at each place among four lanes.
  const std::vector<PixelBox> areas = {
      {0, 0, kTarget, kTarget}, {3, 5, 66, 70}, {10, 1, 13, 90}, {2, 2, 9, 88}};
};

// The rows laid and sampled four lanes at a time, or eight, must come out as those made pixel by pixel,
// whatever the opacity of the source, its tint, how it is laid and where a row ends.
TEST_F(Copies, TheProcessorsVectorsMakeThePixelsOfThePortableCode) {
  for (const Case& each : cases) {
    for (const PixelBox& area : areas) {
      const Copy copy = copyOf(each);
      std::vector<uint32_t> portable = target;
      {
        const KernelsInUse plain(Kernels::Portable);
        blit({portable.data(), kTarget}, area, copy);
      }
      for (const Kernels kernels : available()) {
        const KernelsInUse in_use(kernels);
        std::vector<uint32_t> vectored = target;
        blit({vectored.data(), kTarget}, area, copy);
        if (area == areas.front()) {
          ASSERT_NE(vectored, target) << each.name;
        }
        for (size_t at = 0; at < target.size(); ++at) {
          ASSERT_EQ(vectored[at], portable[at])
              << each.name << ", " << nameOf(kernels) << ", area from " << area.left << "," << area.top
              << ", at " << at % kTarget << "," << at / kTarget;
        }
      }
    }
  }
}

// Where the runs of what is not transparent are known, a copy passes over what lies outside them, and lays
// the same pixels: of the whole picture, of a part of it, tinted or not, at every scale.
TEST_F(Copies, ACopyLaysTheSamePixelsWhereItsRunsAreKnown) {
  for (const Case& each : cases) {
    if (each.blend == Blend::Replace) continue;
    for (const PixelBox& from : {PixelBox{0, 0, kSource, kSource}, PixelBox{3, 6, 31, 29}}) {
      for (const Kernels kernels : available()) {
        const KernelsInUse in_use(kernels);
        Copy copy = copyOf(each);
        copy.from = from;
        copy.runs = nullptr;
        std::vector<uint32_t> without = target;
        blit({without.data(), kTarget}, areas.front(), copy);
        copy.runs = &runs;
        std::vector<uint32_t> with = target;
        blit({with.data(), kTarget}, areas.front(), copy);
        ASSERT_EQ(with, without) << each.name << ", from " << from.left << "," << from.top << ", "
                                 << nameOf(kernels);
      }
    }
  }
}

// Each pixel depends on its place alone: a copy drawn in pieces is the copy drawn whole, even when other
// copies are drawn between the pieces.
TEST_F(Copies, ACopyComesOutTheSameHoweverItIsClipped) {
  const std::vector<int> cuts_x = {0, 7, 30, 31, 58, 91};
  const std::vector<int> cuts_y = {0, 1, 4, 33, 62, 91};
  const std::vector<uint32_t> opaque = pixels(kSource, false);
  const std::vector<uint32_t> clear(opaque.size(), 0x00FFFFFF);
  Copy other{.source = opaque.data(),
             .source_pitch = kSource,
             .from = {0, 0, kSource, kSource},
             .mapping = {.du_dx = 0.3F, .dv_dy = 0.3F},
             .blend = Blend::Add,
             .color = {9, 250, 70},
             .alpha = 201};
  std::vector<uint32_t> elsewhere = target;
  for (const Kernels kernels : available()) {
    const KernelsInUse in_use(kernels);
    for (const Case& each : cases) {
      const Copy copy = copyOf(each);
      std::vector<uint32_t> whole = target;
      blit({whole.data(), kTarget}, {0, 0, kTarget, kTarget}, copy);
      std::vector<uint32_t> pieces = target;
      for (size_t row = 0; row + 1 < cuts_y.size(); ++row) {
        for (size_t column = 0; column + 1 < cuts_x.size(); ++column) {
          blit({pieces.data(), kTarget}, {cuts_x[column], cuts_y[row], cuts_x[column + 1], cuts_y[row + 1]},
               copy);
          // Tinted for the other copy, its source is now transparent, now not.
          other.source = other.source == opaque.data() ? clear.data() : opaque.data();
          blit({elsewhere.data(), kTarget}, {0, 0, kTarget, kTarget}, other);
        }
      }
      for (size_t at = 0; at < target.size(); ++at) {
        ASSERT_EQ(whole[at], pieces[at])
            << each.name << ", " << nameOf(kernels) << ", at " << at % kTarget << "," << at / kTarget;
      }
    }
  }
}

// Stretched upright, a pixel is what its place holds between the four nearest source pixels, give or take
// rounding, and over rows and columns that are transparent (and black, since what colour a transparent pixel
// has is not drawn). Magnified, it is laid whole, or added (what lies between is then each colour times its
// opacity); shrunk, what lies between is laid by its own opacity, and so on black is its colour times that.
TEST_F(Copies, AnUprightCopyLiesBetweenItsFourNearestPixels) {
  for (uint32_t& pixel : source) {
    if (pixel >> 24 == 0) pixel = 0;
  }
  const auto channel = [](uint32_t pixel, int shift) { return static_cast<double>((pixel >> shift) & 0xFF); };
  // Where the source holds the place, bilinearly, with the source's edges held.
  const auto expected = [&](const Mapping& m, int x, int y, bool premultiplied) {
    const double u = std::clamp(m.u0 + (x + 0.5) * m.du_dx - 0.5, 0.0, kSource - 1.0);
    const double v = std::clamp(m.v0 + (y + 0.5) * m.dv_dy - 0.5, 0.0, kSource - 1.0);
    const int x0 = std::min(static_cast<int>(u), kSource - 2);
    const int y0 = std::min(static_cast<int>(v), kSource - 2);
    const double fx = u - x0;
    const double fy = v - y0;
    std::array<double, 4> lanes{};
    for (int lane = 0; lane < 4; ++lane) {
      const auto at = [&](int sx, int sy) {
        const uint32_t pixel = source[sy * kSource + sx];
        return channel(pixel, lane * 8) * (premultiplied ? channel(pixel, 24) / 255 : 1);
      };
      lanes[lane] = (at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx) * (1 - fy) +
                    (at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx) * fy;
    }
    return lanes;  // b, g, r, a
  };
  const Mapping magnified{.u0 = 1.3F, .du_dx = 0.3F, .v0 = 2.1F, .dv_dy = 0.35F};
  const Mapping shrunk{.u0 = 0.7F, .du_dx = 1.7F, .v0 = 1.1F, .dv_dy = 1.45F};
  enum class Between { Itself, Premultiplied, TimesItsOpacity };
  struct Laid {
    std::string name;
    Mapping mapping;
    PixelBox area;  // where the source holds each place
    Blend blend;
    Between between;
    double near;
  };
  const std::vector<Laid> all = {
      {"magnified, laid whole", magnified, {0, 0, kTarget, kTarget}, Blend::Replace, Between::Itself, 2},
      {"magnified, added", magnified, {0, 0, kTarget, kTarget}, Blend::Add, Between::Premultiplied, 3},
      {"shrunk, laid over", shrunk, {0, 0, 21, 24}, Blend::Blend, Between::TimesItsOpacity, 3},
      {"shrunk, added", shrunk, {0, 0, 21, 24}, Blend::Add, Between::TimesItsOpacity, 3},
  };
  for (const Laid& each : all) {
    for (const Kernels kernels : available()) {
      const KernelsInUse in_use(kernels);
      std::vector<uint32_t> black(target.size(), 0xFF000000U);
      blit({black.data(), kTarget}, each.area,
           {.source = source.data(),
            .source_pitch = kSource,
            .from = {0, 0, kSource, kSource},
            .mapping = each.mapping,
            .blend = each.blend});
      for (int y = each.area.top; y < each.area.bottom; ++y) {
        for (int x = each.area.left; x < each.area.right; ++x) {
          std::array<double, 4> lanes = expected(each.mapping, x, y, each.between == Between::Premultiplied);
          if (each.between == Between::TimesItsOpacity) {
            for (int lane = 0; lane < 3; ++lane) lanes[lane] *= lanes[3] / 255;
          }
          const uint32_t pixel = black[static_cast<size_t>(y) * kTarget + x];
          for (int lane = 0; lane < 3; ++lane) {
            ASSERT_NEAR(channel(pixel, lane * 8), lanes[lane], each.near)
                << each.name << ", " << nameOf(kernels) << ", lane " << lane << " at " << x << "," << y;
          }
        }
      }
    }
  }
}

// A picture of one colour where it is not transparent (a glow) is added from its opacities alone: the same
// with the processor's vectors or without, however it is clipped, and within rounding of the picture added
// as any other, at every scale, mirrored, from a part of it, tinted or faint.
TEST_F(Copies, AMaskIsAddedAsThePictureItIs) {
  // What colour its transparent pixels have does not count.
  std::vector<uint32_t> glow = source;
  for (uint32_t& pixel : glow) pixel = pixel >> 24 == 0 ? 0x00123456 : (pixel & 0xFF000000U) | 0xF0C080;
  const std::unique_ptr<Mask> mask = Mask::of(glow.data(), kSource, kSource, kSource);
  ASSERT_TRUE(mask);
  // But it is sampled when the picture is added as any other, shrunk.
  for (uint32_t& pixel : glow) pixel = (pixel & 0xFF000000U) | 0xF0C080;
  EXPECT_EQ(mask->colour, 0xF0C080U);
  EXPECT_FALSE(Mask::of(source.data(), kSource, kSource, kSource));
  const std::vector<uint32_t> clear(glow.size(), 0x00FFFFFF);
  EXPECT_FALSE(Mask::of(clear.data(), kSource, kSource, kSource));

  struct Added {
    std::string name;
    Mapping mapping;
    PixelBox from;
    Color color;
    uint8_t alpha;
  };
  const PixelBox whole{0, 0, kSource, kSource};
  const std::vector<Added> copies = {
      {"magnified", {.u0 = -3, .du_dx = 0.43F, .v0 = -2, .dv_dy = 0.47F}, whole, kWhite, 255},
      {"magnified, tinted", {.u0 = -1, .du_dx = 0.5F, .v0 = -4, .dv_dy = 0.6F}, whole, tint, 180},
      {"magnified four times", {.u0 = 2, .du_dx = 0.25F, .v0 = 1, .dv_dy = 0.25F}, whole, tint, 255},
      {"mirrored", {.u0 = 40, .du_dx = -0.4F, .v0 = -2, .dv_dy = 0.4F}, whole, tint, 200},
      {"far and faint", {.u0 = 9, .du_dx = 0.03F, .v0 = 13, .dv_dy = 0.02F}, whole, tint, 12},
      {"shrunk", {.u0 = 1, .du_dx = 2.3F, .v0 = 2, .dv_dy = 2.1F}, whole, kWhite, 255},
      {"shrunk across, magnified upright",
       {.u0 = -1, .du_dx = 1.9F, .v0 = -2, .dv_dy = 0.3F},
       whole,
       tint,
       150},
      {"a part", {.u0 = 3, .du_dx = 0.35F, .v0 = 6, .dv_dy = 0.33F}, {5, 7, 30, 29}, tint, 230},
  };
  const auto blitted = [&](const Added& each, const PixelBox& area, bool masked,
                           std::vector<uint32_t>& into) {
    blit({into.data(), kTarget}, area,
         {.source = glow.data(),
          .source_pitch = kSource,
          .from = each.from,
          .mapping = each.mapping,
          .blend = Blend::Add,
          .color = each.color,
          .alpha = each.alpha,
          .mask = masked ? mask.get() : nullptr});
  };
  const std::vector<int> cuts = {0, 5, 30, 31, 58, 91};
  for (const Added& each : copies) {
    std::vector<uint32_t> portable = target;
    std::vector<uint32_t> pieces = target;
    {
      const KernelsInUse plain(Kernels::Portable);
      blitted(each, areas.front(), true, portable);
      for (size_t row = 0; row + 1 < cuts.size(); ++row) {
        for (size_t column = 0; column + 1 < cuts.size(); ++column) {
          blitted(each, {cuts[column], cuts[row], cuts[column + 1], cuts[row + 1]}, true, pieces);
        }
      }
    }
    ASSERT_NE(portable, target) << each.name;
    ASSERT_EQ(pieces, portable) << each.name << ", in pieces";
    for (const PixelBox& area : areas) {
      std::vector<uint32_t> expected = target;
      {
        const KernelsInUse plain(Kernels::Portable);
        blitted(each, area, true, expected);
      }
      for (const Kernels kernels : available()) {
        const KernelsInUse in_use(kernels);
        std::vector<uint32_t> vectored = target;
        blitted(each, area, true, vectored);
        ASSERT_EQ(vectored, expected)
            << each.name << ", " << nameOf(kernels) << ", area from " << area.left << "," << area.top;
      }
    }
    std::vector<uint32_t> unmasked = target;
    blitted(each, areas.front(), false, unmasked);
    for (size_t at = 0; at < target.size(); ++at) {
      for (const int shift : {0, 8, 16}) {
        const auto lane = [&](const std::vector<uint32_t>& pixels) {
          return static_cast<int>((pixels[at] >> shift) & 0xFF);
        };
        ASSERT_NEAR(lane(portable), lane(unmasked), 2)
            << each.name << ", lane " << shift / 8 << " at " << at % kTarget << "," << at / kTarget;
      }
    }
  }
}

// Runs of transparent and of opaque pixels, `run` long, and every opacity between.
std::vector<uint32_t> picture(int width, int height, uint32_t seed, int run = 6) {
  std::mt19937 random(seed);
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  for (size_t at = 0; at < pixels.size(); ++at) {
    const uint32_t kind = (at / run) % 4;
    const uint32_t alpha = kind == 0 ? 0 : kind == 1 ? 255 : random() & 0xFF;
    pixels[at] = alpha << 24 | (random() & 0xFFFFFF);
  }
  return pixels;
}

// A turned copy comes out the same with the processor's vectors, four or eight lanes wide, or without,
// drawn whole or in pieces, and samples nothing outside its part of the source: at each angle, mirrored,
// shrunk or magnified, tinted, from a part of the source that meets its edges or not, from parts a pixel or
// two wide, and from a source with runs long enough to make eight opaque samples in a row; and so does one
// shrunk upright.
TEST(Blit, TurnedCopiesAreTheSameHoweverTheyAreLaidOrClipped) {
  constexpr int kSource = 45;
  constexpr int kTarget = 83;
  const std::vector<uint32_t> short_runs = picture(kSource, kSource, 3);
  const std::vector<uint32_t> long_runs = picture(kSource, kSource, 5, 40);
  const PixelBox part{4, 5, 40, 38};
  std::mt19937 random(29);
  std::vector<uint32_t> target(static_cast<size_t>(kTarget) * kTarget);
  for (uint32_t& pixel : target) pixel = 0xFF000000U | (random() & 0xFFFFFF);

  struct Turned {
    std::string name;
    Mapping mapping;
    PixelBox from;
    Blend blend;
    Color color;
    uint8_t alpha;
    const std::vector<uint32_t>* source = nullptr;  // or the one with short runs
  };
  const Color tint{250, 140, 30};
  const PixelBox thin{20, 6, 21, 30};
  const PixelBox small{14, 10, 16, 12};
  const std::vector<Turned> cases = {
      {"a little", turned(0.3F, 1, 41, 41, 21), part, Blend::Blend, kWhite, 255},
      {"a little, tinted", turned(-0.4F, 1, 40, 42, 21), part, Blend::Blend, tint, 200},
      {"a quarter", turned(90, 1, 41.5F, 41.5F, 21), part, Blend::Blend, kWhite, 255},
      {"a half, mirrored", turned(180, 1.1F, 41, 40, 21, true), part, Blend::Blend, tint, 255},
      {"shrunk", turned(37, 2.6F, 42, 41, 22), part, Blend::Blend, kWhite, 255},
      {"shrunk, tinted", turned(-71, 3.3F, 40, 40, 21), part, Blend::Blend, tint, 120},
      {"magnified, mirrored", turned(212, 0.35F, 41, 42, 21, true), part, Blend::Blend, kWhite, 255},
      {"magnified, tinted", turned(133, 0.5F, 41, 41, 22), part, Blend::Blend, tint, 90},
      {"added", turned(301, 1.4F, 39, 43, 21), part, Blend::Add, kWhite, 255},
      {"added, tinted, mirrored", turned(17, 0.9F, 42, 40, 21, true), part, Blend::Add, tint, 160},
      {"a column", turned(45, 0.4F, 41, 41, 21), thin, Blend::Blend, tint, 255},
      {"two by two", turned(-30, 0.1F, 41, 41, 15), small, Blend::Blend, kWhite, 255},
      {"upright, shrunk",
       {.u0 = -3, .du_dx = 1.7F, .v0 = -2, .dv_dy = 1.4F},
       part,
       Blend::Blend,
       kWhite,
       255},
      {"upright, shrunk, mirrored, tinted, added",
       {.u0 = 70, .du_dx = -1.3F, .v0 = 1, .dv_dy = 2.2F},
       part,
       Blend::Add,
       tint,
       200},
      {"upright, shrunk, a column",
       {.u0 = 2, .du_dx = 1.2F, .v0 = -1, .dv_dy = 1.1F},
       thin,
       Blend::Blend,
       tint,
       255},
      {"from the whole source",
       turned(77, 1.2F, 41, 41, 22.5F),
       {0, 0, kSource, kSource},
       Blend::Blend,
       kWhite,
       255},
      {"long runs", turned(11, 0.9F, 41, 41, 21), part, Blend::Blend, kWhite, 255, &long_runs},
      {"long runs, tinted", turned(-8, 1, 41, 42, 21), part, Blend::Blend, tint, 230, &long_runs},
      {"long runs, added", turned(-166, 0.8F, 42, 41, 21), part, Blend::Add, tint, 255, &long_runs},
  };
  const PixelBox whole{0, 0, kTarget, kTarget};
  for (const Turned& each : cases) {
    const std::vector<uint32_t>& source = each.source ? *each.source : short_runs;
    const Copy copy{.source = source.data(),
                    .source_pitch = kSource,
                    .from = each.from,
                    .mapping = each.mapping,
                    .blend = each.blend,
                    .color = each.color,
                    .alpha = each.alpha};
    std::vector<uint32_t> vectored = target;
    std::vector<uint32_t> pieces = target;
    std::vector<uint32_t> beside = target;
    blit({vectored.data(), kTarget}, whole, copy);
    // The same but outside the part that is sampled, which must not show.
    std::vector<uint32_t> other = picture(kSource, kSource, 4);
    for (int y = each.from.top; y < each.from.bottom; ++y) {
      for (int x = each.from.left; x < each.from.right; ++x)
        other[static_cast<size_t>(y) * kSource + x] = source[static_cast<size_t>(y) * kSource + x];
    }
    Copy from_other = copy;
    from_other.source = other.data();
    blit({beside.data(), kTarget}, whole, from_other);
    std::vector<std::vector<uint32_t>> each_kernels;
    for (const Kernels kernels : available()) {
      const KernelsInUse in_use(kernels);
      each_kernels.push_back(target);
      blit({each_kernels.back().data(), kTarget}, whole, copy);
    }
    // Pieces whose rows begin and end anywhere among eight lanes, some less than eight wide.
    for (int top = 0; top < kTarget; top += 7) {
      const int widths = top % 2 == 0 ? 5 : 9;
      for (int left = 0; left < kTarget; left += widths + left % 5) {
        blit({pieces.data(), kTarget},
             {left, top, std::min(kTarget, left + widths + left % 5), std::min(kTarget, top + 7)}, copy);
      }
    }
    ASSERT_NE(vectored, target) << each.name;
    for (size_t at = 0; at < target.size(); ++at) {
      const std::string where =
          each.name + ", at " + std::to_string(at % kTarget) + "," + std::to_string(at / kTarget);
      for (size_t kernels = 0; kernels < each_kernels.size(); ++kernels) {
        ASSERT_EQ(vectored[at], each_kernels[kernels][at]) << where << ", " << nameOf(available()[kernels]);
      }
      ASSERT_EQ(vectored[at], pieces[at]) << where;
      ASSERT_EQ(vectored[at], beside[at]) << where;
    }
  }
}

// A quarter turn of a picture at its own size, mirrored or not, lays the picture's own pixels in their
// turned places, and nothing around it.
TEST(Blit, AQuarterTurnAtItsOwnSizeLaysThePicturesPixels) {
  constexpr int kWidth = 13;
  constexpr int kHeight = 9;
  std::mt19937 random(8);
  std::vector<uint32_t> source(static_cast<size_t>(kWidth) * kHeight);
  for (uint32_t& pixel : source) pixel = 0xFF000000U | (random() & 0xFFFFFF);
  constexpr int kTarget = 20;
  constexpr int kLeft = 4;
  constexpr int kTop = 3;
  for (const bool mirrored : {false, true}) {
    for (const Kernels kernels : available()) {
      // Target (x, y) samples source (y - kTop, kLeft + kHeight - 1 - x), or its mirror image across.
      Mapping m{.u0 = 0, .du_dx = 0, .du_dy = 1, .v0 = 0, .dv_dx = -1, .dv_dy = 0};
      m.u0 = -kTop;
      m.v0 = kLeft + kHeight;
      if (mirrored) {
        m.du_dy = -1;
        m.u0 = kTop + kWidth;
      }
      std::vector<uint32_t> target(static_cast<size_t>(kTarget) * kTarget, 0xFF102030);
      const KernelsInUse in_use(kernels);
      blit({target.data(), kTarget}, {0, 0, kTarget, kTarget},
           {.source = source.data(), .source_pitch = kWidth, .from = {0, 0, kWidth, kHeight}, .mapping = m});
      for (int y = 0; y < kTarget; ++y) {
        for (int x = 0; x < kTarget; ++x) {
          const int u = mirrored ? kTop + kWidth - 1 - y : y - kTop;
          const int v = kLeft + kHeight - 1 - x;
          const bool inside = u >= 0 && u < kWidth && v >= 0 && v < kHeight;
          const uint32_t expected = inside ? source[static_cast<size_t>(v) * kWidth + u] : 0xFF102030;
          ASSERT_EQ(target[static_cast<size_t>(y) * kTarget + x], expected)
              << (mirrored ? "mirrored" : "turned") << ", " << nameOf(kernels) << ", at " << x << "," << y;
        }
      }
    }
  }
}

// A translucent fill lays each pixel as a copy of that colour would, with or without the processor's vectors,
// over rows of every length and a target of every colour.
TEST(Fill, TheProcessorsVectorsLayWhatThePortableCodeLays) {
  constexpr int kSide = 23;
  std::mt19937 random(5);
  std::vector<uint32_t> under(static_cast<size_t>(kSide) * kSide);
  for (uint32_t& pixel : under) pixel = 0xFF000000U | (random() & 0xFFFFFF);
  for (const uint8_t alpha : {0, 1, 2, 127, 128, 200, 254}) {
    for (const Color color : {Color{0, 0, 0}, Color{255, 255, 255}, Color{200, 17, 96}}) {
      for (const PixelBox box : {PixelBox{0, 0, kSide, kSide}, PixelBox{3, 2, 4, 9}, PixelBox{5, 5, 14, 6}}) {
        std::vector<std::vector<uint32_t>> laid;
        for (const Kernels kernels : available()) {
          const KernelsInUse in_use(kernels);
          laid.push_back(under);
          fill({laid.back().data(), kSide}, box, color, alpha);
        }
        for (const std::vector<uint32_t>& each : laid) EXPECT_EQ(each, laid.back()) << "alpha " << int{alpha};
        // And each pixel is the colour laid at that opacity, to within the rounding of 256ths.
        for (int y = box.top; y < box.bottom; ++y) {
          for (int x = box.left; x < box.right; ++x) {
            const uint32_t was = under[static_cast<size_t>(y) * kSide + x];
            const uint32_t now = laid.back()[static_cast<size_t>(y) * kSide + x];
            const double share = alpha / 255.0;
            for (const int shift : {0, 8, 16}) {
              const double wanted =
                  (color.b * (shift == 0) + color.g * (shift == 8) + color.r * (shift == 16)) * share +
                  static_cast<double>(was >> shift & 0xFF) * (1 - share);
              ASSERT_NEAR(static_cast<double>(now >> shift & 0xFF), wanted, 1.5);
            }
          }
        }
        // Outside the box nothing moved.
        for (int y = 0; y < kSide; ++y) {
          for (int x = 0; x < kSide; ++x) {
            if (x >= box.left && x < box.right && y >= box.top && y < box.bottom) continue;
            ASSERT_EQ(laid[0][static_cast<size_t>(y) * kSide + x], under[static_cast<size_t>(y) * kSide + x]);
          }
        }
      }
    }
  }
}

// CRC-32 of words, continuing from `crc`.
uint32_t crcOf(uint32_t crc, const std::vector<uint32_t>& words) {
  static const std::array<uint32_t, 256> kTable = [] {
    std::array<uint32_t, 256> table{};
    for (uint32_t at = 0; at < 256; ++at) {
      uint32_t c = at;
      for (int bit = 0; bit < 8; ++bit) c = (c & 1) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
      table[at] = c;
    }
    return table;
  }();
  const uint32_t* table = kTable.data();
  crc = ~crc;
  const uint32_t* end = words.data() + words.size();
  for (const uint32_t* word = words.data(); word != end; ++word) {
    for (int shift = 0; shift < 32; shift += 8) crc = table[(crc ^ (*word >> shift)) & 0xFF] ^ (crc >> 8);
  }
  return ~crc;
}

// Cheap numbers for the composites' pixels, of which there are millions: a linear congruential generator's
// high bits.
struct Numbers {
  uint64_t state;
  uint32_t operator()() {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<uint32_t>(state >> 32);
  }
};

// One composite: a source made from its seed (runs of transparent, opaque and partly opaque pixels, up to
// `run` long; or all one pixel; or a glow, one colour at every opacity) copied, or a colour filled, onto a
// target of every colour, each with rows longer than they are wide.
struct Composite {
  enum class Kind { Runs, OneColour, Glow };
  uint32_t seed = 0;
  Kind kind = Kind::Runs;
  int width = 1;
  int height = 1;
  int pitch = 1;
  int run = 1;
  int target_width = 1;
  int target_height = 1;
  int target_pitch = 1;
  PixelBox area;
  PixelBox from;
  Mapping mapping;
  bool smooth = true;
  Blend blend = Blend::Blend;
  Color color = kWhite;
  uint8_t alpha = 255;
  bool with_runs = false;
  bool with_mask = false;
  bool one_colour = false;
  bool fill = false;
  int band = 0;   // if not 0, laid in bands of so many rows, each in two parts side by side
  int split = 0;  // where the parts meet, from the area's left, of its width and one more

  std::string named() const {
    const Mapping& m = mapping;
    return "seed " + std::to_string(seed) + ", source " + std::to_string(width) + "x" +
           std::to_string(height) + " (pitch " + std::to_string(pitch) + ", runs to " + std::to_string(run) +
           ", kind " + std::to_string(static_cast<int>(kind)) + "), target " + std::to_string(target_width) +
           "x" + std::to_string(target_height) + " (pitch " + std::to_string(target_pitch) + "), area " +
           std::to_string(area.left) + "," + std::to_string(area.top) + "-" + std::to_string(area.right) +
           "," + std::to_string(area.bottom) + (fill ? ", filled" : "") + ", mapping " +
           std::to_string(m.u0) + " " + std::to_string(m.du_dx) + " " + std::to_string(m.du_dy) + " " +
           std::to_string(m.v0) + " " + std::to_string(m.dv_dx) + " " + std::to_string(m.dv_dy) +
           (smooth ? ", smooth" : "") + ", blend " + std::to_string(static_cast<int>(blend)) + ", tint " +
           std::to_string(color.r) + "," + std::to_string(color.g) + "," + std::to_string(color.b) + " at " +
           std::to_string(alpha) + (with_runs ? ", runs" : "") + (with_mask ? ", mask" : "") +
           (one_colour ? ", one colour" : "");
  }

  // The target before it and after it, each folded into a CRC, with the words past each row and after the
  // last.
  std::pair<uint32_t, uint32_t> laid() const {
    Numbers random{seed};
    std::vector<uint32_t> source(static_cast<size_t>(pitch) * height);
    const uint32_t colour = random() & 0xFFFFFF;
    const uint32_t one = kind == Kind::OneColour ? random() : 0;
    for (int y = 0; y < height; ++y) {
      uint32_t* row = source.data() + static_cast<size_t>(y) * pitch;
      const bool clear = random() % 8 == 0;
      for (int x = 0; x < pitch;) {
        const int length = 1 + static_cast<int>(random() % static_cast<uint32_t>(run));
        const uint32_t of = random() % 4;
        for (const int end = std::min(pitch, x + length); x < end; ++x) {
          // Transparent, opaque, partly opaque, or any of the three.
          const uint32_t which = of == 3 ? random() % 3 : of;
          uint32_t alpha_of = which == 0 ? 0 : which == 1 ? 255 : 1 + random() % 254;
          if (clear || x >= width) alpha_of = 0;
          const uint32_t rgb = kind == Kind::Glow && alpha_of != 0 ? colour : random() & 0xFFFFFF;
          row[x] = kind == Kind::OneColour ? one : alpha_of << 24 | rgb;
        }
      }
    }
    std::vector<uint32_t> target(static_cast<size_t>(target_pitch) * target_height + 9);
    for (uint32_t& pixel : target) pixel = 0xFF000000U | (random() & 0xFFFFFF);
    const uint32_t before = crcOf(0, target);
    if (fill) {
      engine::sdl::fill({target.data(), target_pitch}, area, color, alpha);
      return {before, crcOf(0, target)};
    }
    std::optional<Runs> runs;
    if (with_runs) runs.emplace(source.data(), pitch, width, height);
    std::unique_ptr<Mask> mask;
    if (with_mask) mask = Mask::of(source.data(), pitch, width, height);
    const Copy copy{.source = source.data(),
                    .source_pitch = pitch,
                    .from = from,
                    .mapping = mapping,
                    .smooth = smooth,
                    .blend = blend,
                    .color = color,
                    .alpha = alpha,
                    .runs = runs ? &*runs : nullptr,
                    .one_colour = one_colour,
                    .mask = mask.get()};
    if (band == 0) {
      blit({target.data(), target_pitch}, area, copy);
      return {before, crcOf(0, target)};
    }
    const int middle = area.left + split % (area.right - area.left + 1);
    // As in bands, a glow's set-up is kept by its first part of each width and read by the others.
    struct Kept {
      SetUp set_up;
      std::vector<std::byte> room;
      Copy copy;
      // Not cleared, as the bands' room is not: what a part reads, the first must have kept.
      Kept(const Copy& of, int width)
          : room(SetUp::roomFor(width, of.from.right - of.from.left), std::byte{0xFF}), copy(of) {
        set_up.room = room.data();
        set_up.size = room.size();
        copy.set_up = &set_up;
      }
    };
    Kept left(copy, middle - area.left);
    Kept right(copy, area.right - middle);
    for (int top = area.top; top < area.bottom; top += band) {
      const int bottom = std::min(area.bottom, top + band);
      blit({target.data(), target_pitch}, {area.left, top, middle, bottom}, left.copy);
      blit({target.data(), target_pitch}, {middle, top, area.right, bottom}, right.copy);
    }
    return {before, crcOf(0, target)};
  }
};

// A size from 1 to `most`, most often small.
int sizeUpTo(std::mt19937& random, int most) {
  const int limit = std::vector<int>{8, 64, most}[random() % 3];
  return 1 + static_cast<int>(random() % static_cast<uint32_t>(std::min(limit, most)));
}

// A scale from `low` to `high`, spread evenly over their ratio.
float scaleBetween(std::mt19937& random, float low, float high) {
  return low * std::pow(high / low, static_cast<float>(random() % 10000) / 10000);
}

// Where the source's centre is laid near the target's: moved by whole pixels, upright stretched, or turned,
// mirrored or not.
Mapping placed(std::mt19937& random, const Composite& each, int how, float scale, float degrees) {
  const float flip = random() % 2 == 0 ? 1.0F : -1.0F;
  const float cx = static_cast<float>(each.target_width) * static_cast<float>(random() % 100) / 100;
  const float cy = static_cast<float>(each.target_height) * static_cast<float>(random() % 100) / 100;
  const float su = static_cast<float>(each.width) / 2;
  const float sv = static_cast<float>(each.height) / 2;
  Mapping m;
  if (how == 0) {
    m.u0 = std::round(su - cx);
    m.v0 = std::round(sv - cy);
    return m;
  }
  if (how == 1) {
    m.du_dx = flip * scale;
    m.dv_dy = (random() % 2 == 0 ? scale : scaleBetween(random, 0.12F, 10)) * (random() % 4 == 0 ? -1 : 1);
  } else {
    const float radians = degrees * 3.14159265F / 180;
    m.du_dx = flip * scale * std::cos(radians);
    m.du_dy = flip * scale * std::sin(radians);
    m.dv_dx = -scale * std::sin(radians);
    m.dv_dy = scale * std::cos(radians);
  }
  m.u0 = su - m.du_dx * cx - m.du_dy * cy;
  m.v0 = sv - m.dv_dx * cx - m.dv_dy * cy;
  return m;
}

// A composite of random sizes, strides, contents, clips, scales, angles, tints and ways of laying.
Composite randomComposite(uint32_t seed) {
  std::mt19937 random(seed * 2654435761U + 1);
  Composite each;
  each.seed = seed;
  const uint32_t kind = random() % 8;
  each.kind = kind == 0   ? Composite::Kind::OneColour
              : kind == 1 ? Composite::Kind::Glow
                          : Composite::Kind::Runs;
  each.width = sizeUpTo(random, 600);
  each.height = sizeUpTo(random, std::max(1, std::min(600, 40000 / each.width)));
  each.pitch = each.width + static_cast<int>(random() % 4);
  each.run = std::vector<int>{1, 3, 8, 17, 64, 600}[random() % 6];
  each.target_width = sizeUpTo(random, 600);
  each.target_height = sizeUpTo(random, std::max(1, std::min(200, 30000 / each.target_width)));
  each.target_pitch = each.target_width + static_cast<int>(random() % 6);
  const auto within = [&](int size) {
    const int first = static_cast<int>(random() % static_cast<uint32_t>(size));
    return std::pair{first, first + 1 + static_cast<int>(random() % static_cast<uint32_t>(size - first))};
  };
  each.area = {0, 0, each.target_width, each.target_height};
  if (random() % 3 == 0) {
    std::tie(each.area.left, each.area.right) = within(each.target_width);
    std::tie(each.area.top, each.area.bottom) = within(each.target_height);
  }
  each.from = {0, 0, each.width, each.height};
  if (random() % 3 == 0) {
    std::tie(each.from.left, each.from.right) = within(each.width);
    std::tie(each.from.top, each.from.bottom) = within(each.height);
  }
  const uint32_t tint = random() % 4;
  if (tint != 0) {
    const auto channel = [&] {
      const uint32_t of = random() % 4;
      return static_cast<uint8_t>(of == 0 ? 0 : of == 1 ? 255 : random() & 0xFF);
    };
    each.color = tint == 1 ? kWhite : Color{channel(), channel(), channel()};
    const uint32_t alpha = random() % 3;
    each.alpha = static_cast<uint8_t>(alpha == 0 ? 255 : alpha == 1 ? 128 + random() % 127 : random() & 0xFF);
  }
  each.fill = random() % 12 == 0;
  const uint32_t blend = random() % 10;
  each.blend = blend < 2 ? Blend::Replace : blend < 6 ? Blend::Blend : Blend::Add;
  each.smooth = random() % 5 != 0;
  each.with_runs = random() % 2 == 0;
  each.with_mask = each.kind == Composite::Kind::Glow && random() % 5 != 0;
  each.one_colour = each.kind == Composite::Kind::OneColour && random() % 4 != 0;
  const int how = static_cast<int>(random() % 3);
  // Turned a little, by a quarter or a half, or anyhow.
  const float degrees = std::vector<float>{0.3F,
                                           90.004F,
                                           180,
                                           270,
                                           static_cast<float>(random() % 36000) / 100,
                                           static_cast<float>(random() % 36000) / 100}[random() % 6];
  if (how == 0) each.smooth = random() % 4 == 0;
  each.mapping = placed(random, each, how, scaleBetween(random, 0.12F, 10), degrees);
  return each;
}

// The fixed cases: every tint's opacity over long opaque runs and short ones, laid each way; every fill
// opacity; rows of every length from 1 to 600 and odd strides.
std::vector<Composite> tableOfComposites() {
  std::vector<Composite> all;
  uint32_t seed = 1;
  const auto base = [&](int width, int height, int run) {
    Composite each;
    each.seed = seed++;
    each.width = width;
    each.height = height;
    each.pitch = width + 1;
    each.run = run;
    each.target_width = width + 13;
    each.target_height = height + 5;
    each.target_pitch = each.target_width + 3;
    each.area = {0, 0, each.target_width, each.target_height};
    each.from = {0, 0, width, height};
    return each;
  };
  const std::vector<Mapping> mappings = {
      {.u0 = -5, .v0 = -2},
      {.u0 = -3.3F, .du_dx = 0.37F, .v0 = -1.2F, .dv_dy = 0.41F},
      {.u0 = -1.6F, .du_dx = 1.37F, .v0 = -0.7F, .dv_dy = 1.21F},
      {.u0 = 9, .du_dx = 0.93F, .du_dy = -0.31F, .v0 = -4, .dv_dx = 0.31F, .dv_dy = 0.93F},
  };
  for (int alpha = 0; alpha < 256; ++alpha) {
    for (size_t how = 0; how < mappings.size(); ++how) {
      for (const int run : {40, 5}) {
        for (const Blend blend : {Blend::Blend, Blend::Add}) {
          Composite each = base(61, 7, run);
          each.mapping = mappings[how];
          each.smooth = how != 0;
          each.blend = blend;
          each.color = alpha % 3 == 0 ? kWhite : Color{230, 140, 255};
          each.alpha = static_cast<uint8_t>(alpha);
          each.with_runs = alpha % 2 == 0;
          all.push_back(each);
        }
      }
    }
    Composite filled = base(23, 4, 1);
    filled.fill = true;
    filled.area = {1, 1, 1 + alpha % 30, 6};
    filled.color = {static_cast<uint8_t>(alpha * 7), 200, static_cast<uint8_t>(255 - alpha)};
    filled.alpha = static_cast<uint8_t>(alpha);
    all.push_back(filled);
  }
  // Small copies, laid sample by sample, and larger ones beside them: at every scale, upright and mirrored.
  for (const int side : {1, 2, 3, 5, 8, 13}) {
    for (const float scale : {0.3F, 0.5F, 0.9F, 1.4F, 2.0F, 3.3F, 6.0F, 10.5F}) {
      for (const float flip : {1.0F, -1.0F}) {
        Composite each = base(side, side + 2, 3);
        each.mapping = {.u0 = flip > 0 ? -1.3F * scale : static_cast<float>(side) + 1.3F * scale,
                        .du_dx = flip * scale,
                        .v0 = -0.6F * scale,
                        .dv_dy = scale};
        each.target_width = 2 + static_cast<int>(side / scale) + 4;
        each.target_height = 2 + static_cast<int>((side + 2) / scale) + 4;
        each.target_pitch = each.target_width + 1;
        each.area = {0, 0, each.target_width, each.target_height};
        each.color = side % 2 == 0 ? kWhite : Color{200, 90, 255};
        each.alpha = static_cast<uint8_t>(scale < 1 ? 255 : 150);
        each.with_runs = side % 3 == 0;
        for (const Blend blend : {Blend::Blend, Blend::Add}) {
          each.blend = blend;
          all.push_back(each);
        }
      }
    }
  }
  for (int width = 1; width <= 600; width += width < 40 ? 1 : 37) {
    for (size_t how = 0; how < mappings.size(); ++how) {
      Composite each = base(width, 3, 64);
      each.mapping = mappings[how];
      each.smooth = how != 0;
      each.color = width % 2 == 0 ? kWhite : Color{90, 255, 180};
      each.alpha = static_cast<uint8_t>(width % 3 == 0 ? 255 : 180);
      all.push_back(each);
      Composite glow = each;
      glow.kind = Composite::Kind::Glow;
      glow.blend = Blend::Add;
      glow.with_mask = true;
      all.push_back(glow);
    }
  }
  return all;
}

class EachKernels : public testing::TestWithParam<Kernels> {};

// Each of the processor's kernels lays every composite of the table and of a seeded random run as the
// portable ones do: the targets, folded into one CRC, are the same. A processor without the kernels skips
// them.
TEST_P(EachKernels, LayThePixelsOfThePortableKernels) {
  if (GetParam() > bestKernels()) GTEST_SKIP() << "this processor has no " << nameOf(GetParam());
  std::vector<Composite> all = tableOfComposites();
  const uint32_t seed =
      std::getenv("KINGDOMS_SEED") ? std::strtoul(std::getenv("KINGDOMS_SEED"), nullptr, 10) : 1;
  for (uint32_t at = 0; at < 3000; ++at) all.push_back(randomComposite(seed * 100000 + at));
  std::vector<uint32_t> expected;
  size_t changed = 0;
  {
    const KernelsInUse portable(Kernels::Portable);
    for (const Composite& each : all) {
      const auto [before, after] = each.laid();
      expected.push_back(after);
      changed += before != after ? 1 : 0;
    }
  }
  std::vector<uint32_t> laid;
  {
    const KernelsInUse in_use(GetParam());
    for (const Composite& each : all) laid.push_back(each.laid().second);
  }
  // Most composites lay something, so that the CRC tells apart what the kernels do.
  EXPECT_GT(changed, all.size() * 3 / 4);
  if (crcOf(0, laid) == crcOf(0, expected)) return;
  for (size_t at = 0; at < all.size(); ++at) {
    ASSERT_EQ(laid[at], expected[at])
        << nameOf(GetParam()) << ", composite " << at << ": " << all[at].named();
  }
}

class EverySet : public testing::TestWithParam<Kernels> {};

// Each composite laid in bands of rows, each band in two parts, lays what it lays whole, with every set of
// kernels: what each pixel is depends on its place alone, never on how much of the copy a call lays.
TEST_P(EverySet, LaysTheSamePixelsInBandsAsWhole) {
  if (GetParam() > bestKernels()) GTEST_SKIP() << "this processor has no " << nameOf(GetParam());
  const KernelsInUse in_use(GetParam());
  std::vector<Composite> all = tableOfComposites();
  for (uint32_t at = 0; at < 3000; ++at) all.push_back(randomComposite(at));
  for (size_t at = 0; at < all.size(); ++at) {
    Composite banded = all[at];
    banded.band = 1 + static_cast<int>(at % 7);
    // Parts of every width: of a small copy, each in turn, and else a third, or one or two columns at either
    // edge.
    const int width = banded.area.right - banded.area.left;
    std::vector<int> splits;
    if (width <= 48) {
      for (int split = 0; split <= width; ++split) splits.push_back(split);
    } else {
      splits.push_back(std::vector<int>{width / 3, 1, 2, width - 1, width - 2}[at % 5]);
    }
    const uint32_t whole = all[at].laid().second;
    for (const int split : splits) {
      banded.split = split;
      ASSERT_EQ(banded.laid().second, whole)
          << nameOf(GetParam()) << ", composite " << at << " in bands of " << banded.band << ", split at "
          << split << ": " << all[at].named();
    }
  }
}

// A small picture turned, or stretched small, is copied from a copy of it bordered by its edges: each sample
// then reads its four pixels as they are, and must lay what the picture clamped to its edges lays, with every
// set of kernels, however the copy is clipped: turned anyhow, mirrored, shrunk and magnified, tinted, laid
// over or added, from pictures one pixel wide or high and up, with runs of every kind.
TEST_P(EverySet, SampleAPictureBorderedByItsEdgesAsTheyClampIt) {
  if (GetParam() > bestKernels()) GTEST_SKIP() << "this processor has no " << nameOf(GetParam());
  const KernelsInUse in_use(GetParam());
  constexpr int kTarget = 48;
  for (uint32_t seed = 0; seed < 2000; ++seed) {
    std::mt19937 random(seed * 2246822519U + 7);
    const int width = sizeUpTo(random, 24);
    const int height = sizeUpTo(random, 24);
    const int pitch = width + static_cast<int>(random() % 3);
    const std::vector<uint32_t> source =
        picture(pitch, height, seed, std::vector<int>{1, 3, 8, 40}[random() % 4]);
    const int bordered_pitch = width + 2;
    const auto bordered = borderedByEdges(source.data(), pitch, width, height);
    Composite where;
    where.width = width;
    where.height = height;
    where.target_width = where.target_height = kTarget;
    Mapping mapping;
    if (random() % 3 == 0) {
      // Upright, stretched to no more than 128 pixels in all.
      const float across = 1 + static_cast<float>(random() % 16);
      const float down = std::max(1.0F, std::floor(128 / across * static_cast<float>(random() % 100) / 100));
      mapping = placed(random, where, 1, 1, 0);
      mapping.du_dx = static_cast<float>(width) / across * (random() % 2 == 0 ? 1.0F : -1.0F);
      mapping.dv_dy = static_cast<float>(height) / down * (random() % 4 == 0 ? -1.0F : 1.0F);
    } else {
      mapping = placed(random, where, 2, scaleBetween(random, 0.25F, 4),
                       static_cast<float>(random() % 36000) / 100);
    }
    PixelBox area{0, 0, kTarget, kTarget};
    if (random() % 2 == 0) {
      area.left = static_cast<int>(random() % kTarget);
      area.right = area.left + 1 + static_cast<int>(random() % static_cast<uint32_t>(kTarget - area.left));
      area.top = static_cast<int>(random() % kTarget);
      area.bottom = area.top + 1 + static_cast<int>(random() % static_cast<uint32_t>(kTarget - area.top));
    }
    Copy clamped{.source = source.data(),
                 .source_pitch = pitch,
                 .from = {0, 0, width, height},
                 .mapping = mapping,
                 .blend = random() % 3 == 0 ? Blend::Add : Blend::Blend};
    if (random() % 2 == 0) {
      clamped.color = Color{static_cast<uint8_t>(random()), static_cast<uint8_t>(random()),
                            static_cast<uint8_t>(random())};
      clamped.alpha = static_cast<uint8_t>(random() % 3 == 0 ? 255 : random() & 0xFF);
    }
    Copy edged = clamped;
    edged.source = bordered.data() + bordered_pitch + 1;
    edged.source_pitch = bordered_pitch;
    edged.edged = true;
    std::vector<uint32_t> expected(static_cast<size_t>(kTarget) * kTarget);
    for (uint32_t& pixel : expected) pixel = 0xFF000000U | (random() & 0xFFFFFF);
    std::vector<uint32_t> laid = expected;
    blit({expected.data(), kTarget}, area, clamped);
    blit({laid.data(), kTarget}, area, edged);
    const Mapping& m = mapping;
    ASSERT_EQ(laid, expected) << nameOf(GetParam()) << ", seed " << seed << ": " << width << "x" << height
                              << ", mapping " << m.u0 << " " << m.du_dx << " " << m.du_dy << " " << m.v0
                              << " " << m.dv_dx << " " << m.dv_dy;
  }
}

INSTANTIATE_TEST_SUITE_P(Kernels, EachKernels, testing::Values(Kernels::Sse2, Kernels::Avx2, Kernels::Avx512),
                         [](const testing::TestParamInfo<Kernels>& kernels) {
                           return nameOf(kernels.param);
                         });

INSTANTIATE_TEST_SUITE_P(Kernels, EverySet, testing::ValuesIn(kAllKernels),
                         [](const testing::TestParamInfo<Kernels>& kernels) {
                           return nameOf(kernels.param);
                         });

// A thread that has reserved its scratch for a width lays every kind of upright copy up to that wide, with
// each set of kernels, in what it reserved: grown later among what stays, the rows held the heap's pages. A
// wider copy maps rows of their own, which the thread gives back as it ends.
TEST(Kernels, LayCopiesUpToTheWidthReservedInWhatWasReserved) {
  if (!keepsBlocksApart()) GTEST_SKIP() << "the scratch is in the heap under the address sanitizer";
  constexpr int kWidth = 480;
  constexpr int kRows = 24;
  const size_t apart = scratchApart();
  std::thread([&] {
    // A source twice as wide, with holes and every opacity, and a mask of one colour as wide.
    constexpr int kSource = 2 * kWidth;
    std::vector<uint32_t> source(static_cast<size_t>(kSource) * kRows);
    std::vector<uint32_t> glow(source.size());
    std::mt19937 random(5);
    for (size_t at = 0; at < source.size(); ++at) {
      source[at] = (at % 7 == 0 ? 0U : random() & 0xFF) << 24 | (random() & 0xFFFFFF);
      glow[at] = (random() & 0xFF) << 24 | 0x40C0E0;
    }
    const Runs runs{source.data(), kSource, kSource, kRows};
    const std::unique_ptr<Mask> mask = Mask::of(glow.data(), kSource, kSource, kRows);
    ASSERT_NE(mask, nullptr);
    const Copy plain{.source = source.data(), .source_pitch = kSource, .from = {0, 0, kSource, kRows}};
    const auto scaled = [&](float by, Blend blend, bool with_runs) {
      Copy copy = plain;
      copy.mapping = {.u0 = 0.3F, .du_dx = by, .v0 = 0.2F, .dv_dy = by};
      copy.blend = blend;
      copy.runs = with_runs ? &runs : nullptr;
      return copy;
    };
    Copy masked = scaled(0.7F, Blend::Add, false);
    masked.source = glow.data();
    masked.mask = mask.get();
    masked.color = {200, 220, 255};
    const Copy copies[] = {scaled(0.6F, Blend::Blend, true),
                           scaled(0.55F, Blend::Add, false),
                           scaled(0.8F, Blend::Replace, false),
                           scaled(1.9F, Blend::Blend, false),
                           scaled(2.0F, Blend::Add, true),
                           scaled(1.3F, Blend::Replace, false),
                           masked};
    std::vector<uint32_t> target(static_cast<size_t>(3) * kWidth * kRows, 0xFF302010);
    for (const Kernels kernels : kAllKernels) {
      const KernelsInUse in_use(kernels);
      if (!in_use.available()) continue;
      SCOPED_TRACE(nameOf(kernels));
      reserveScratch(kWidth);
      for (const Copy& copy : copies) blit({target.data(), kWidth}, {0, 0, kWidth, kRows}, copy);
      EXPECT_EQ(scratchApart(), apart);
    }
    blit({target.data(), 3 * kWidth}, {0, 0, 3 * kWidth, kRows}, copies[0]);
    EXPECT_GT(scratchApart(), apart);
  }).join();
  EXPECT_EQ(scratchApart(), apart);
}

// As the program starts, the best kernels that the processor has are chosen, or lesser ones that the
// environment names.
TEST(Kernels, AreChosenAsTheProgramStarts) {
  const char* asked = std::getenv(kKernelsVariable);
  Kernels expected = bestKernels();
  for (const Kernels each : kAllKernels) {
    if (asked && std::string(asked) == nameOf(each) && each < expected) expected = each;
  }
  EXPECT_EQ(kernelsInUse(), expected);
}

}  // namespace
}  // namespace engine::sdl

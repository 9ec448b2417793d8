#include "engine/sdl/blit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace engine::sdl {
namespace {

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

// The rows laid and sampled four lanes at a time must come out as those made pixel by pixel, whatever the
// opacity of the source, its tint, how it is laid and where a row ends.
TEST(Blit, TheProcessorsVectorsMakeThePixelsOfThePortableCode) {
  constexpr int kSource = 37;
  constexpr int kTarget = 91;
  std::mt19937 random(17);
  std::vector<uint32_t> source(static_cast<size_t>(kSource) * kSource);
  for (size_t at = 0; at < source.size(); ++at) {
    // Runs of transparent and of opaque pixels, and every opacity between.
    const uint32_t kind = (at / 5) % 4;
    const uint32_t alpha = kind == 0 ? 0 : kind == 1 ? 255 : random() & 0xFF;
    source[at] = alpha << 24 | (random() & 0xFFFFFF);
  }
  std::vector<uint32_t> target(static_cast<size_t>(kTarget) * kTarget);
  for (uint32_t& pixel : target) pixel = 0xFF000000U | (random() & 0xFFFFFF);
  const Runs runs(source.data(), kSource, kSource, kSource);

  const Color tint{200, 90, 255};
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
  };
  // Areas whose rows end at each place among four lanes.
  const std::vector<PixelBox> areas = {
      {0, 0, kTarget, kTarget}, {3, 5, 66, 70}, {10, 1, 13, 90}, {2, 2, 9, 88}};
  for (const Case& each : cases) {
    for (const PixelBox& area : areas) {
      const Copy copy{.source = source.data(),
                      .source_pitch = kSource,
                      .from = {0, 0, kSource, kSource},
                      .mapping = each.mapping,
                      .smooth = each.smooth,
                      .blend = each.blend,
                      .color = each.color,
                      .alpha = each.alpha,
                      .runs = each.smooth ? nullptr : &runs};
      std::vector<uint32_t> vectored = target;
      std::vector<uint32_t> portable = target;
      useVectors(true);
      blit({vectored.data(), kTarget}, area, copy);
      useVectors(false);
      blit({portable.data(), kTarget}, area, copy);
      useVectors(true);
      if (area == areas.front()) {
        ASSERT_NE(vectored, target) << each.name;
      }
      for (size_t at = 0; at < target.size(); ++at) {
        ASSERT_EQ(vectored[at], portable[at]) << each.name << ", area from " << area.left << "," << area.top
                                              << ", at " << at % kTarget << "," << at / kTarget;
      }
    }
  }
}

// Runs of transparent and of opaque pixels, and every opacity between.
std::vector<uint32_t> picture(int width, int height, uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  for (size_t at = 0; at < pixels.size(); ++at) {
    const uint32_t kind = (at / 6) % 4;
    const uint32_t alpha = kind == 0 ? 0 : kind == 1 ? 255 : random() & 0xFF;
    pixels[at] = alpha << 24 | (random() & 0xFFFFFF);
  }
  return pixels;
}

// A turned copy comes out the same with the processor's vectors or without, drawn whole or in pieces, and
// samples nothing outside its part of the source: at each angle, mirrored, shrunk or magnified, tinted, from
// a part of the source that meets its edges or not, and from parts a pixel or two wide.
TEST(Blit, TurnedCopiesAreTheSameHoweverTheyAreLaidOrClipped) {
  constexpr int kSource = 45;
  constexpr int kTarget = 83;
  const std::vector<uint32_t> source = picture(kSource, kSource, 3);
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
      {"from the whole source",
       turned(77, 1.2F, 41, 41, 22.5F),
       {0, 0, kSource, kSource},
       Blend::Blend,
       kWhite,
       255},
  };
  const PixelBox whole{0, 0, kTarget, kTarget};
  for (const Turned& each : cases) {
    const Copy copy{.source = source.data(),
                    .source_pitch = kSource,
                    .from = each.from,
                    .mapping = each.mapping,
                    .blend = each.blend,
                    .color = each.color,
                    .alpha = each.alpha};
    std::vector<uint32_t> vectored = target;
    std::vector<uint32_t> portable = target;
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
    useVectors(false);
    blit({portable.data(), kTarget}, whole, copy);
    useVectors(true);
    // Pieces whose rows begin and end anywhere among four lanes.
    for (int top = 0; top < kTarget; top += 7) {
      for (int left = 0; left < kTarget; left += 5 + left % 3) {
        blit({pieces.data(), kTarget},
             {left, top, std::min(kTarget, left + 5 + left % 3), std::min(kTarget, top + 7)}, copy);
      }
    }
    ASSERT_NE(vectored, target) << each.name;
    for (size_t at = 0; at < target.size(); ++at) {
      const std::string where =
          each.name + ", at " + std::to_string(at % kTarget) + "," + std::to_string(at / kTarget);
      ASSERT_EQ(vectored[at], portable[at]) << where;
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
    for (const bool on : {true, false}) {
      // Target (x, y) samples source (y - kTop, kLeft + kHeight - 1 - x), or its mirror image across.
      Mapping m{.u0 = 0, .du_dx = 0, .du_dy = 1, .v0 = 0, .dv_dx = -1, .dv_dy = 0};
      m.u0 = -kTop;
      m.v0 = kLeft + kHeight;
      if (mirrored) {
        m.du_dy = -1;
        m.u0 = kTop + kWidth;
      }
      std::vector<uint32_t> target(static_cast<size_t>(kTarget) * kTarget, 0xFF102030);
      useVectors(on);
      blit({target.data(), kTarget}, {0, 0, kTarget, kTarget},
           {.source = source.data(), .source_pitch = kWidth, .from = {0, 0, kWidth, kHeight}, .mapping = m});
      useVectors(true);
      for (int y = 0; y < kTarget; ++y) {
        for (int x = 0; x < kTarget; ++x) {
          const int u = mirrored ? kTop + kWidth - 1 - y : y - kTop;
          const int v = kLeft + kHeight - 1 - x;
          const bool inside = u >= 0 && u < kWidth && v >= 0 && v < kHeight;
          const uint32_t expected = inside ? source[static_cast<size_t>(v) * kWidth + u] : 0xFF102030;
          ASSERT_EQ(target[static_cast<size_t>(y) * kTarget + x], expected)
              << (mirrored ? "mirrored" : "turned") << (on ? ", with vectors" : "") << ", at " << x << ","
              << y;
        }
      }
    }
  }
}

}  // namespace
}  // namespace engine::sdl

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

// A turn of `degrees` about (cx, cy) of the target, the source's centre there.
Mapping turned(float degrees, float scale, float cx, float cy, float source_centre) {
  const float radians = degrees * 3.14159265F / 180;
  Mapping m;
  m.du_dx = scale * std::cos(radians);
  m.du_dy = scale * std::sin(radians);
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
      {"magnified", {.u0 = -3, .du_dx = 0.43F, .v0 = -2, .dv_dy = 0.47F}, true, Blend::Blend, kWhite, 255},
      {"magnified, tinted",
       {.u0 = -2, .du_dx = 0.41F, .v0 = -1, .dv_dy = 0.45F},
       true,
       Blend::Blend,
       tint,
       99},
      {"magnified, added", {.u0 = -1, .du_dx = 0.5F, .v0 = -4, .dv_dy = 0.6F}, true, Blend::Add, tint, 180},
      {"shrunk, tinted", {.u0 = -1, .du_dx = 1.7F, .v0 = -2, .dv_dy = 1.3F}, true, Blend::Blend, tint, 230},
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

}  // namespace
}  // namespace engine::sdl

/*
 * Draws one picture at one place twice into the same memory, first with sdl::fillOneColour off and
 * then on, and demands that both shots agree in all their pixels. Random noise is laid under each
 * draw, so a wrong blend or an edge off by one pixel shows as a difference. The cases are plain
 * data, and the test goes through them at six places. The switch is a free function outside the
 * renderer, so the fixture has to set it back.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/offscreen.h"
#include "engine/sdl/renderer.h"

namespace engine {
namespace {

struct Case {
  std::string name;
  // An index in the order in which the test pushes its pictures. The loop singles out 3, the
  // transparent one, by number, so a new picture belongs at the end.
  int picture;  // of the pictures below
  Rect source;
  Rect target;
  Point scale;
  Paint paint;
  Rect clip;
};

class OneColour : public Offscreen {
 protected:
  // The switch would otherwise keep its last value for the tests that run after this one in the
  // same process.
  ~OneColour() override { sdl::fillOneColour(true); }
};

// A picture of one colour and opacity, laid upright as that colour, lays the pixels that sampling its
// stretched copy does, tinted or not, whole or clipped, wherever its edges fall.
TEST_F(OneColour, APictureOfOneColourIsDrawnAsItsCopyIs) {
  std::mt19937 random(17);
  // Alpha is 0xFF throughout, so the noise covers what the draw before left. The fixed seed gives
  // the same ground at each run.
  const auto noise = picture(61, 47, [&](int, int) { return 0xFF000000U | (random() & 0xFFFFFF); });
  std::vector<std::unique_ptr<Texture>> pictures;
  pictures.push_back(picture(16, 16, [](int, int) { return 0xFFFFFFFFU; }));
  // Alpha 0x78 is 120 of 255, so this one blends with the ground even without a tint.
  pictures.push_back(picture(9, 5, [](int, int) { return 0x78C03010U; }));
  pictures.push_back(picture(30, 20, [](int, int) { return 0xFF2050A0U; }));
  pictures.push_back(picture(4, 4, [](int, int) { return 0x00FFFFFFU; }));
  // One pixel differs: it is copied as any other picture.
  pictures.push_back(picture(8, 8, [](int x, int y) { return y * 8 + x == 27 ? 0xFF000000U : 0xFFFFFFFFU; }));

  const Color dark{34, 24, 18};
  const std::vector<Case> cases = {
      {"stretched over the screen, tinted",
       0,
       {{0, 0}, {16, 16}},
       {{0, 0}, {16, 16}},
       {36, 60},
       {dark, 0.5F},
       kWholeScreen},
      {"stretched, clipped",
       0,
       {{0, 0}, {16, 16}},
       {{0, 0}, {16, 16}},
       {7.3F, 4.1F},
       {dark, 0.35F},
       {{200.3F, 380.9F}, {60.4F, 33.3F}}},
      {"magnified greatly",
       0,
       {{0, 0}, {16, 16}},
       {{0, 0}, {16, 16}},
       {100.3F, 113.9F},
       {dark, 0.5F},
       kWholeScreen},
      {"a part of it, magnified greatly",
       2,
       {{3, 1}, {2, 3}},
       {{0, 0}, {2, 3}},
       {771.1F, 527.3F},
       {dark, 0.5F},
       kWholeScreen},
      {"of its own opacity", 1, {{0, 0}, {9, 5}}, {{0, 0}, {9, 5}}, {11.7F, 13.1F}, {}, kWholeScreen},
      {"of its own opacity, tinted",
       1,
       {{0, 0}, {9, 5}},
       {{0, 0}, {9, 5}},
       {3.3F, 2.9F},
       {{200, 90, 255}, 0.7F},
       {{0, 100}, {480, 300}}},
      {"shrunk",
       2,
       {{0, 0}, {30, 20}},
       {{0, 0}, {30, 20}},
       {0.61F, 0.47F},
       {{255, 128, 0}, 0.9F},
       kWholeScreen},
      {"opaque, tinted",
       2,
       {{0, 0}, {30, 20}},
       {{0, 0}, {30, 20}},
       {5.17F, 3.71F},
       {{99, 250, 3}},
       kWholeScreen},
      {"opaque, as it is", 2, {{0, 0}, {30, 20}}, {{0, 0}, {30, 20}}, {2.0F / 3, 0.8F}, {}, kWholeScreen},
      {"a part of it",
       2,
       {{5, 3}, {11, 9}},
       {{0, 0}, {11, 9}},
       {9.9F, 7.7F},
       {dark, 0.8F},
       {{50, 50}, {333.3F, 444.4F}}},
      {"a part of it, untinted", 2, {{7, 2}, {13, 17}}, {{0, 0}, {13, 17}}, {4.4F, 2.6F}, {}, kWholeScreen},
      {"transparent", 3, {{0, 0}, {4, 4}}, {{0, 0}, {4, 4}}, {50, 50}, {dark, 1}, kWholeScreen},
      {"not of one colour",
       4,
       {{0, 0}, {8, 8}},
       {{0, 0}, {8, 8}},
       {20.3F, 30.1F},
       {dark, 0.6F},
       kWholeScreen},
  };
  // Where the picture lies, its pivot at its middle.
  const std::vector<Point> places = {{240, 400},       {13.37F, 791.2F},   {477.7F, 2.3F},
                                     {101.1F, 333.6F}, {-331.7F, 1287.1F}, {-440.1F, -390.9F}};
  for (const Case& each : cases) {
    for (const Point place : places) {
      const auto draw = [&](bool fills) {
        sdl::fillOneColour(fills);
        // The clip stays set from draw to draw. Were it not opened here, the noise would be laid
        // inside the last case's clip alone.
        renderer->clip(kWholeScreen);
        renderer->draw(*noise, {{0, 0}, {61, 47}}, kWholeScreen, {}, {});
        renderer->clip(each.clip);
        // The pivot is in the target's own units: {8, 8} for a target of 16 by 16.
        const Point middle{each.target.size.width / 2, each.target.size.height / 2};
        renderer->draw(*pictures[each.picture], each.source, each.target,
                       Transform::placed(place, middle, each.scale, 0), each.paint);
        return renderer->shoot();
      };
      const sdl::Shot copied = draw(false);
      const sdl::Shot filled = draw(true);
      renderer->clip(kWholeScreen);
      renderer->draw(*noise, {{0, 0}, {61, 47}}, kWholeScreen, {}, {});
      // Two shots that both lack the picture would agree as well, so one is compared with the bare
      // ground. This is asked at the middle of the screen alone, as a small picture lies wholly
      // outside it at a place such as {-440.1, -390.9}.
      if (each.picture != 3 && place == places.front()) {
        ASSERT_NE(copied, renderer->shoot()) << each.name << ": drew nothing";
      }
      ASSERT_TRUE(samePixels(copied, filled)) << each.name << ", placed at " << place.x << "," << place.y;
    }
  }
}

}  // namespace
}  // namespace engine

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/offscreen.h"
#include "engine/sdl/renderer.h"

namespace engine {
namespace {

class Runs : public Offscreen {
 protected:
  ~Runs() override { sdl::knowRuns(true); }
};

// A copy that knows where its picture's transparent runs lie lays what one that does not lays: laid upright,
// mirrored, turned a half or a quarter (from the picture with rows and columns swapped), and shrunk by half
// or more (from the half-size picture), each of which has runs of its own.
TEST_F(Runs, ACopyThatKnowsItsPicturesRunsLaysWhatOneThatDoesNotLays) {
  std::mt19937 random(5);
  const auto noise = picture(61, 47, [&](int, int) { return 0xFF000000U | (random() & 0xFFFFFF); });
  // Shown only in a few blocks, away from every edge but one, the rest transparent: a copy that took another
  // picture's runs would pass over them, or lay what lies beyond them.
  const auto blocks = picture(52, 38, [&](int x, int y) -> uint32_t {
    if (x >= 30 && x < 52 && y >= 3 && y < 9) return 0xFFD03020U;
    if (x >= 6 && x < 14 && y >= 20 && y < 33)
      return 0x80209040U | static_cast<uint32_t>(random() & 0x0F0F0F);
    if (x >= 18 && x < 40 && y >= 26 && y < 28) return 0xFF3050E0U;
    return 0x00FFFFFFU;
  });
  const struct {
    std::string name;
    Point scale;
    float degrees;
    Paint paint;
  } cases[] = {
      {"upright, shrunk", {0.71F, 0.63F}, 0, {}},
      {"upright, magnified", {2.9F, 1.7F}, 0, {{255, 200, 90}, 0.8F}},
      {"shrunk by half or more", {0.31F, 0.42F}, 0, {}},
      {"shrunk by half or more, tinted", {0.27F, 0.22F}, 0, {{90, 200, 255}, 0.6F}},
      {"mirrored", {-0.77F, 0.81F}, 0, {}},
      {"mirrored, magnified", {-1.9F, 2.2F}, 0, {}},
      {"half turned", {0.66F, 0.9F}, 180, {}},
      {"turned a quarter, shrunk", {0.7F, 0.55F}, 90, {}},
      {"turned a quarter back, magnified", {1.6F, 2.4F}, -90, {{200, 255, 120}, 0.9F}},
      {"turned a quarter and mirrored", {-0.8F, 0.6F}, 90, {}},
      {"turned a little, shrunk by half or more", {0.3F, 0.35F}, 17, {}},
  };
  const std::vector<Point> places = {{240, 400}, {13.37F, 791.2F}, {477.7F, 2.3F}, {101.1F, 333.6F}};
  for (const auto& each : cases) {
    for (const Point place : places) {
      const auto draw = [&](bool known) {
        sdl::knowRuns(known);
        renderer->clip(kWholeScreen);
        renderer->draw(*noise, {{0, 0}, {61, 47}}, kWholeScreen, {}, {});
        renderer->draw(*blocks, {{0, 0}, {52, 38}}, {{0, 0}, {52, 38}},
                       Transform::placed(place, {26, 19}, each.scale, each.degrees), each.paint);
        return renderer->shoot();
      };
      const sdl::Shot known = draw(true);
      const sdl::Shot unknown = draw(false);
      renderer->draw(*noise, {{0, 0}, {61, 47}}, kWholeScreen, {}, {});
      if (place == places.front()) {
        ASSERT_NE(known, renderer->shoot()) << each.name << ": drew nothing";
      }
      ASSERT_TRUE(samePixels(known, unknown)) << each.name << ", placed at " << place.x << "," << place.y;
    }
  }
}

}  // namespace
}  // namespace engine

// The window's device, on SDL's video driver without a display: it must keep what the engine asks of a device
// that keeps a frame and a floor, as the picture in memory does.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/sdl/handle.h"
#include "engine/sdl/renderer.h"

namespace engine {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

class Presenter : public testing::Test {
 protected:
  void SetUp() override {
    // Drawn by SDL's own code: a display's drivers keep memory to the end.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
      GTEST_SKIP() << "no video without a display: " << SDL_GetError();
    window.reset(SDL_CreateWindow("test", 0, 0, 480, 800, SDL_WINDOW_HIDDEN));
    ASSERT_TRUE(window) << SDL_GetError();
    device = sdl::windowRenderer(window.get());
  }
  void TearDown() override {
    device.reset();
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  void fill(const Rect& rect, Color color) { device->fill(rect, {color}); }

  sdl::Handle<SDL_Window, SDL_DestroyWindow> window;
  std::unique_ptr<sdl::Renderer> device;
};

TEST_F(Presenter, KeepsAFloorAndMendsPartsOfIt) {
  ASSERT_TRUE(device->keepsFloor());
  fill(kWholeScreen, kRed);
  device->saveFloor(0);
  // A part of the floor is drawn again, and kept.
  fill({{0, 700}, {100, 100}}, kGreen);
  device->saveFloor(0, {0, 0, 100, 100});
  fill(kWholeScreen, kBlue);
  device->drawFloor(0, {0, 0, 200, 200});
  EXPECT_EQ(device->pixelAt({50, 50}), kGreen) << "the mended part";
  EXPECT_EQ(device->pixelAt({150, 150}), kRed) << "the rest of the floor";
  EXPECT_EQ(device->pixelAt({300, 300}), kBlue) << "outside what was drawn from the floor";
  device->present();
}

}  // namespace
}  // namespace engine

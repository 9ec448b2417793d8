#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/sdl/renderer.h"

namespace engine {
namespace {

// The window draws on a picture in memory; what it keeps of that picture must be what the picture keeps.
TEST(WindowPicture, KeepsEachPartOfTheFloorThatIsSavedAgain) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("", 0, 0, 480, 800, 0);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  {
    const auto renderer = sdl::windowRenderer(window);
    ASSERT_TRUE(renderer->keepsFloor());
    const Color red{255, 0, 0};
    const Color green{0, 255, 0};
    renderer->fill(kWholeScreen, {red});
    renderer->saveFloor(0);
    renderer->fill(kWholeScreen, {green});
    const PixelBox part{100, 100, 200, 200};
    renderer->saveFloor(0, part);
    renderer->fill(kWholeScreen, {kBlack});
    renderer->drawFloor(0, {0, 0, 480, 800});
    EXPECT_EQ(renderer->pixelAt({150, 150}), green);
    EXPECT_EQ(renderer->pixelAt({50, 50}), red);
  }
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace engine

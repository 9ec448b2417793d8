// A renderer drawing into memory at uneven pixel scales, so that boxes fall between pixels, with pictures
// made from words and a comparison of two shots pixel by pixel.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/sdl/renderer.h"
#include "support/scratch_folder.h"

namespace engine {

class Offscreen : public testing::Test {
 protected:
  Offscreen() : renderer(sdl::offscreenRenderer({720, 1000})) {}

  // Each pixel the ARGB word of its place.
  std::unique_ptr<Texture> picture(int width, int height, const std::function<uint32_t(int x, int y)>& word) {
    sdl::Shot shot{width, height, {}};
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) shot.pixels.push_back(word(x, y));
    }
    EXPECT_TRUE(sdl::savePng(shot, folder / "picture.png"));
    return renderer->decode(folder.read("picture.png"));
  }

  // Where two shots first differ, if they do.
  static testing::AssertionResult samePixels(const sdl::Shot& one, const sdl::Shot& other) {
    if (one.width != other.width || one.pixels.size() != other.pixels.size())
      return testing::AssertionFailure() << "shots of other sizes";
    for (size_t at = 0; at < one.pixels.size(); ++at) {
      if (one.pixels[at] != other.pixels[at]) {
        return testing::AssertionFailure()
               << "pixel " << at % one.width << "," << at / one.width << " differs";
      }
    }
    return testing::AssertionSuccess();
  }

  support::ScratchFolder folder;
  std::unique_ptr<sdl::Renderer> renderer;
};

}  // namespace engine

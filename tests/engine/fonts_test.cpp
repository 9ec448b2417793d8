#include "engine/sdl/fonts.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace engine::sdl {
namespace {

std::vector<uint8_t> bytesOf(const Surface& surface) {
  std::vector<uint8_t> bytes;
  if (!surface) return bytes;
  const auto* row = static_cast<const uint8_t*>(surface->pixels);
  for (int y = 0; y < surface->h; ++y, row += surface->pitch)
    bytes.insert(bytes.end(), row, row + surface->w * 4);
  return bytes;
}

// Faces opened ahead on another thread measure and render as those opened when first asked for, at the
// scale they were prepared for and at any other, and whether the asking comes before their making or after.
TEST(Fonts, PreparedFacesGiveWhatFacesOpenedOnDemandGive) {
  const std::vector<std::string> lines{"国", "出征 12", "我们的国家在战斗中获得了胜利，", "Lv.99 %", ""};
  const std::vector<Point> scales{{1, 1}, {1.5F, 1.5F}, {2, 1.25F}};
  Fonts plain;
  for (const bool wait : {false, true}) {
    Fonts prepared;
    prepared.prepare({14, 16, 18, 20, 22}, {1.5F, 1.5F});
    if (wait) SDL_Delay(300);
    for (const int size : {14, 17, 18, 22}) {
      for (const Point scale : scales) {
        for (const std::string& line : lines) {
          SCOPED_TRACE(testing::Message() << "size " << size << ", scale " << scale.x << "×" << scale.y
                                          << ", " << line << (wait ? ", made first" : ", asked first"));
          const Size expected = plain.measure(line, size);
          const Size measured = prepared.measure(line, size);
          EXPECT_EQ(measured.width, expected.width);
          EXPECT_EQ(measured.height, expected.height);
          const std::vector<std::string> one{line, line};
          EXPECT_EQ(bytesOf(prepared.render(one, size, Align::Left, scale)),
                    bytesOf(plain.render(one, size, Align::Left, scale)));
        }
      }
    }
  }
}

// Closing while the faces are still being made stops the making; the fonts then open what they need again.
TEST(Fonts, ClosingStopsThePreparing) {
  Fonts fonts;
  const int width = fonts.measure("国家", 18).width;
  for (int round = 0; round < 3; ++round) {
    fonts.prepare({14, 15, 16, 17, 18, 19, 20, 21, 22}, {1, 1});
    fonts.closeAll();
    EXPECT_EQ(fonts.measure("国家", 18).width, width);
  }
  fonts.prepare({14, 15, 16, 17, 18, 19, 20, 21, 22}, {1, 1});
}

}  // namespace
}  // namespace engine::sdl

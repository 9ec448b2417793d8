#include "engine/sdl/fonts.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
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

// The faces read the file through blocks of it kept at hand, and give what the font library gives from the
// file itself: lines of many glyphs from all over the file, measured and rendered, each more than once.
TEST(Fonts, FacesReadThroughTheirBlocksGiveWhatTheFileGives) {
  const char* chosen = std::getenv("KINGDOMS_FONT");
  const std::string file = chosen ? chosen : "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
  const std::vector<std::string> lines{"天下大势,分久必合,合久必分。今日且与诸君痛饮一杯!",
                                       "Lv.99 出征 12:30 %", "鼋鼍龘齉 ¥€ ～「」", "WAVE To AVAT fi ffl",
                                       "俘虏的粮熟了记得早收"};
  Fonts fonts;
  for (const int size : {14, 19, 22}) {
    TTF_Font* plain = TTF_OpenFontDPI(file.c_str(), size, 108, 108);
    TTF_Font* measuring = TTF_OpenFontDPI(file.c_str(), size, 72, 72);
    ASSERT_TRUE(plain && measuring);
    TTF_SetFontHinting(plain, TTF_HINTING_LIGHT);
    TTF_SetFontHinting(measuring, TTF_HINTING_LIGHT);
    for (int round = 0; round < 2; ++round) {
      for (const std::string& line : lines) {
        SCOPED_TRACE(testing::Message() << "size " << size << ", " << line);
        int width = 0;
        TTF_SizeUTF8(measuring, line.c_str(), &width, nullptr);
        EXPECT_EQ(fonts.measure(line, size).width, width);
        const Surface expected(TTF_RenderUTF8_Blended(plain, line.c_str(), {255, 255, 255, 255}));
        const std::vector<std::string> one{line};
        const Surface rendered = fonts.render(one, size, Align::Left, {1.5F, 1.5F});
        ASSERT_TRUE(expected && rendered);
        EXPECT_EQ(rendered->w, expected->w);
        const Surface copy = newSurface(expected->w, rendered->h);
        SDL_FillRect(copy.get(), nullptr, 0x00FFFFFF);
        SDL_SetSurfaceBlendMode(expected.get(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(expected.get(), nullptr, copy.get(), nullptr);
        EXPECT_EQ(bytesOf(rendered), bytesOf(copy));
      }
    }
    TTF_CloseFont(plain);
    TTF_CloseFont(measuring);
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

// The one outline font, at every size that has been asked for. One thread at a time may use each.
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "engine/device.h"
#include "engine/sdl/handle.h"

namespace engine::sdl {

class Fonts {
 public:
  // Throws StartError if the font is not installed.
  Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
  ~Fonts();

  Size measure(std::string_view line, int size);
  // White on nothing; null if the text is empty.
  Surface render(std::span<const std::string> lines, int size, Align align, Point pixel_scale);
  void closeAll();

 private:
  TTF_Font* font(int size, Point pixel_scale);

  std::string file_;
  std::map<std::tuple<int, unsigned, unsigned>, Handle<TTF_Font, TTF_CloseFont>> open_;
  std::unordered_map<std::string, Size> characters_;  // measured, by size and character
};

}  // namespace engine::sdl

// The one outline font, at every size that has been asked for. One thread at a time may use each.
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>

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
  // Measured, by size and text: characters, and the lines of the last two generations of this many.
  static constexpr size_t kLinesKept = 1024;
  std::unordered_map<std::string, Size> characters_;
  std::unordered_map<std::string, Size> lines_;
  std::unordered_map<std::string, Size> older_lines_;
};

}  // namespace engine::sdl

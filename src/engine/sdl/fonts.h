// The one outline font, at every size that has been asked for. One thread at a time may use each.
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/device.h"
#include "engine/sdl/handle.h"

namespace engine::sdl {

class FontFile;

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
  // Opens the faces of these sizes on a thread of its own, each hinting one glyph there: the first glyph that
  // a face hints has the hinting look over the whole font first, 2 ms and more. The thread that measures and
  // renders then finds them ready. The faces are the same as those opened on demand, so is all they give.
  void prepare(std::vector<int> sizes, Point pixel_scale);
  // Also stops the preparing, and drops what it made.
  void closeAll();

 private:
  using Key = std::tuple<int, unsigned, unsigned>;
  using Face = Handle<TTF_Font, TTF_CloseFont>;
  static Key keyOf(int size, Point pixel_scale);
  Face open(const Key& key) const;
  TTF_Font* font(int size, Point pixel_scale);
  void stopPreparing();

  std::string file_;
  // Read by every face; null if it cannot be opened.
  std::unique_ptr<FontFile> font_file_;
  std::map<Key, Face> open_;
  // Made by the preparing thread, taken by the thread that uses the fonts; a face that that thread opened
  // itself meanwhile is claimed, and not made again.
  std::mutex prepared_lock_;
  std::map<Key, Face> prepared_;
  std::set<Key> claimed_;
  std::jthread preparing_;
  // Measured, by size and text: characters, and the lines of the last two generations of this many.
  static constexpr size_t kLinesKept = 1024;
  std::unordered_map<std::string, Size> characters_;
  std::unordered_map<std::string, Size> lines_;
  std::unordered_map<std::string, Size> older_lines_;
};

}  // namespace engine::sdl

#include "engine/sdl/fonts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "engine/sdl/renderer.h"

namespace engine::sdl {
namespace {

constexpr const char* kInstalledFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// The font library is shared by every thread: faces are opened and closed one at a time, and each is then
// used by one thread alone.
std::mutex& facesLock() {
  static std::mutex lock;
  return lock;
}

// At 72 dots to the inch, one point of the font is one pixel.
unsigned dotsPerInch(float pixel_scale) { return std::max(1L, std::lround(72 * pixel_scale)); }

}  // namespace

Fonts::Fonts() {
  const char* chosen = std::getenv("KINGDOMS_FONT");
  file_ = chosen ? chosen : kInstalledFont;
  {
    const std::scoped_lock lock(facesLock());
    if (TTF_Init() != 0) throw StartError(std::string("Cannot start the font library: ") + TTF_GetError());
  }
  if (font(20, {1, 1})) return;
  const std::scoped_lock lock(facesLock());
  TTF_Quit();
  throw StartError("Cannot open the font " + file_ +
                   ": install fonts-wqy-microhei, or set KINGDOMS_FONT to a Chinese font file.");
}

Fonts::~Fonts() {
  closeAll();
  const std::scoped_lock lock(facesLock());
  TTF_Quit();
}

void Fonts::stopPreparing() {
  if (!preparing_.joinable()) return;
  preparing_.request_stop();
  preparing_.join();
}

void Fonts::closeAll() {
  stopPreparing();
  std::map<Key, Face> prepared;
  {
    const std::scoped_lock lock(prepared_lock_);
    prepared = std::exchange(prepared_, {});
    claimed_.clear();
  }
  const std::scoped_lock lock(facesLock());
  prepared.clear();
  open_.clear();
}

void Fonts::prepare(std::vector<int> sizes, Point pixel_scale) {
  stopPreparing();
  preparing_ = std::jthread([this, sizes = std::move(sizes), pixel_scale](const std::stop_token& stop) {
    for (const int size : sizes) {
      if (stop.stop_requested()) return;
      const Key key = keyOf(size, pixel_scale);
      {
        const std::scoped_lock lock(prepared_lock_);
        if (!claimed_.insert(key).second) continue;
      }
      Face face = open(key);
      if (face) {
        int width = 0;
        TTF_SizeUTF8(face.get(), "国", &width, nullptr);
      }
      const std::scoped_lock lock(prepared_lock_);
      if (face) {
        prepared_.emplace(key, std::move(face));
      } else {
        claimed_.erase(key);
      }
    }
  });
}

Fonts::Key Fonts::keyOf(int size, Point pixel_scale) {
  return {size, dotsPerInch(pixel_scale.x), dotsPerInch(pixel_scale.y)};
}

Fonts::Face Fonts::open(const Key& key) const {
  const auto [size, across, down] = key;
  const std::scoped_lock lock(facesLock());
  Face face(TTF_OpenFontDPI(file_.c_str(), size, across, down));
  if (face) TTF_SetFontHinting(face.get(), TTF_HINTING_LIGHT);
  return face;
}

TTF_Font* Fonts::font(int size, Point pixel_scale) {
  const Key key = keyOf(size, pixel_scale);
  auto& font = open_[key];
  if (font) return font.get();
  bool opened_here = false;
  {
    const std::scoped_lock lock(prepared_lock_);
    if (const auto made = prepared_.find(key); made != prepared_.end()) {
      font = std::move(made->second);
      prepared_.erase(made);
    } else if (claimed_.insert(key).second) {
      opened_here = true;
    }
  }
  // Still being made: waiting for it is no longer than making it again.
  while (!font && !opened_here) {
    std::this_thread::yield();
    const std::scoped_lock lock(prepared_lock_);
    if (const auto made = prepared_.find(key); made != prepared_.end()) {
      font = std::move(made->second);
      prepared_.erase(made);
    } else {
      opened_here = claimed_.insert(key).second;
    }
  }
  if (!font) font = open(key);
  return font.get();
}

Size Fonts::measure(std::string_view line, int size) {
  // A label that wraps measures each of its characters, and every label its lines, as often as it is made;
  // the font loads the glyphs again each time, as few of the thousands of Chinese ones stay in its own small
  // cache. There are only so many characters to keep; of the lines, those measured lately.
  const bool one_character =
      !line.empty() && line.size() <= 4 &&
      std::ranges::all_of(line.substr(1), [](char byte) { return (byte & 0xC0) == 0x80; });
  std::string key = std::to_string(size) + ' ' + std::string(line);
  if (const auto known = characters_.find(key); known != characters_.end()) return known->second;
  if (const auto known = lines_.find(key); known != lines_.end()) return known->second;
  if (const auto known = older_lines_.find(key); known != older_lines_.end()) {
    const Size measured = known->second;
    lines_.emplace(std::move(key), measured);
    return measured;
  }
  TTF_Font* face = font(size, {1, 1});
  if (!face) return {};
  int width = 0;
  TTF_SizeUTF8(face, std::string(line).c_str(), &width, nullptr);
  const Size measured{width, TTF_FontHeight(face)};
  if (one_character) {
    characters_.emplace(std::move(key), measured);
  } else {
    if (lines_.size() >= kLinesKept) older_lines_ = std::exchange(lines_, {});
    lines_.emplace(std::move(key), measured);
  }
  return measured;
}

Surface Fonts::render(std::span<const std::string> lines, int size, Align align, Point pixel_scale) {
  TTF_Font* face = font(size, pixel_scale);
  if (!face) return nullptr;
  std::vector<Surface> rendered;
  int width = 0;
  for (const std::string& line : lines) {
    rendered.emplace_back(TTF_RenderUTF8_Blended(face, line.c_str(), {255, 255, 255, 255}));
    if (rendered.back()) width = std::max(width, rendered.back()->w);
  }

  const float pitch = measure("", size).height * pixel_scale.y;
  const auto topOf = [=](size_t row) {
    return static_cast<int>(std::lround(static_cast<float>(row) * pitch));
  };
  Surface all = width > 0 ? newSurface(width, topOf(lines.size())) : nullptr;
  if (!all) return nullptr;
  SDL_FillRect(all.get(), nullptr, 0x00FFFFFF);
  for (size_t row = 0; row < rendered.size(); ++row) {
    SDL_Surface* line = rendered[row].get();
    if (!line) continue;
    const int spare = width - line->w;
    SDL_Rect target{align == Align::Left ? 0 : align == Align::Right ? spare : spare / 2, topOf(row)};
    SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(line, nullptr, all.get(), &target);
  }
  return all;
}

}  // namespace engine::sdl

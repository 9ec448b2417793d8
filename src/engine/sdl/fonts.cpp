#include "engine/sdl/fonts.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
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

// The font file, read by every face of these fonts through the blocks of it read last, which they share. The
// font library reads a glyph in some forty small pieces from several tables: read from the file one by one,
// through a buffer that each seek drops, they cost three times the glyph's own work, and a glyph not in the
// face's small cache is loaded again every time that a line holds it. The blocks of the tables that every
// glyph is read from stay; larger pieces (whole tables, as a face opens) are read directly.
class FontFile {
 public:
  // Null if the file cannot be read.
  static std::unique_ptr<FontFile> open(const std::string& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    struct stat about {};
    if (fstat(descriptor, &about) != 0) {
      ::close(descriptor);
      return nullptr;
    }
    return std::unique_ptr<FontFile>(new FontFile(descriptor, about.st_size));
  }
  FontFile(const FontFile&) = delete;
  FontFile& operator=(const FontFile&) = delete;
  ~FontFile() { ::close(descriptor_); }

  // A stream of the file at its start, for one face; the face closes it.
  SDL_RWops* stream() {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return nullptr;
    stream->size = [](SDL_RWops* self) { return of(self).file.size_; };
    stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) {
      Place& place = of(self);
      const Sint64 from = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? place.at : place.file.size_;
      if (from + offset < 0) return Sint64{-1};
      return place.at = from + offset;
    };
    stream->read = [](SDL_RWops* self, void* bytes, size_t piece, size_t count) -> size_t {
      Place& place = of(self);
      if (piece == 0) return 0;
      const size_t done = place.file.read(static_cast<uint8_t*>(bytes), piece * count, place.at);
      place.at += static_cast<Sint64>(done);
      return done / piece;
    };
    stream->write = [](SDL_RWops*, const void*, size_t, size_t) -> size_t { return 0; };
    stream->close = [](SDL_RWops* self) {
      delete &of(self);
      SDL_FreeRW(self);
      return 0;
    };
    stream->hidden.unknown.data1 = new Place{*this};
    return stream;
  }

 private:
  static constexpr Sint64 kBlock = 1024;
  // Some 256 kB, resident only as they are first read: the blocks of the metrics and of the glyphs' places
  // for the thousands of characters read.
  static constexpr size_t kBlocks = 256;
  struct Place {
    FontFile& file;
    Sint64 at = 0;
  };
  struct Block {
    Sint64 start = -1;
    Sint64 length = 0;
    uint64_t used = 0;
  };

  FontFile(int descriptor, Sint64 size)
      : descriptor_(descriptor),
        size_(size),
        bytes_(std::make_unique_for_overwrite<uint8_t[]>(kBlocks * kBlock)) {}
  static Place& of(SDL_RWops* stream) { return *static_cast<Place*>(stream->hidden.unknown.data1); }

  // Faces are opened on one thread while others read theirs.
  size_t read(uint8_t* into, size_t wanted, Sint64 at) {
    if (wanted > static_cast<size_t>(kBlock)) {
      const ssize_t got = pread(descriptor_, into, wanted, at);
      return got > 0 ? static_cast<size_t>(got) : 0;
    }
    const std::scoped_lock lock(lock_);
    size_t done = 0;
    while (done < wanted && at < size_) {
      const size_t slot = slotOf(at / kBlock * kBlock);
      if (slot == kBlocks) break;
      const Block& block = blocks_[slot];
      const Sint64 offset = at - block.start;
      if (offset >= block.length) break;
      const auto taken =
          static_cast<size_t>(std::min(static_cast<Sint64>(wanted - done), block.length - offset));
      std::memcpy(into + done, &bytes_[slot * kBlock + static_cast<size_t>(offset)], taken);
      done += taken;
      at += static_cast<Sint64>(taken);
    }
    return done;
  }

  // kBlocks if the file cannot be read there.
  size_t slotOf(Sint64 start) {
    if (const auto held = slots_.find(start); held != slots_.end()) {
      blocks_[held->second].used = ++clock_;
      return held->second;
    }
    const auto slot =
        static_cast<size_t>(std::ranges::min_element(blocks_, {}, &Block::used) - blocks_.begin());
    Block& block = blocks_[slot];
    slots_.erase(block.start);
    block = {};
    const ssize_t got = pread(descriptor_, &bytes_[slot * kBlock], kBlock, start);
    if (got <= 0) return kBlocks;
    block = {.start = start, .length = got, .used = ++clock_};
    slots_.emplace(start, slot);
    return slot;
  }

  int descriptor_;
  Sint64 size_;
  std::mutex lock_;
  std::unique_ptr<uint8_t[]> bytes_;
  std::array<Block, kBlocks> blocks_{};
  std::unordered_map<Sint64, size_t> slots_;
  uint64_t clock_ = 0;
};

Fonts::Fonts() {
  const char* chosen = std::getenv("KINGDOMS_FONT");
  file_ = chosen ? chosen : kInstalledFont;
  font_file_ = FontFile::open(file_);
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
  // Without it, the font library opens the file in its own way.
  SDL_RWops* reader = font_file_ ? font_file_->stream() : nullptr;
  Face face(reader ? TTF_OpenFontIndexDPIRW(reader, 1, size, 0, across, down)
                   : TTF_OpenFontDPI(file_.c_str(), size, across, down));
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

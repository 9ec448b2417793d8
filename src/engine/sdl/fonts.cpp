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

// One face's reading of the font file, through a few of its blocks kept at hand. The font library reads a
// glyph in some forty small pieces from several tables: read from the file one by one, through a buffer that
// each seek drops, they cost three times the glyph's own work, and a glyph not in the face's small cache is
// loaded every time that a line holds it. Larger pieces (whole tables, as a face opens) are read directly.
class FileReader {
 public:
  static SDL_RWops* open(int descriptor, Sint64 size) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return nullptr;
    stream->size = [](SDL_RWops* self) { return of(self).size_; };
    stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) { return of(self).seek(offset, whence); };
    stream->read = [](SDL_RWops* self, void* bytes, size_t piece, size_t count) {
      return piece == 0 ? 0 : of(self).read(static_cast<uint8_t*>(bytes), piece * count) / piece;
    };
    stream->write = [](SDL_RWops*, const void*, size_t, size_t) -> size_t { return 0; };
    stream->close = [](SDL_RWops* self) {
      delete &of(self);
      SDL_FreeRW(self);
      return 0;
    };
    stream->hidden.unknown.data1 = new FileReader(descriptor, size);
    return stream;
  }

 private:
  static constexpr Sint64 kBlock = 4096;
  // Enough for the tables that one glyph is read from, with one block of its outline.
  static constexpr size_t kBlocks = 16;
  struct Block {
    Sint64 start = -1;
    Sint64 length = 0;
    unsigned used = 0;
    std::array<uint8_t, kBlock> bytes;
  };

  FileReader(int descriptor, Sint64 size) : descriptor_(descriptor), size_(size) {}
  static FileReader& of(SDL_RWops* stream) { return *static_cast<FileReader*>(stream->hidden.unknown.data1); }

  Sint64 seek(Sint64 offset, int whence) {
    const Sint64 from = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? at_ : size_;
    if (from + offset < 0) return -1;
    return at_ = from + offset;
  }

  size_t read(uint8_t* into, size_t wanted) {
    size_t done = 0;
    while (done < wanted && at_ < size_) {
      const size_t left = wanted - done;
      if (left > static_cast<size_t>(kBlock)) {
        const ssize_t got = pread(descriptor_, into + done, left, at_);
        if (got <= 0) break;
        done += static_cast<size_t>(got);
        at_ += got;
        continue;
      }
      const Block* block = blockAt(at_ / kBlock * kBlock);
      if (!block) break;
      const Sint64 offset = at_ - block->start;
      if (offset >= block->length) break;
      const auto taken =
          static_cast<size_t>(std::min<Sint64>(static_cast<Sint64>(left), block->length - offset));
      std::memcpy(into + done, block->bytes.data() + offset, taken);
      done += taken;
      at_ += static_cast<Sint64>(taken);
    }
    return done;
  }

  const Block* blockAt(Sint64 start) {
    Block* block = std::ranges::find(blocks_, start, &Block::start);
    if (block == blocks_.end()) {
      block = std::ranges::min_element(blocks_, {}, &Block::used);
      block->start = -1;
      const ssize_t got = pread(descriptor_, block->bytes.data(), kBlock, start);
      if (got <= 0) return nullptr;
      block->start = start;
      block->length = got;
    }
    block->used = ++clock_;
    return block;
  }

  int descriptor_;
  Sint64 size_;
  Sint64 at_ = 0;
  unsigned clock_ = 0;
  std::array<Block, kBlocks> blocks_;
};

}  // namespace

Fonts::Fonts() {
  const char* chosen = std::getenv("KINGDOMS_FONT");
  file_ = chosen ? chosen : kInstalledFont;
  descriptor_ = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat about {};
  if (descriptor_ >= 0 && fstat(descriptor_, &about) == 0) file_size_ = about.st_size;
  {
    const std::scoped_lock lock(facesLock());
    if (TTF_Init() != 0) throw StartError(std::string("Cannot start the font library: ") + TTF_GetError());
  }
  if (font(20, {1, 1})) return;
  if (descriptor_ >= 0) ::close(descriptor_);
  const std::scoped_lock lock(facesLock());
  TTF_Quit();
  throw StartError("Cannot open the font " + file_ +
                   ": install fonts-wqy-microhei, or set KINGDOMS_FONT to a Chinese font file.");
}

Fonts::~Fonts() {
  closeAll();
  if (descriptor_ >= 0) ::close(descriptor_);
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
  // Without the file's descriptor, the font library opens it in its own way.
  SDL_RWops* reader = descriptor_ >= 0 ? FileReader::open(descriptor_, file_size_) : nullptr;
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

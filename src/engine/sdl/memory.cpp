#include "engine/sdl/memory.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

#if defined(__unix__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace engine::sdl {
namespace {

#if defined(__unix__)

// The blocks mapped apart, by their address, with the length of their mapping.
struct Mapped {
  std::mutex mutex;
  std::unordered_map<void*, size_t> lengths;
  size_t bytes = 0;
};

// Never destroyed: SDL may free its blocks until the very end, after every static has gone.
Mapped& mapped() {
  static auto* const blocks = new Mapped;
  return *blocks;
}

size_t pages(size_t bytes) {
  static const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  return (bytes + page - 1) / page * page;
}

// Its pages are zero.
void* mapApart(size_t bytes) {
  const size_t length = pages(bytes);
  void* block = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (block == MAP_FAILED) return nullptr;
  Mapped& blocks = mapped();
  const std::scoped_lock lock(blocks.mutex);
  blocks.lengths.emplace(block, length);
  blocks.bytes += length;
  return block;
}

#endif

}  // namespace

void* allocate(size_t bytes) {
#if defined(__unix__)
  if (bytes >= kMappedApart) return mapApart(bytes);
#endif
  return std::malloc(bytes);
}

void* allocateZeroed(size_t count, size_t size) {
#if defined(__unix__)
  if (size != 0 && count >= kMappedApart / size) {
    if (count > SIZE_MAX / size) return nullptr;
    return mapApart(count * size);
  }
#endif
  return std::calloc(count, size);
}

// A block from the heap stays there: SDL grows only its small lists so.
void* reallocate(void* block, size_t bytes) {
  if (!block) return allocate(bytes);
#if defined(__unix__)
  Mapped& blocks = mapped();
  const std::scoped_lock lock(blocks.mutex);
  if (const auto found = blocks.lengths.find(block); found != blocks.lengths.end()) {
    const size_t length = pages(bytes == 0 ? 1 : bytes);
    void* moved = mremap(block, found->second, length, MREMAP_MAYMOVE);
    if (moved == MAP_FAILED) return nullptr;
    blocks.bytes = blocks.bytes - found->second + length;
    blocks.lengths.erase(found);
    blocks.lengths.emplace(moved, length);
    return moved;
  }
#endif
  return std::realloc(block, bytes);
}

void release(void* block) {
  if (!block) return;
#if defined(__unix__)
  {
    Mapped& blocks = mapped();
    const std::scoped_lock lock(blocks.mutex);
    if (const auto found = blocks.lengths.find(block); found != blocks.lengths.end()) {
      munmap(block, found->second);
      blocks.bytes -= found->second;
      blocks.lengths.erase(found);
      return;
    }
  }
#endif
  std::free(block);
}

void keepLargeBlocksApart() {
  static const bool kept = SDL_SetMemoryFunctions(allocate, allocateZeroed, reallocate, release) == 0;
  (void)kept;
}

size_t blocksApart(size_t* bytes) {
#if defined(__unix__)
  Mapped& blocks = mapped();
  const std::scoped_lock lock(blocks.mutex);
  if (bytes) *bytes = blocks.bytes;
  return blocks.lengths.size();
#else
  if (bytes) *bytes = 0;
  return 0;
#endif
}

}  // namespace engine::sdl

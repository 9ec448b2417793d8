#include "engine/sdl/memory.h"

#include <SDL.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <unordered_map>
#include <vector>

#if defined(__unix__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace engine::sdl {
namespace {

#if defined(__unix__)

// The blocks mapped apart, by their address, with the length of their mapping; and a few lately freed, kept
// mapped for the next block of about their size. A picture or a text is made of two or three blocks of one
// size in turn, and the first touch of each page of a new mapping costs more than what is laid on it.
struct Mapped {
  struct Spare {
    void* block;
    size_t length;
  };
  std::mutex mutex;
  std::unordered_map<void*, size_t> lengths;
  size_t bytes = 0;
  std::vector<Spare> spares;  // the oldest first
  size_t spare_bytes = 0;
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

// The smallest spare that holds `length` with no more than a quarter to spare; called with the lock held.
void* takeSpare(Mapped& blocks, size_t& length) {
  auto best = blocks.spares.end();
  for (auto spare = blocks.spares.begin(); spare != blocks.spares.end(); ++spare) {
    if (spare->length >= length && spare->length <= length + length / 4 &&
        (best == blocks.spares.end() || spare->length < best->length))
      best = spare;
  }
  if (best == blocks.spares.end()) return nullptr;
  void* block = best->block;
  length = best->length;
  blocks.spare_bytes -= length;
  blocks.spares.erase(best);
  return block;
}

void* mapApart(size_t bytes, bool zeroed) {
  size_t length = pages(bytes);
  Mapped& blocks = mapped();
  {
    const std::scoped_lock lock(blocks.mutex);
    if (void* block = takeSpare(blocks, length)) {
      blocks.lengths.emplace(block, length);
      blocks.bytes += length;
      if (zeroed) std::memset(block, 0, length);
      return block;
    }
  }
  // A new mapping's pages are zero.
  void* block = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (block == MAP_FAILED) return nullptr;
  const std::scoped_lock lock(blocks.mutex);
  blocks.lengths.emplace(block, length);
  blocks.bytes += length;
  return block;
}

// Kept as a spare if small enough, the oldest spares given back to make room; called with the lock held.
void unmap(Mapped& blocks, void* block, size_t length) {
  if (length > kMostSpare / 4) {
    munmap(block, length);
    return;
  }
  if (blocks.spares.capacity() == 0) blocks.spares.reserve(kMostSpares);
  while (!blocks.spares.empty() &&
         (blocks.spares.size() == kMostSpares || blocks.spare_bytes + length > kMostSpare)) {
    munmap(blocks.spares.front().block, blocks.spares.front().length);
    blocks.spare_bytes -= blocks.spares.front().length;
    blocks.spares.erase(blocks.spares.begin());
  }
  blocks.spares.push_back({block, length});
  blocks.spare_bytes += length;
}

#endif

}  // namespace

void* allocate(size_t bytes) {
#if defined(__unix__)
  if (bytes >= kMappedApart) return mapApart(bytes, false);
#endif
  return std::malloc(bytes);
}

void* allocateZeroed(size_t count, size_t size) {
#if defined(__unix__)
  if (size != 0 && count >= kMappedApart / size) {
    if (count > SIZE_MAX / size) return nullptr;
    return mapApart(count * size, true);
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
      blocks.bytes -= found->second;
      unmap(blocks, block, found->second);
      blocks.lengths.erase(found);
      return;
    }
  }
#endif
  std::free(block);
}

bool keepsBlocksApart() {
  // The address sanitizer watches the heap's blocks to their last byte, which a mapping's page would hide,
  // and its leak checker looks for pointers in the heap alone: what SDL's blocks held would seem lost.
#if defined(__SANITIZE_ADDRESS__)
  return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  return false;
#else
  return true;
#endif
#else
  return true;
#endif
}

void keepLargeBlocksApart() {
  if (!keepsBlocksApart()) return;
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

#if defined(__unix__)
namespace {

// A thread's block of scratch: only what is laid in it is ever touched. Its place outlives its mapping, so
// that rows freed after the thread's block is given back are still known as its own.
constexpr size_t kScratchBlock = size_t{1} << 20;
struct ScratchBlock {
  char* base = nullptr;
  size_t used = 0;
  bool reserving = false;
};
thread_local constinit ScratchBlock scratch_block;
std::atomic<size_t> scratch_apart{0};
std::atomic<size_t> scratch_apart_bytes{0};

struct ScratchBlockKept {
  ScratchBlockKept(const ScratchBlockKept&) = delete;
  ScratchBlockKept& operator=(const ScratchBlockKept&) = delete;
  ScratchBlockKept() = default;
  ~ScratchBlockKept() { munmap(scratch_block.base, kScratchBlock); }
};

bool inScratchBlock(const void* block) {
  const char* base = scratch_block.base;
  return base && block >= base && block < base + kScratchBlock;
}

}  // namespace
#endif

void* takeScratch(size_t bytes) {
  if (bytes == 0) bytes = 1;
#if defined(__unix__)
  if (keepsBlocksApart()) {
    ScratchBlock& own = scratch_block;
    if (own.reserving && !own.base) {
      void* base = mmap(nullptr, kScratchBlock, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      if (base != MAP_FAILED) {
        own.base = static_cast<char*>(base);
        // Made once the block is there, so that it is given back when the thread ends, after its rows.
        thread_local const ScratchBlockKept kept;
      }
    }
    constexpr size_t kAlign = 64;
    const size_t at = (own.used + kAlign - 1) / kAlign * kAlign;
    if (own.reserving && own.base && at + bytes <= kScratchBlock) {
      own.used = at + bytes;
      return own.base + at;
    }
    void* block = mmap(nullptr, pages(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) throw std::bad_alloc();
    scratch_apart.fetch_add(1, std::memory_order_relaxed);
    scratch_apart_bytes.fetch_add(pages(bytes), std::memory_order_relaxed);
    return block;
  }
#endif
  // Aligned as a vector's rows of lanes need.
  constexpr size_t kRowAlign = 64;
  if (void* block = std::aligned_alloc(kRowAlign, (bytes + kRowAlign - 1) / kRowAlign * kRowAlign))
    return block;
  throw std::bad_alloc();
}

// A row laid in the thread's block stays there, unused, when it grows: the block is the thread's for good.
void giveScratch(void* block, size_t bytes) {
  if (!block) return;
#if defined(__unix__)
  if (keepsBlocksApart()) {
    if (!inScratchBlock(block)) {
      munmap(block, pages(bytes == 0 ? 1 : bytes));
      scratch_apart.fetch_sub(1, std::memory_order_relaxed);
      scratch_apart_bytes.fetch_sub(pages(bytes == 0 ? 1 : bytes), std::memory_order_relaxed);
    }
    return;
  }
#endif
  std::free(block);
}

size_t scratchApart(size_t* bytes) {
#if defined(__unix__)
  if (bytes) *bytes = scratch_apart_bytes.load(std::memory_order_relaxed);
  return scratch_apart.load(std::memory_order_relaxed);
#else
  if (bytes) *bytes = 0;
  return 0;
#endif
}

#if defined(__unix__)
ScratchReserving::ScratchReserving() { scratch_block.reserving = true; }
ScratchReserving::~ScratchReserving() { scratch_block.reserving = false; }
#else
ScratchReserving::ScratchReserving() = default;
ScratchReserving::~ScratchReserving() = default;
#endif

size_t spareBytes() {
#if defined(__unix__)
  Mapped& blocks = mapped();
  const std::scoped_lock lock(blocks.mutex);
  return blocks.spare_bytes;
#else
  return 0;
#endif
}

}  // namespace engine::sdl

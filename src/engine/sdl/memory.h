// Where SDL keeps its memory. Pictures and texts are SDL's surfaces, which come and go in every size with the
// scenes and the labels. In the heap, even the largest are laid in holes between smaller things that stay,
// and once freed leave pages that are partly held, which the allocator can never give back: over many scenes
// the heap grows by them. So SDL's blocks of a page or more are mapped apart, each given back whole when it
// is freed, but for a few kept for the next blocks; the rest stays in the heap.
#pragma once

#include <cstddef>
#include <new>
#include <vector>

namespace engine::sdl {

// Blocks of at least this size are mapped apart. Most texts are smaller than four pages, and held by a cache
// of their own: in the heap they were the most of what it kept between scenes.
constexpr size_t kMappedApart = size_t{4} << 10;

// SDL's memory functions, which SDL is given before anything else is done. A block from the heap that SDL
// had before is freed where it came from.
void* allocate(size_t bytes);
void* allocateZeroed(size_t count, size_t size);
void* reallocate(void* block, size_t bytes);
void release(void* block);

// Makes SDL allocate by those; it may be called more than once. Not under the address sanitizer, which
// then keeps watching SDL's blocks.
void keepLargeBlocksApart();
bool keepsBlocksApart();
// Lately freed blocks are kept mapped, for the next of about their size, up to these.
constexpr size_t kMostSpare = size_t{256} << 10;
constexpr size_t kMostSpares = 8;

// How many blocks, and how many bytes of them, are mapped apart now and in use.
size_t blocksApart(size_t* bytes = nullptr);
// The bytes of the blocks kept as spares.
size_t spareBytes();

// For what lives as long as a picture's pixels: it is kept apart as they are.
template <class T>
struct Apart {
  using value_type = T;
  Apart() = default;
  template <class U>
  explicit Apart(const Apart<U>& /*other*/) {}
  T* allocate(size_t count) {
    if (void* block = sdl::allocate(count * sizeof(T))) return static_cast<T*>(block);
    throw std::bad_alloc();
  }
  void deallocate(T* block, size_t /*count*/) { release(block); }
  friend bool operator==(const Apart&, const Apart&) = default;
};

// The pixel kernels' working rows, which each thread keeps from call to call and grows when it first meets a
// wider copy. In the heap, a thread that met one late grew them among smaller things that stay, and left the
// smaller rows freed between them. So they are mapped apart too: each thread's are reserved together before
// it lays (`reserveScratch`, blit.h), in one block of its own (`ScratchReserving`), and what outgrows them is
// mapped alone and given back whole as it grows again. Under the address sanitizer they are in the heap,
// where it watches them.
void* takeScratch(size_t bytes);
void giveScratch(void* block, size_t bytes);
// The rows of scratch mapped alone now, past the threads' blocks, in all threads, and their bytes.
size_t scratchApart(size_t* bytes = nullptr);

// While one lives, what the thread takes for its scratch is laid side by side in the thread's block, which
// is mapped once and kept until the thread ends.
class ScratchReserving {
 public:
  ScratchReserving();
  ScratchReserving(const ScratchReserving&) = delete;
  ScratchReserving& operator=(const ScratchReserving&) = delete;
  ~ScratchReserving();
};

template <class T>
struct ScratchAllocator {
  using value_type = T;
  ScratchAllocator() = default;
  template <class U>
  explicit ScratchAllocator(const ScratchAllocator<U>& /*other*/) {}
  T* allocate(size_t count) { return static_cast<T*>(takeScratch(count * sizeof(T))); }
  void deallocate(T* block, size_t count) { giveScratch(block, count * sizeof(T)); }
  friend bool operator==(const ScratchAllocator&, const ScratchAllocator&) = default;
};

template <class T>
using Scratch = std::vector<T, ScratchAllocator<T>>;

}  // namespace engine::sdl

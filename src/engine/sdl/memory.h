// Where SDL keeps its memory. Pictures and texts are SDL's surfaces, which come and go in every size with the
// scenes and the labels. In the heap, even the largest are laid in holes between smaller things that stay,
// and once freed leave pages that are partly held, which the allocator can never give back: over many scenes
// the heap grows by them. So SDL's blocks of a page or more are mapped apart, each given back whole when it
// is freed, but for a few kept for the next blocks; the rest stays in the heap.
#pragma once

#include <cstddef>
#include <new>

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

}  // namespace engine::sdl

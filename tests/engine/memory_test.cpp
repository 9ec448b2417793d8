#include "engine/sdl/memory.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/sdl/handle.h"

namespace engine::sdl {
namespace {

size_t bytesApart() {
  size_t bytes = 0;
  blocksApart(&bytes);
  return bytes;
}

TEST(SdlMemory, LargeBlocksAreMappedApartAndGivenBackWhole) {
  struct Case {
    size_t bytes;
    bool apart;
  };
  for (const Case& c : {Case{1, false}, Case{kMappedApart - 1, false}, Case{kMappedApart, true},
                        Case{kMappedApart + 1, true}, Case{size_t{3} << 20, true}}) {
    SCOPED_TRACE(c.bytes);
    const size_t blocks = blocksApart();
    const size_t bytes = bytesApart();
    auto* block = static_cast<unsigned char*>(allocate(c.bytes));
    ASSERT_NE(block, nullptr);
    std::memset(block, 0xA5, c.bytes);
    EXPECT_EQ(blocksApart(), blocks + (c.apart ? 1 : 0));
    if (c.apart) {
      EXPECT_GE(bytesApart(), bytes + c.bytes);
    }
    release(block);
    EXPECT_EQ(blocksApart(), blocks);
    EXPECT_EQ(bytesApart(), bytes);
  }
  // From the heap before SDL was given these functions: freed there.
  release(std::malloc(kMappedApart * 2));
  release(nullptr);
}

TEST(SdlMemory, ZeroedAndResizedBlocksKeepWhatTheyHeld) {
  const size_t blocks = blocksApart();
  for (const size_t count : {size_t{3}, kMappedApart}) {
    auto* zeroed = static_cast<unsigned char*>(allocateZeroed(count, 4));
    ASSERT_NE(zeroed, nullptr);
    for (size_t i = 0; i < count * 4; ++i) ASSERT_EQ(zeroed[i], 0) << i;
    release(zeroed);
  }
  EXPECT_EQ(allocateZeroed(SIZE_MAX / 2, 4), nullptr);

  // Grown and shrunk, apart or in the heap, across the size that sends a block apart.
  for (const size_t first : {size_t{100}, kMappedApart * 2}) {
    SCOPED_TRACE(first);
    auto* block = static_cast<unsigned char*>(allocate(first));
    for (size_t i = 0; i < first; ++i) block[i] = static_cast<unsigned char>(i * 7);
    block = static_cast<unsigned char*>(reallocate(block, kMappedApart * 8));
    ASSERT_NE(block, nullptr);
    for (size_t i = 0; i < first; ++i) ASSERT_EQ(block[i], static_cast<unsigned char>(i * 7)) << i;
    block[kMappedApart * 8 - 1] = 1;
    block = static_cast<unsigned char*>(reallocate(block, 50));
    ASSERT_NE(block, nullptr);
    for (size_t i = 0; i < 50; ++i) ASSERT_EQ(block[i], static_cast<unsigned char>(i * 7)) << i;
    release(block);
  }
  void* fresh = reallocate(nullptr, kMappedApart);
  EXPECT_EQ(blocksApart(), blocks + 1);
  release(fresh);
  EXPECT_EQ(blocksApart(), blocks);
}

// A freed block may be kept for the next of about its size, but only a few, and never a large one; one kept
// and taken again as zeroed memory is zero.
TEST(SdlMemory, FreedBlocksAreKeptWithinABoundAndComeBackClean) {
  constexpr size_t kBlock = size_t{16} << 10;
  std::vector<void*> blocks;
  for (int i = 0; i < 64; ++i) {
    blocks.push_back(allocate(kBlock));
    std::memset(blocks.back(), 0xFF, kBlock);
  }
  for (void* block : blocks) release(block);
  const size_t kept = spareBytes();
  EXPECT_GT(kept, 0U);
  EXPECT_LE(kept, kMostSpare);

  auto* zeroed = static_cast<unsigned char*>(allocateZeroed(kBlock / 8, 8));
  EXPECT_LT(spareBytes(), kept);
  for (size_t i = 0; i < kBlock; ++i) ASSERT_EQ(zeroed[i], 0) << i;
  release(zeroed);

  const size_t before = spareBytes();
  void* large = allocate(kMostSpare);
  release(large);
  EXPECT_EQ(spareBytes(), before);
}

// Pictures' and texts' surfaces come from SDL's allocator: those of a page or more are apart, and all of a
// surface's pages go back when it is freed.
TEST(SdlMemory, SdlKeepsItsSurfacesApart) {
  if (!keepsBlocksApart()) GTEST_SKIP() << "SDL keeps to the heap under the address sanitizer";
  keepLargeBlocksApart();
  keepLargeBlocksApart();
  const size_t blocks = blocksApart();
  const size_t bytes = bytesApart();
  {
    const Surface small = newSurface(8, 8);
    ASSERT_TRUE(small);
    EXPECT_EQ(blocksApart(), blocks);
    const Surface large = newSurface(300, 200);
    ASSERT_TRUE(large);
    EXPECT_EQ(blocksApart(), blocks + 1);
    EXPECT_GE(bytesApart(), bytes + size_t{300} * 200 * 4);
  }
  EXPECT_EQ(blocksApart(), blocks);
  EXPECT_EQ(bytesApart(), bytes);
}

}  // namespace
}  // namespace engine::sdl

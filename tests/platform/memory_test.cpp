// memory_test.cpp - the bounded heap: the free figure and refusal when the
// pool cannot hold a block; and pictures' pixel memory, zeroed and whole in
// either kind of page.
#include "platform/memory/memory.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/memory/pixel_memory.h"

namespace {

TEST(Memory, FreeFigureFollowsAllocationsAndRefusesPastTheCapacity) {
  long used = usedMemory();
  setPoolCapacity(used + 1000);
  EXPECT_EQ(freeMemory(), 1000);
  void *a = allocBlock(600);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(freeMemory(), 400);
  EXPECT_EQ(allocBlock(401), nullptr);
  void *b = allocBlock(400);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(freeMemory(), 0);
  EXPECT_EQ(allocBlock(1), nullptr);
  freeBlock(a);
  freeBlock(b);
  freeBlock(nullptr);
  EXPECT_EQ(freeMemory(), 1000);
  setPoolCapacity(DEFAULT_POOL_CAPACITY);
}

TEST(PixelMemory, GivesTheBytesAskedForZeroedInEitherKindOfPage) {
  // Sizes below, at and past a 2 MB huge page, and not a whole 4 KB page.
  for (size_t bytes : {size_t{1}, size_t{4097}, size_t{327680}, size_t{2} << 20, (size_t{2} << 20) + 1}) {
    for (bool huge : {true, false}) {
      SCOPED_TRACE(testing::Message() << bytes << (huge ? " huge" : " small"));
      PixelMemory memory(bytes, huge);
      ASSERT_NE(memory.data(), nullptr);
      EXPECT_TRUE(std::all_of(memory.data(), memory.data() + bytes, [](unsigned char b) { return b == 0; }));
      std::fill(memory.data(), memory.data() + bytes, 0xA5);  // all of it writable
      EXPECT_EQ(memory.data()[bytes - 1], 0xA5);
    }
  }
  EXPECT_EQ(PixelMemory(0).data(), nullptr);
  EXPECT_EQ(PixelMemory(0, false).data(), nullptr);
}

}  // namespace

// memory_test.cpp - the bounded heap: the free figure and refusal when the
// pool cannot hold a block.
#include "platform/memory/memory.h"

#include <gtest/gtest.h>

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

}  // namespace

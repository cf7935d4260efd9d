// memory.cpp - the bounded heap pool behind allocBlock and freeBlock. Each
// block carries its size in a small header so freeing gives the bytes back.
#include "platform/memory/memory.h"

#include <cstdlib>

namespace {
long poolCapacity = DEFAULT_POOL_CAPACITY;  // bytes the program may hold at once
long poolUsed = 0;                          // bytes handed out and not yet freed
constexpr size_t HEADER = 16;               // keeps blocks 16-byte aligned
}  // namespace

void *allocBlock(size_t size) {
  if (poolUsed >= poolCapacity || size > static_cast<size_t>(poolCapacity - poolUsed)) return nullptr;
  auto *raw = static_cast<unsigned char *>(std::malloc(size + HEADER));
  if (!raw) return nullptr;
  *reinterpret_cast<size_t *>(raw) = size;
  poolUsed += static_cast<long>(size);
  return raw + HEADER;
}

void freeBlock(void *block) {
  if (!block) return;
  unsigned char *raw = static_cast<unsigned char *>(block) - HEADER;
  poolUsed -= static_cast<long>(*reinterpret_cast<size_t *>(raw));
  std::free(raw);
}

long freeMemory() { return poolUsed >= poolCapacity ? 0 : poolCapacity - poolUsed; }

long usedMemory() { return poolUsed; }

void setPoolCapacity(long bytes) { poolCapacity = bytes; }

void resetMemoryPool() {
  poolCapacity = DEFAULT_POOL_CAPACITY;
  poolUsed = 0;
}

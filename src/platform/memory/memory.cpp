// memory.cpp - the bounded heap pool behind allocBlock and freeBlock. Each
// block carries its size in a small header so freeing gives the bytes back,
// and the blocks held are chained so a reset of the pool can release them.
#include "platform/memory/memory.h"

#include <cstdlib>

#include "platform/memory/memory_state.h"

constinit PoolState pool;  // whole before any static initializer allocates

namespace {
constexpr size_t HEADER = 32;  // a BlockHeader, rounded up to keep blocks 16-byte aligned
static_assert(sizeof(BlockHeader) <= HEADER);
}  // namespace

void *allocBlock(size_t size) {
  if (pool.used >= pool.capacity || size > static_cast<size_t>(pool.capacity - pool.used)) return nullptr;
  auto *raw = static_cast<unsigned char *>(std::malloc(size + HEADER));
  if (!raw) return nullptr;
  auto *header = reinterpret_cast<BlockHeader *>(raw);
  *header = {size, nullptr, pool.held};
  if (pool.held) pool.held->prev = header;
  pool.held = header;
  pool.used += static_cast<long>(size);
  return raw + HEADER;
}

void freeBlock(void *block) {
  if (!block) return;
  auto *header = reinterpret_cast<BlockHeader *>(static_cast<unsigned char *>(block) - HEADER);
  if (header->prev)
    header->prev->next = header->next;
  else
    pool.held = header->next;
  if (header->next) header->next->prev = header->prev;
  pool.used -= static_cast<long>(header->size);
  std::free(header);
}

long freeMemory() { return pool.used >= pool.capacity ? 0 : pool.capacity - pool.used; }

long usedMemory() { return pool.used; }

void setPoolCapacity(long bytes) { pool.capacity = bytes; }

void resetMemoryPool() {
  while (pool.held) {
    BlockHeader *next = pool.held->next;
    std::free(pool.held);
    pool.held = next;
  }
  pool = PoolState{};
}

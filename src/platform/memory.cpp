// memory.cpp - the bounded heap pool behind allocBlock and freeBlock. Each
// block carries its size in a small header so freeing gives the bytes back,
// and the blocks held are chained so a reset of the pool can release them.
#include "platform/memory.h"

#include <cstdlib>

namespace {
// What sits in front of each block handed out.
struct BlockHeader {
  size_t size;        // bytes asked for
  BlockHeader *prev;  // neighbours in the chain of blocks held
  BlockHeader *next;
};
constexpr size_t HEADER = 32;  // a BlockHeader, rounded up to keep blocks 16-byte aligned
static_assert(sizeof(BlockHeader) <= HEADER);

long poolCapacity = DEFAULT_POOL_CAPACITY;  // bytes the program may hold at once
long poolUsed = 0;                          // bytes handed out and not yet freed
BlockHeader *heldBlocks = nullptr;          // every block handed out and not yet freed
}  // namespace

void *allocBlock(size_t size) {
  if (poolUsed >= poolCapacity || size > static_cast<size_t>(poolCapacity - poolUsed)) return nullptr;
  auto *raw = static_cast<unsigned char *>(std::malloc(size + HEADER));
  if (!raw) return nullptr;
  auto *header = reinterpret_cast<BlockHeader *>(raw);
  *header = {size, nullptr, heldBlocks};
  if (heldBlocks) heldBlocks->prev = header;
  heldBlocks = header;
  poolUsed += static_cast<long>(size);
  return raw + HEADER;
}

void freeBlock(void *block) {
  if (!block) return;
  auto *header = reinterpret_cast<BlockHeader *>(static_cast<unsigned char *>(block) - HEADER);
  if (header->prev)
    header->prev->next = header->next;
  else
    heldBlocks = header->next;
  if (header->next) header->next->prev = header->prev;
  poolUsed -= static_cast<long>(header->size);
  std::free(header);
}

long freeMemory() { return poolUsed >= poolCapacity ? 0 : poolCapacity - poolUsed; }

long usedMemory() { return poolUsed; }

void setPoolCapacity(long bytes) { poolCapacity = bytes; }

void resetMemoryPool() {
  while (heldBlocks) {
    BlockHeader *next = heldBlocks->next;
    std::free(heldBlocks);
    heldBlocks = next;
  }
  poolCapacity = DEFAULT_POOL_CAPACITY;
  poolUsed = 0;
}

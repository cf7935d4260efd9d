// memory.h - the program's heap: blocks drawn from a bounded pool, so the
// free figure on the status line is real and running out of memory happens.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/memory/memory_state.h"  // the pool's record, and its default capacity

// A new block of the given size, or null when the pool cannot hold it.
void *allocBlock(size_t size);
// Releases a block from allocBlock; null is ignored.
void freeBlock(void *block);
// Bytes still free for allocation: the capacity minus the bytes allocated.
long freeMemory();
// Sets the pool's capacity in bytes (start-up and tests). Blocks already
// allocated stay counted, so the free figure may drop to zero at once.
void setPoolCapacity(long bytes);
// Bytes allocated and not yet freed.
long usedMemory();
// Back to an empty pool of the default capacity. Blocks still held are
// released, so no pointer to one may be used afterwards: for the program's
// start and test fixtures.
void resetMemoryPool();

// memory_state.h - everything the memory pool keeps, in one record (the
// capacity, the bytes handed out and the chain of blocks held);
// resetMemoryPool (memory.h) puts it back.
#pragma once
#include <cstddef>

constexpr long DEFAULT_POOL_CAPACITY = 8000000;  // bytes; fits "Memory: %7ld"

// What sits in front of each block handed out.
struct BlockHeader {
  size_t size;        // bytes asked for
  BlockHeader *prev;  // neighbours in the chain of blocks held
  BlockHeader *next;
};

struct PoolState {
  long capacity = DEFAULT_POOL_CAPACITY;  // bytes the program may hold at once
  long used = 0;                          // bytes handed out and not yet freed
  BlockHeader *held = nullptr;            // every block handed out and not yet freed, newest first
  bool operator==(const PoolState &) const = default;
};

// The one pool, constinit: whole before any static initializer allocates.
extern constinit PoolState pool;

// heap_reuse.cpp - glibc's allocator told to keep what is freed: without
// this, every large block cairo frees at the end of a stroke is unmapped or
// trimmed, and the next stroke's block costs a page fault per 4 KB.
#include "platform/memory/heap_reuse.h"

#include <malloc.h>

namespace {
constexpr int MAPPED_FROM = 32 << 20;    // blocks at least this large get a mapping of their own (glibc's most)
constexpr int TRIMMED_FROM = 512 << 20;  // the heap's free top is handed back only beyond this
}  // namespace

void keepFreedHeap() {
#ifdef M_MMAP_THRESHOLD
  mallopt(M_MMAP_THRESHOLD, MAPPED_FROM);
  mallopt(M_TRIM_THRESHOLD, TRIMMED_FROM);
#endif
}

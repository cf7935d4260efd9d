// pixel_memory.cpp - an anonymous mapping, aligned to and rounded up to the
// huge page size and advised to be backed by huge pages when asked, and
// populated at once.
// Each advice is only a hint: where the system takes neither, the memory is
// still there and zeroed, and fills in page by page as it is touched.
#include "platform/memory/pixel_memory.h"

#include <cstdint>
#include <sys/mman.h>

namespace {
constexpr size_t kHugePage = size_t{2} << 20;
size_t roundedUp(size_t bytes) { return (bytes + kHugePage - 1) / kHugePage * kHugePage; }
}  // namespace

PixelMemory::PixelMemory(size_t bytes, bool hugePages) {
  if (bytes == 0 || bytes > SIZE_MAX / 2) return;
  // Huge pages start on a huge page boundary: one more is mapped to find it.
  const size_t used = hugePages ? roundedUp(bytes) : bytes;
  mapped_ = hugePages ? used + kHugePage : used;
  mapping_ = mmap(nullptr, mapped_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapping_ == MAP_FAILED) {
    mapping_ = nullptr;
    return;
  }
  const uintptr_t start = reinterpret_cast<uintptr_t>(mapping_);
  data_ = reinterpret_cast<unsigned char *>(hugePages ? (start + kHugePage - 1) / kHugePage * kHugePage : start);
#ifdef MADV_HUGEPAGE
  if (hugePages) madvise(data_, used, MADV_HUGEPAGE);
#endif
#ifdef MADV_POPULATE_WRITE
  madvise(data_, used, MADV_POPULATE_WRITE);
#endif
}

PixelMemory::~PixelMemory() {
  if (mapping_) munmap(mapping_, mapped_);
}

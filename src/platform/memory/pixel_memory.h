// pixel_memory.h - zeroed memory for a picture's pixels, taken from the
// system in one go: in huge pages where the system gives them (a whole
// picture) or in ordinary pages (a band of a picture's rows), and filled in
// before use, where touching a fresh page at a time would cost a page fault
// for every 4 KB of a picture.
#pragma once
#include <cstddef>

class PixelMemory {
 public:
  // hugePages: rounded up to whole huge pages and advised into them; for a
  // few hundred kilobytes, zeroing a whole huge page would cost more than
  // it saves.
  explicit PixelMemory(size_t bytes, bool hugePages = true);
  ~PixelMemory();
  PixelMemory(const PixelMemory &) = delete;
  PixelMemory &operator=(const PixelMemory &) = delete;

  // The bytes asked for, zeroed; null when the system has not got them.
  unsigned char *data() const { return data_; }

 private:
  void *mapping_ = nullptr;
  size_t mapped_ = 0;
  unsigned char *data_ = nullptr;
};

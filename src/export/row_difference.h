// row_difference.h - where two rows of pixels start and stop differing,
// compared eight bytes at a time: frames of a turn share most of each row.
#pragma once
#include <cstdint>
#include <cstring>

// Whether the 8 bytes at a and b are the same.
inline bool sameWord(const uint8_t *a, const uint8_t *b) {
  uint64_t u, v;
  std::memcpy(&u, a, 8);
  std::memcpy(&v, b, 8);
  return u == v;
}

// The first byte offset in [from, limit) where a and b differ, or limit.
inline int firstDifference(const uint8_t *a, const uint8_t *b, int from, int limit) {
  int x = from;
  while (x + 8 <= limit && sameWord(a + x, b + x)) x += 8;
  while (x < limit && a[x] == b[x]) x++;
  return x;
}

// The last byte offset in (limit, from] where a and b differ, or limit.
inline int lastDifference(const uint8_t *a, const uint8_t *b, int from, int limit) {
  int x = from;
  while (x - 8 >= limit && sameWord(a + x - 7, b + x - 7)) x -= 8;
  while (x > limit && a[x] == b[x]) x--;
  return x;
}

// row_difference.h - where two rows of pixels start and stop differing,
// compared eight bytes at a time: frames of a turn share most of each row.
#pragma once
#include <bit>
#include <cstdint>
#include <cstring>

inline uint64_t wordAt(const uint8_t *p) {
  uint64_t word;
  std::memcpy(&word, p, sizeof word);
  return word;
}

// Whether the 8 bytes at a and b are the same.
inline bool sameWord(const uint8_t *a, const uint8_t *b) { return wordAt(a) == wordAt(b); }

// The first byte offset in [from, limit) where a and b differ, or limit.
inline int firstDifference(const uint8_t *a, const uint8_t *b, int from, int limit) {
  int x = from;
  for (; x + 8 <= limit; x += 8) {
    const uint64_t differ = wordAt(a + x) ^ wordAt(b + x);
    if (differ == 0) continue;
    if constexpr (std::endian::native == std::endian::little) return x + std::countr_zero(differ) / 8;
    break;
  }
  while (x < limit && a[x] == b[x]) x++;
  return x;
}

// The last byte offset in (limit, from] where a and b differ, or limit.
inline int lastDifference(const uint8_t *a, const uint8_t *b, int from, int limit) {
  int x = from;
  for (; x - 8 >= limit; x -= 8) {
    const uint64_t differ = wordAt(a + x - 7) ^ wordAt(b + x - 7);
    if (differ == 0) continue;
    if constexpr (std::endian::native == std::endian::little) return x - std::countl_zero(differ) / 8;
    break;
  }
  while (x > limit && a[x] == b[x]) x--;
  return x;
}

// Whether any of the count bytes at p is not value.
inline bool anyOtherThan(const uint8_t *p, int count, uint8_t value) {
  const uint64_t same = 0x0101010101010101ull * value;
  int i = 0;
  for (; i + 8 <= count; i += 8)
    if (wordAt(p + i) != same) return true;
  for (; i < count; i++)
    if (p[i] != value) return true;
  return false;
}

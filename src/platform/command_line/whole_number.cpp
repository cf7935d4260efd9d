// whole_number.cpp - the range-checked whole-number reader: from_chars takes
// no blanks or signs of its own and reports overflow instead of wrapping.
#include "platform/command_line/whole_number.h"

#include <charconv>
#include <cstring>

int readWholeNumber(const char *text, long long low, long long high, long long *value) {
  const char *end = text + std::strlen(text);
  long long n = 0;
  auto [stop, ec] = std::from_chars(text, end, n);
  if (ec != std::errc() || stop != end || n < low || n > high) return 0;
  *value = n;
  return 1;
}

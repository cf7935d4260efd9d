// decimal_text.h - decimal numbers in text the same in every locale and
// every C++ library: the fixed-notation reader the formula tokenizer uses
// and the fixed-decimals writer of picture files.
#pragma once
#include <cstddef>

// What readFixedDecimal found.
enum class DecimalRead {
  Ok,          // *value is the number, correctly rounded
  NoNumber,    // text does not start with a digit, or a point and a digit
  OutOfRange,  // too large for a double, or too small (nonzero digits rounding to 0)
};

// The longest prefix of [text, end) of the form digits [. digits] (or
// . digits) as a double, correctly rounded; *stop is where the prefix ends.
// On OutOfRange *value is left as it was.
DecimalRead readFixedDecimal(const char *text, const char *end, double *value, const char **stop);

// value with the given number of decimals (0..17), rounded correctly, with a
// '.' as the point. Returns the number of characters written into buffer,
// or 0 when it does not fit (size includes the terminating zero).
size_t writeFixedDecimal(char *buffer, size_t size, double value, int decimals);

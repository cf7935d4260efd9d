// decimal_text.cpp - decimal text in the "C" locale whatever the program's
// locale is: the C library's correctly rounded conversions, run under a
// "C" locale object made once.
#include "platform/numbers/decimal_text.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }

locale_t cLocale() {
  static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

// Runs f with the "C" locale as this thread's locale.
template <class F>
auto inCLocale(F f) {
  locale_t previous = uselocale(cLocale());
  auto result = f();
  uselocale(previous);
  return result;
}
}  // namespace

DecimalRead readFixedDecimal(const char *text, const char *end, double *value, const char **stop) {
  const char *p = text;
  bool digits = false, nonzero = false;
  while (p < end && isDigit(*p)) nonzero |= *p++ != '0', digits = true;
  if (p < end && *p == '.' && p + 1 < end && isDigit(p[1])) {
    p++;
    while (p < end && isDigit(*p)) nonzero |= *p++ != '0', digits = true;
  }
  *stop = p;
  if (!digits) {
    *stop = text;
    return DecimalRead::NoNumber;
  }
  std::string prefix(text, p);
  double read = inCLocale([&] { return std::strtod(prefix.c_str(), nullptr); });
  if (std::isinf(read) || (read == 0.0 && nonzero)) return DecimalRead::OutOfRange;
  *value = read;
  return DecimalRead::Ok;
}

size_t writeFixedDecimal(char *buffer, size_t size, double value, int decimals) {
  int n = inCLocale([&] { return std::snprintf(buffer, size, "%.*f", decimals, value); });
  if (n < 0 || static_cast<size_t>(n) >= size) return 0;
  return static_cast<size_t>(n);
}

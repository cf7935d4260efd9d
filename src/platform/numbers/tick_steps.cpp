// tick_steps.cpp - the choice of a round axis step and the text of its ticks.
#include "platform/numbers/tick_steps.h"

#include <cmath>
#include <cstdio>

namespace {
constexpr double MANTISSAS[] = {1, 2, 5, 10};  // one decade of steps, the next decade's first closing it
constexpr double SLACK = 1e-6;                 // of a step: rounding that still counts as on the range
constexpr int MOST_DECIMALS = 6;               // beyond this (or beyond 1e9) the exponent form is used
}  // namespace

double tickStep(double span, int parts) {
  if (!(span > 0) || !std::isfinite(span) || parts < 1) return 0;
  double smallest = span / parts;
  double decade = std::pow(10.0, std::floor(std::log10(smallest)));
  for (double m : MANTISSAS)
    if (m * decade >= smallest * (1 - SLACK)) return m * decade;
  return 10 * decade;
}

std::vector<double> ticksWithin(double low, double high, int parts) {
  std::vector<double> ticks;
  if (!std::isfinite(low) || !std::isfinite(high) || !(low < high)) return ticks;
  double step = tickStep(high - low, parts);
  if (!(step > 0)) return ticks;
  double first = std::ceil(low / step - SLACK), last = std::floor(high / step + SLACK);
  for (double k = first; k <= last; k++) ticks.push_back(k * step == 0 ? 0.0 : k * step);
  return ticks;
}

std::string tickLabel(double value, double step) {
  char text[64];
  int decimals = step > 0 ? static_cast<int>(std::ceil(-std::log10(step) - SLACK)) : 0;
  if (decimals < 0) decimals = 0;
  if (decimals > MOST_DECIMALS || std::fabs(value) >= 1e9)
    std::snprintf(text, sizeof text, "%g", value);
  else
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string s = text;
  if (s.find_first_not_of("-0.") == std::string::npos && s[0] == '-') s.erase(0, 1);  // "-0", "-0.0"
  return s;
}

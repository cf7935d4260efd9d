// even_shift.cpp - moving the place where work is split in two toward where
// both halves take as long.
#include <algorithm>

#include "platform/cores/two_cores.h"

namespace {
// Steps of a few rows; a half taking up to this much longer counts as even.
constexpr int kStep = 2;
constexpr double kEven = 1.05;
}  // namespace

int evenedShift(int shift, HalvesTimes took, int most) {
  if (took.first > took.second * kEven) shift -= kStep;
  if (took.second > took.first * kEven) shift += kStep;
  return std::clamp(shift, -most, most);
}

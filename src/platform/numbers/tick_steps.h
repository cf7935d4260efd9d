// tick_steps.h - round numbers for an axis: the step of 1, 2 or 5 times a
// power of ten that divides a range into a few parts, the multiples of it
// within the range, and each written with just the decimals the step needs.
#pragma once
#include <string>
#include <vector>

// The smallest step 1, 2 or 5 x 10^n that cuts span (> 0, finite) into at
// most `parts` (>= 1) pieces. 0 when span is not a positive finite number.
double tickStep(double span, int parts);

// The multiples of tickStep(high - low, parts) from low to high, ends
// included (with a rounding slack of a millionth of the step), in rising
// order; none when low >= high or either is not finite.
std::vector<double> ticksWithin(double low, double high, int parts);

// value as text with the decimals step shows ("0.5", "10", "-2.25"), never
// "-0"; very large or very small values in exponent form.
std::string tickLabel(double value, double step);

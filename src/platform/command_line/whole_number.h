// whole_number.h - reading a whole number a person typed, with bounds: the
// text must be the number and nothing else, and a number too large for any
// integer type is out of range rather than wrapped.
#pragma once

// Reads text as a decimal whole number (an optional '-' and digits, nothing
// before or after). Returns 1 with *value when it is from low to high, else 0
// with *value untouched.
int readWholeNumber(const char *text, long long low, long long high, long long *value);

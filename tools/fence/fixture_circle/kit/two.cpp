// two.cpp - a fixture for the circle check: the .cpp of two.h includes
// one.h, which includes two.h, so the two files form a circle.
#include "kit/two.h"

#include "kit/one.h"

void two() {}

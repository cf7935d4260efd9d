// one.h - a fixture for the circle check: a header that includes two.h,
// whose own .cpp includes this one back.
#pragma once
#include "kit/two.h"

// two.h - a fixture for the circle check: a header that includes nothing.
#pragma once
void two();

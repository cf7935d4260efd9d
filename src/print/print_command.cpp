// print_command.cpp - the print command. Printing is not available yet: the
// command only goes back to the graphics screen it was called from.
#include "print/print.h"

void printGraph(const uint8_t *, int) {}

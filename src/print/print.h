// print.h - printing the picture of the current graph from graphing mode.
// Chief header of the print subsystem.
#pragma once
#include <cstdint>

// Prints the current graph's picture: asks the quality, sends the page band
// by band to the printer port of the options, then returns to graphics.
// textScreenCopy is graphing mode's saved text screen (shown behind the
// dialogs); showAxes says whether the axes are drawn.
void printGraph(const uint8_t *textScreenCopy, int showAxes);

// graphics_state.cpp - the graphics kit's options. The state record itself
// is defined in graphics.cpp, just before the start-up mode is entered into
// it, so that it is whole when that runs.
#include "platform/graphics/graphics_state.h"

int16_t emulatedAdapter = VGA;
GraphicsOutput graphicsOutput = OUTPUT_AUTO;
int graphicsFramesPerSecond = 30;
unsigned graphicsVisibleGeneration = 0;

// graphics_state.cpp - the graphics kit's state and options.
#include "platform/graphics/graphics_state.h"

int16_t emulatedAdapter = VGA;
GraphicsOutput graphicsOutput = OUTPUT_AUTO;
int graphicsFramesPerSecond = 30;
unsigned graphicsVisibleGeneration = 0;
constinit GraphicsState gfx;

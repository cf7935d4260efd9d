// graphics_draw.h - drawing on the active page in the drawing colour:
// clearing it, the current position, lines clipped exactly to the screen,
// circles clipped pixel by pixel, filled rectangles and single pixels.
#pragma once
#include <cstdint>

void cleardevice();  // the active page to colour 0, position to (0, 0)
void moveto(int x, int y);
void lineto(int x, int y);
int getx();
int gety();
void line(int x1, int y1, int x2, int y2);
// The pixel (x, y) in colour; nothing off the screen.
void putpixel(int x, int y, int colour);
void circle(int x, int y, int radius);
// The rectangle from (left, top) to (right, bottom), both corners included,
// filled with the drawing colour (this kit has no separate fill colour);
// what falls off the screen is not drawn.
void bar(int left, int top, int right, int bottom);
// Colour number at (x, y) of the active page, or -1 off the screen.
int getpixel(int x, int y);

// Sets one pixel of the active page to the drawing colour when it is on the
// screen.
void graphicsPlot(int64_t x, int64_t y);

// The active page's pixels, for drawing many at once, from more than one
// thread if need be: height rows of width bytes, each a colour number. The
// page is taken as drawn on; endDirectDrawing says when it is done.
struct PagePixels {
  uint8_t *pixels;
  int width, height;
};
PagePixels beginDirectDrawing();
void endDirectDrawing();

// wire_frame.h - drawing the picture of the current graph: the axes, then
// each surface's rows and columns in height colours, through a kit of
// drawing operations that tests can replace.
#pragma once

struct Graph;

// Height colours, lowest heights first.
constexpr int HEIGHT_COLOUR_COUNT = 13;
extern const int heightColours[HEIGHT_COLOUR_COUNT];

// The graphics kit's drawing operations as the wire frame calls them; tests
// put recorders here. resetWireFrameKit puts the kit's own back.
struct WireFrameKit {
  void (*moveTo)(int x, int y);
  void (*lineTo)(int x, int y);
  void (*setColour)(int colour);
  void (*line)(int x1, int y1, int x2, int y2);
  void (*circle)(int x, int y, int radius);
  void (*text)(int x, int y, const char *text);
  void (*bar)(int left, int top, int right, int bottom);  // filled in the drawing colour
  void (*plot)(int x, int y);                             // one pixel in the drawing colour
  bool operator==(const WireFrameKit &) const = default;
};
// The graphics kit's own operations (draw_surface.cpp).
extern const WireFrameKit graphicsWireFrameKit;
// Puts the graphics kit's own operations back into the view layer's record.
void resetWireFrameKit();

// The colour of a segment whose higher end is at height h.
int heightColour(float h);
// One picture of the current graph on the active page: axes, then surfaces,
// then the information box when showInfo is set.
void drawFrame();
// The three half-axes from the origin, with circled tips and letters when
// showLabels is set.
void drawAxes();
// The rows, then the columns, of slot `slot` of graph g.
void drawSurface(Graph *g, int slot);
// A line between two points given before the horizontal mirror.
void mirroredLine(int x1, int y1, int x2, int y2);

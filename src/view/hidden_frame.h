// hidden_frame.h - hidden-line removal for the picture of the current graph:
// every cell of its two-parameter surfaces made an opaque pair of triangles
// under the view, and the wire frame's segments drawn only where no surface
// lies in front of them.
#pragma once

#include <vector>

#include "view/hidden_lines.h"

struct Graph;

// The occluders of the frame being drawn and the depth of every mesh node.
HiddenLines &hiddenLineBuffer();

// How near the viewer world point (x, y, z) lies under the current view, in
// the same pixels as the screen (larger is nearer).
double viewDepth(double x, double y, double z);

// Fills the buffer for a raster of the view's size (maxX + 1 by maxY + 1)
// with the cells of every two-parameter surface of g (none when surfaces is
// 0: hidden surfaces hide nothing), from the meshes and the view as they
// stand (coefficients computed, nodes projected), and works out every
// node's depth.
void buildHiddenLineBuffer(Graph *g, int surfaces);

// The depths of slot `slot`'s nodes from the last build: node [i][j] at
// i * MESH_NODES + j.
const float *meshNodeDepths(int slot);

// Draws the screen segment (x1, y1)-(x2, y2) whose ends lie at depths d1
// and d2 in the current colour, only the pixels of the ordinary line no
// surface hides. The ends are taken in the order the kit's line takes them
// (the smaller coordinate along the major axis first), so that the pixels
// walked are exactly those of the ordinary line.
void hiddenSegment(int x1, int y1, float d1, int x2, int y2, float d2);
// Puts the ends in the order the kit's line takes them: the smaller
// coordinate along the major axis first.
inline void orderAsTheKitsLine(int &x1, int &y1, float &d1, int &x2, int &y2, float &d2) {
  long dx = static_cast<long>(x2) - x1, dy = static_cast<long>(y2) - y1;
  bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
  if (xMajor ? x2 < x1 : y2 < y1) {
    int t = x1;
    x1 = x2, x2 = t, t = y1, y1 = y2, y2 = t;
    float d = d1;
    d1 = d2, d2 = d;
  }
}
// The same, handing each seen pixel to plot instead of drawing it.
template <class Plot>
void hiddenSegmentDots(int x1, int y1, float d1, int x2, int y2, float d2, Plot &&plot) {
  orderAsTheKitsLine(x1, y1, d1, x2, y2, d2);
  hiddenLineBuffer().forEachVisiblePixel(x1, y1, d1, x2, y2, d2, plot);
}

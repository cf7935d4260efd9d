// hidden_frame.h - hidden-line removal for the picture of the current graph:
// every cell of its two-parameter surfaces made an opaque pair of triangles
// under the view, and the wire frame's segments drawn only where no surface
// lies in front of them.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/graphics/graphics_draw.h"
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
// stand (coefficients computed, nodes projected unless project is set, in
// which case it projects them, as projectSurface does), and works out
// every node's depth.
void buildHiddenLineBuffer(Graph *g, int surfaces, bool project = false);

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
// Rows top..bottom of the active page, in which one of two cores draws.
struct HiddenRows {
  int top, bottom;
};
// Half 0 or 1 of the rows of the page that the hidden-line raster covers.
// The split starts where the raster's work splits evenly, and moves from
// frame to frame toward where both halves take as long to draw.
HiddenRows hiddenRows(int half, const PagePixels &page);
// Whether a segment from row y1 to row y2 can have pixels in those rows.
inline bool reachesRows(HiddenRows rows, int y1, int y2) {
  return (y1 < y2 ? y2 : y1) >= rows.top && (y1 < y2 ? y1 : y2) <= rows.bottom;
}
// hiddenSegment's pixels that lie in those rows, set in colour on the page
// directly, through the buffer hiddenLineBuffer() gives; each half can draw
// at the same time as the other.
[[gnu::always_inline]] inline void hiddenSegmentInRows(const HiddenLines &hidden, const PagePixels &page,
                                                       HiddenRows rows, int x1, int y1, float d1, int x2, int y2,
                                                       float d2, uint8_t colour) {
  orderAsTheKitsLine(x1, y1, d1, x2, y2, d2);
  auto set = [&](int x, int y, bool seen) {
    uint8_t &pixel = page.pixels[static_cast<size_t>(y) * static_cast<size_t>(page.width) + static_cast<size_t>(x)];
    // Without a branch: which pixels are seen is hard to foretell.
    pixel = static_cast<uint8_t>(pixel ^ ((pixel ^ colour) & -static_cast<int>(seen)));
  };
  // Most segments lie wholly within the rows and the page: no pixel of
  // theirs needs testing.
  const bool within =
      (y1 < y2 ? y1 : y2) >= rows.top && (y1 < y2 ? y2 : y1) <= rows.bottom && (x1 < x2 ? x2 : x1) < page.width;
  if (within) {
    hidden.walkOnRaster(x1, y1, d1, x2, y2, d2, set);
  } else {
    hidden.walkOnRaster(x1, y1, d1, x2, y2, d2, [&](int x, int y, bool seen) {
      if (y >= rows.top && y <= rows.bottom && x < page.width) set(x, y, seen);
    });
  }
}

// The same, handing each seen pixel to plot instead of drawing it.
template <class Plot>
void hiddenSegmentDots(int x1, int y1, float d1, int x2, int y2, float d2, Plot &&plot) {
  orderAsTheKitsLine(x1, y1, d1, x2, y2, d2);
  hiddenLineBuffer().forEachVisiblePixel(x1, y1, d1, x2, y2, d2, plot);
}

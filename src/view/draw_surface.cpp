// draw_surface.cpp - the wire frame of one surface: every xSkip-th row and
// every ySkip-th column of its mesh as polylines, the last row and column
// always, each segment in the colour of its higher end when colour is on.
#include <cassert>

#include "platform/cores/two_cores.h"

#include "platform/graphics/graphics.h"
#include "platform/graphics/graphics_draw.h"
#include "platform/graphics/graphics_font.h"
#include "model/records.h"
#include "view/hidden_frame.h"
#include "view/info_overlay.h"
#include "view/mesh.h"
#include "view/view_state.h"
#include "view/wire_frame.h"

namespace {
void plotInColour(int x, int y) { putpixel(x, y, getcolor()); }
}  // namespace

const WireFrameKit graphicsWireFrameKit = {moveto, lineto, setcolor, line, circle, outtextxy, bar, plotInColour};

void resetWireFrameKit() { viewLayerState.wireFrameKit = graphicsWireFrameKit; }

// Red for the lowest heights up to white for the highest.
const int heightColours[HEIGHT_COLOUR_COUNT] = {4, 12, 14, 10, 2, 3, 11, 9, 1, 5, 13, 15, 15};

// The step is truncated toward zero; a height outside the graph's range (or
// a range too wide for a float) keeps to the first or last colour.
int heightColour(float h) {
  float step = (h - viewLayerState.view.zLow) * viewLayerState.view.colourFactor;
  if (!(step > 0.0f)) return heightColours[0];
  if (step >= HEIGHT_COLOUR_COUNT - 1) return heightColours[HEIGHT_COLOUR_COUNT - 1];
  return heightColours[static_cast<int>(step)];
}

namespace {

// Walks one row or column of count nodes from the given ones, stride nodes
// apart in the planes: start(at) at each node that begins a run of nodes
// kept in the picture, then segment(from, to) for each further node of the
// run (at, from and to being offsets into the planes). The line is broken
// at every node kept out of the picture.
template <class Start, class Segment>
void walkMeshLine(const int16_t *sx, int stride, int count, Start &&start, Segment &&segment) {
  bool penDown = false;
  for (int k = 0, at = 0; k < count; k++, at += stride) {
    if (sx[at] == MESH_GAP) {
      penDown = false;
    } else if (!penDown) {
      start(at);
      penDown = true;
    } else {
      segment(at - stride, at);
    }
  }
}

// Calls line(sx, sy, z, depth, stride, count) for each row and column of
// slot `slot`'s wire frame, depth null unless hidden lines are on.
template <class Line>
void forEachMeshLine(Graph *g, int slot, Line &&line) {
  const Surface *s = g->surfaces[slot];
  const MeshBuffer *m = meshBuffer(slot);
  assert(s->xSkip >= 1 && s->ySkip >= 1);  // the editor and the file reader keep skips at 1 or more
  const float *depth = viewLayerState.view.hiddenLines ? meshNodeDepths(slot) : nullptr;
  forEachGridLine(s, [&](int i, int j, int di, int dj, int count) {
    int at = i * MESH_NODES + j;
    line(&m->sx[i][j], &m->sy[i][j], &m->z[i][j], depth ? depth + at : nullptr, di * MESH_NODES + dj, count);
  });
}

// The colour number of a segment whose ends are at heights z1 and z2.
int segmentColour(float z1, float z2) { return heightColour(z1 > z2 ? z1 : z2); }

// One row or column through the kit. With depths (hidden lines on) each
// segment is drawn only where it is seen.
void drawMeshLine(const int16_t *sx, const int16_t *sy, const float *z, const float *depth, int stride, int count) {
  const bool colour = viewLayerState.view.useColour;
  const WireFrameKit &kit = viewLayerState.wireFrameKit;
  walkMeshLine(
      sx, stride, count,
      [&](int at) {
        if (!depth) kit.moveTo(sx[at], sy[at]);
      },
      [&](int from, int to) {
        if (colour) kit.setColour(segmentColour(z[from], z[to]));
        if (depth)
          hiddenSegment(sx[from], sy[from], depth[from], sx[to], sy[to], depth[to]);
        else
          kit.lineTo(sx[to], sy[to]);
      });
}

// Every surface of g with hidden lines, straight onto the active page: each
// of two cores draws the pixels of every segment that fall in its half of
// the screen, in the order drawMeshLine draws them, so each pixel ends as
// when they are drawn one by one. The drawing colour is left as the kit
// would leave it.
void drawSurfacesOnTwoCores(Graph *g) {
  const PagePixels page = beginDirectDrawing();
  const bool colour = viewLayerState.view.useColour;
  const int maxColour = getmaxcolor(), plainColour = getcolor();
  const HiddenLines &hidden = hiddenLineBuffer();
  float lastZ[2] = {};  // the heights of the last segment's ends
  bool any = false;
  const HalvesTimes took = onTwoCores([&](int half) {
    // What the loop writes is kept in locals, off the cache lines the other
    // core reads.
    float lastHere[2] = {};
    bool anyHere = false;
    const HiddenRows rows = hiddenRows(half, page);
    for (int slot = 0; slot < g->surfaceCount; slot++)
      forEachMeshLine(
          g, slot,
          [&](const int16_t *sx, const int16_t *sy, const float *z, const float *depth, int stride, int count) {
            walkMeshLine(
                sx, stride, count, [](int) {},
                [&](int from, int to) {
                  lastHere[0] = z[from], lastHere[1] = z[to], anyHere = true;
                  if (!reachesRows(rows, sy[from], sy[to])) return;
                  const int c = colour ? segmentColour(z[from], z[to]) & maxColour : plainColour;
                  hiddenSegmentInRows(hidden, page, rows, sx[from], sy[from], depth[from], sx[to], sy[to], depth[to],
                                      static_cast<uint8_t>(c));
                });
          });
    if (half == 0) lastZ[0] = lastHere[0], lastZ[1] = lastHere[1], any = anyHere;
  });
  endDirectDrawing();
  // The split that evens this frame's halves will nearly even the next's.
  viewLayerState.drawSplitShift = evenedShift(viewLayerState.drawSplitShift, took, hiddenLineBuffer().height() / 4);
  if (colour && any) viewLayerState.wireFrameKit.setColour(segmentColour(lastZ[0], lastZ[1]));
}

}  // namespace

void drawSurface(Graph *g, int slot) { forEachMeshLine(g, slot, drawMeshLine); }

void drawFrame() {
  Graph *g = currentGraphRecord();
  computeCoefficients();
  if (viewLayerState.view.hiddenLines) {  // every surface placed before anything is drawn
    buildHiddenLineBuffer(g, viewLayerState.view.showGraph, viewLayerState.view.reproject);
  }
  if (viewLayerState.view.showAxes) drawAxes();
  if (viewLayerState.view.showGraph) {
    // With hidden lines on the graphics kit's own page, all at once on two
    // cores.
    if (viewLayerState.view.hiddenLines && viewLayerState.wireFrameKit == graphicsWireFrameKit) {
      drawSurfacesOnTwoCores(g);
    } else {
      for (int k = 0; k < g->surfaceCount; k++) {
        if (viewLayerState.view.reproject && !viewLayerState.view.hiddenLines) projectSurface(g, k);
        drawSurface(g, k);
      }
    }
  }
  if (viewLayerState.view.showInfo) drawInfoOverlay();
}

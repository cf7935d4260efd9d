// draw_surface.cpp - the wire frame of one surface: every xSkip-th row and
// every ySkip-th column of its mesh as polylines, the last row and column
// always, each segment in the colour of its higher end when colour is on.
#include <cassert>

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

// One row or column: count nodes from the given ones, stride nodes apart in
// the planes. The line is broken at every node kept out of the picture. With
// depths (hidden lines on) each segment is drawn only where it is seen.
void drawMeshLine(const int16_t *sx, const int16_t *sy, const float *z, const float *depth, int stride, int count) {
  int colour = viewLayerState.view.useColour, penDown = 0;
  for (int k = 0, at = 0; k < count; k++, at += stride) {
    if (sx[at] == MESH_GAP) {
      penDown = 0;
      continue;
    }
    if (!penDown) {
      if (!depth) viewLayerState.wireFrameKit.moveTo(sx[at], sy[at]);
      penDown = 1;
      continue;
    }
    if (colour) viewLayerState.wireFrameKit.setColour(heightColour(z[at - stride] > z[at] ? z[at - stride] : z[at]));
    if (depth)
      hiddenSegment(sx[at - stride], sy[at - stride], depth[at - stride], sx[at], sy[at], depth[at]);
    else
      viewLayerState.wireFrameKit.lineTo(sx[at], sy[at]);
  }
}

}  // namespace

void drawSurface(Graph *g, int slot) {
  const Surface *s = g->surfaces[slot];
  const MeshBuffer *m = meshBuffer(slot);
  assert(s->xSkip >= 1 && s->ySkip >= 1);  // the editor and the file reader keep skips at 1 or more
  const float *depth = viewLayerState.view.hiddenLines ? meshNodeDepths(slot) : nullptr;
  forEachGridLine(s, [&](int i, int j, int di, int dj, int count) {
    int at = i * MESH_NODES + j;
    drawMeshLine(&m->sx[i][j], &m->sy[i][j], &m->z[i][j], depth ? depth + at : nullptr, di * MESH_NODES + dj, count);
  });
}

void drawFrame() {
  Graph *g = currentGraphRecord();
  computeCoefficients();
  if (viewLayerState.view.hiddenLines) {  // every surface placed before anything is drawn
    for (int k = 0; k < g->surfaceCount; k++)
      if (viewLayerState.view.reproject) projectSurface(g, k);
    buildHiddenLineBuffer(g, viewLayerState.view.showGraph);
  }
  if (viewLayerState.view.showAxes) drawAxes();
  if (viewLayerState.view.showGraph) {
    for (int k = 0; k < g->surfaceCount; k++) {
      if (viewLayerState.view.reproject && !viewLayerState.view.hiddenLines) projectSurface(g, k);
      drawSurface(g, k);
    }
  }
  if (viewLayerState.view.showInfo) drawInfoOverlay();
}

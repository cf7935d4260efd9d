// hidden_frame.cpp - builds the depth raster of the current graph's surfaces
// for one frame and draws segments through it pixel by pixel.
#include "view/hidden_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "model/model_state.h"
#include "platform/cores/two_cores.h"
#include "model/equation_types.h"
#include "model/records.h"
#include "model/trig_tables.h"
#include "view/mesh.h"
#include "view/view_state.h"
#include "view/wire_frame.h"

HiddenLines &hiddenLineBuffer() { return viewLayerState.hiddenBuffer; }

// The view turns world X, Y and Z (scaled per axis) so that the screen's x
// runs along (-sin A, cos A, 0) and its y down along (cos A cos E, sin A cos
// E, -sin E); the viewer looks along the remaining direction, and nearness
// is the distance along (cos A sin E, sin A sin E, cos E).
namespace {
// Depth per world unit along X, Y and Z under the current view.
struct DepthCoefficients {
  double x, y, z;
};
DepthCoefficients depthCoefficients() {
  const ViewState &v = viewLayerState.view;
  const Graph *g = currentGraphRecord();
  double sinA = modelState.SinTable[g->azimuth], cosA = modelState.CosTable[g->azimuth];
  double sinE = modelState.SinTable[g->elevation], cosE = modelState.CosTable[g->elevation];
  return {v.axisPixels[AXIS_X] * cosA * sinE, v.axisPixels[AXIS_Y] * sinA * sinE, v.axisPixels[AXIS_Z] * cosE};
}
}  // namespace

double viewDepth(double x, double y, double z) {
  DepthCoefficients d = depthCoefficients();
  return x * d.x + y * d.y + z * d.z;
}

void buildHiddenLineBuffer(Graph *g, int surfaces, bool project) {
  const ViewState &v = viewLayerState.view;
  const DepthCoefficients d = depthCoefficients();
  // Each core takes half the rows of every surface's nodes.
  onTwoCores([&](int half) {
    for (int slot = 0; slot < g->surfaceCount; slot++) {
      const Surface *s = g->surfaces[slot];
      MeshBuffer *m = meshBuffer(slot);
      const int rows = lastMeshNode(s->dataPoints) + 1, lastJ = lastMeshNode(s->yDataPoints);
      for (int i = half == 0 ? 0 : rows / 2; i < (half == 0 ? rows / 2 : rows); i++)
        for (int j = 0; j <= lastJ; j++) {
          float X = m->x[i][j], Y = m->y[i][j], Z = m->z[i][j];
          double sx, sy;
          if (project)
            projectNode(m, i, j, &sx, &sy);
          else
            projectWorld(X, Y, Z, &sx, &sy);
          bool gap = m->sx[i][j] == MESH_GAP;
          viewLayerState.nodeX[slot][i][j] = gap ? NAN : static_cast<float>(sx);
          viewLayerState.nodeY[slot][i][j] = gap ? NAN : static_cast<float>(sy);
          viewLayerState.nodeDepth[slot][i][j] = gap ? NAN : static_cast<float>(X * d.x + Y * d.y + Z * d.z);
        }
    }
  });
  HiddenLines::Grid grids[MESH_BUFFER_COUNT];
  int gridCount = 0;
  for (int slot = 0; slot < g->surfaceCount; slot++) {
    const Surface *s = g->surfaces[slot];
    if (surfaces && isTwoParameterType(s->type))
      grids[gridCount++] = {&viewLayerState.nodeX[slot][0][0],     &viewLayerState.nodeY[slot][0][0],
                            &viewLayerState.nodeDepth[slot][0][0], MESH_NODES,
                            lastMeshNode(s->dataPoints) + 1,       lastMeshNode(s->yDataPoints) + 1};
  }
  viewLayerState.hiddenBuffer.beginWithGrids(v.maxX + 1, v.maxY + 1, grids, gridCount);
}

const float *meshNodeDepths(int slot) { return &viewLayerState.nodeDepth[slot][0][0]; }

// A segment seen whole is drawn as the ordinary line, which has the same
// pixels; one seen in part pixel by pixel.
void hiddenSegment(int x1, int y1, float d1, int x2, int y2, float d2) {
  orderAsTheKitsLine(x1, y1, d1, x2, y2, d2);
  const HiddenLines &hidden = viewLayerState.hiddenBuffer;
  switch (hidden.sightOf(x1, y1, d1, x2, y2, d2)) {
    case HiddenLines::Sight::None: break;
    case HiddenLines::Sight::Whole: viewLayerState.wireFrameKit.line(x1, y1, x2, y2); break;
    case HiddenLines::Sight::Part:
      hidden.forEachVisiblePixel(x1, y1, d1, x2, y2, d2, [](int x, int y) { viewLayerState.wireFrameKit.plot(x, y); });
      break;
  }
}

HiddenRows hiddenRows(int half, const PagePixels &page) {
  const HiddenLines &hidden = viewLayerState.hiddenBuffer;
  const int lastRow = std::min(page.height, hidden.height()) - 1;
  const int split = std::clamp(hidden.splitRow() + viewLayerState.drawSplitShift, 0, lastRow + 1);
  return half == 0 ? HiddenRows{0, split - 1} : HiddenRows{split, lastRow};
}

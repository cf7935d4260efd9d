// mesh_evaluate.cpp - samples the surfaces of the current graph on their
// grids into the six mesh buffers, one grid row at a time, and derives the
// graph's radius and height range from what was found.
#include <cfloat>
#include <cmath>
#include <limits>

#include "expr/compiled_expr.h"
#include "platform/console/console.h"
#include "platform/memory/memory.h"
#include "model/records.h"
#include "view/mesh.h"
#include "tui/tui.h"
#include "view/mesh.h"
#include "view/view_state.h"
#include "view/wire_frame.h"

static_assert(sizeof(MeshBuffer) <= MESH_BUFFER_BYTES, "a mesh buffer must fit the block start-up allocates");

int allocateMeshBuffers() {
  for (void *&buffer : viewLayerState.meshBuffers) {
    buffer = allocBlock(MESH_BUFFER_BYTES);
    if (!buffer) return 0;
  }
  return 1;
}

MeshBuffer *meshBuffer(int slot) { return static_cast<MeshBuffer *>(viewLayerState.meshBuffers[slot]); }

int lastMeshNode(int points) {
  if (points < 0) return 0;
  return points < MESH_NODES - 1 ? points : MESH_NODES - 1;
}

namespace {

constexpr float START_Z_MIN = 10000.0f;   // zMin before the first node
constexpr float START_Z_MAX = -10000.0f;  // zMax before the first node
constexpr float NO_VALUE = std::numeric_limits<float>::quiet_NaN();

// 1 when the value converts to a finite float.
inline int fitsFloat(double value) { return std::fabs(value) <= FLT_MAX; }

// Stores node [i][j] of m from its component values and the surface's
// centre, and takes it into the surface's radius and height range. A node
// that is not finite in single precision, or whose distance from the origin
// is not, is stored as NaN and counts nowhere.
inline void storeNode(Surface *s, MeshBuffer *m, int i, int j, double f, double g, double h) {
  double X = f + s->centre[0], Y = g + s->centre[1], Z = h + s->centre[2];
  if (fitsFloat(X) && fitsFloat(Y) && fitsFloat(Z)) {
    float x = static_cast<float>(X), y = static_cast<float>(Y), z = static_cast<float>(Z);
    double r =
        std::fabs(std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y + static_cast<double>(z) * z));
    if (r <= FLT_MAX) {
      m->x[i][j] = x;
      m->y[i][j] = y;
      m->z[i][j] = z;
      float radius = static_cast<float>(r);
      if (s->maxRadius < radius) s->maxRadius = radius;
      if (z > s->zMax) s->zMax = z;
      if (z < s->zMin) s->zMin = z;
      return;
    }
  }
  m->x[i][j] = NO_VALUE;
  m->y[i][j] = NO_VALUE;
  m->z[i][j] = NO_VALUE;
}

}  // namespace

// Each row evaluates the three components over all its nodes through the
// row entry, which gives exactly what evaluate gives node by node. Both
// parameters advance by repeated addition in double precision from their
// lower bounds; every row has the same y values.
void evaluateSurface(Surface *s, int slot) {
  MeshBuffer *m = meshBuffer(slot);
  int lastI = lastMeshNode(s->dataPoints), lastJ = lastMeshNode(s->yDataPoints), count = lastJ + 1;
  double xs[MESH_NODES], ys[MESH_NODES], f[MESH_NODES], g[MESH_NODES], h[MESH_NODES];

  double u = evaluate(s->xMinExpr.entries, s->xMinExpr.count, 0.0, 0.0);
  double v = evaluate(s->yMinExpr.entries, s->yMinExpr.count, 0.0, 0.0);
  for (int j = 0; j < count; j++) {
    ys[j] = v;
    v = v + s->yStep;
  }
  s->maxRadius = 0.0f;
  s->zMin = START_Z_MIN;
  s->zMax = START_Z_MAX;
  for (int i = 0; i <= lastI; i++) {
    for (int j = 0; j < count; j++) xs[j] = u;
    evaluateRow(s->fExpr.entries, s->fExpr.count, xs, ys, count, f);
    evaluateRow(s->gExpr.entries, s->gExpr.count, xs, ys, count, g);
    evaluateRow(s->hExpr.entries, s->hExpr.count, xs, ys, count, h);
    for (int j = 0; j < count; j++) storeNode(s, m, i, j, f[j], g[j], h[j]);
    u = u + s->xStep;
  }
  s->meshValid = 1;
}

namespace {
// The bottom row as a one-row window, cleared in attribute.
void clearBottomRow(int attribute) {
  setWindow(1, SCREEN_ROWS, SCREEN_COLS, SCREEN_ROWS);
  setAttribute(attribute);
  clearWindow();
}
}  // namespace

void prepareGraph() {
  clearBottomRow(0xF0);
  consolePrint("Please wait..  Performing Calculations");
  hideCursor(0x77);

  Graph *graph = currentGraphRecord();
  ViewState &v = viewLayerState.view;
  graph->radius = 1.0f;
  v.zHigh = -100000.0f;
  v.zLow = 100000.0f;
  for (int k = 0; k < graph->surfaceCount; k++) {
    Surface *s = graph->surfaces[k];
    if (s->meshValid == 0) evaluateSurface(s, k);
    if (s->maxRadius > graph->radius) graph->radius = s->maxRadius;
    if (s->zMax > v.zHigh) v.zHigh = s->zMax;
    if (s->zMin < v.zLow) v.zLow = s->zMin;
  }
  v.colourFactor = v.zHigh - v.zLow > 0.05 ? static_cast<float>((HEIGHT_COLOUR_COUNT - 1) / (v.zHigh - v.zLow)) : 1.0f;

  clearWindow();
}

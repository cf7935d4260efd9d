// fit_box.cpp - the extents of the current graph's meshes along the axes and
// the axis factors and picture scale that make them a cube.
#include "view/fit_box.h"

#include <algorithm>
#include <cmath>

#include "model/records.h"
#include "view/mesh.h"
#include "view/view_state.h"

namespace {

constexpr double FLAT = 1e-6;              // an extent below this part of the largest counts as none
constexpr double KEY_STEPS_PER_UNIT = 10;  // the axis keys step by tenths
constexpr long KEY_STEPS = 9;              // from 1.0 down to 0.1

// Calls node(x, y, z) for every finite node of the current graph's meshes.
template <class Node>
void forEachNode(Node &&node) {
  Graph *g = currentGraphRecord();
  if (!g) return;
  forEachMeshNode(g, [&](int slot, int i, int j) {
    const MeshBuffer *m = meshBuffer(slot);
    double p[3] = {m->x[i][j], m->y[i][j], m->z[i][j]};
    if (std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2])) node(p);
  });
}

}  // namespace

int cubeAxisFactors(double factor[3]) {
  double low[3] = {HUGE_VAL, HUGE_VAL, HUGE_VAL}, high[3] = {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
  bool any = false;
  forEachNode([&](const double *p) {
    any = true;
    for (int k = AXIS_X; k <= AXIS_Z; k++) low[k] = std::min(low[k], p[k]), high[k] = std::max(high[k], p[k]);
  });
  if (!any) return 0;
  double extent[3], largest = 0;
  for (int k = AXIS_X; k <= AXIS_Z; k++) largest = std::max(largest, extent[k] = high[k] - low[k]);
  double smallest = largest;  // the smallest extent that is not flat
  for (double e : extent)
    if (e > FLAT * largest) smallest = std::min(smallest, e);
  for (int k = AXIS_X; k <= AXIS_Z; k++) factor[k] = extent[k] > FLAT * largest ? smallest / extent[k] : 1.0;
  return 1;
}

// The factor is reached by the x, y and z keys' own steps down from 1.0, so
// that it is exactly a factor those keys give and they go on from it alike.
int fitAxisFactorsToCube() {
  double factor[3];
  if (!cubeAxisFactors(factor)) return 0;
  ViewState &v = viewLayerState.view;
  int16_t decrease = v.decrease;
  v.decrease = 1;
  for (int k = AXIS_X; k <= AXIS_Z; k++) {
    long steps = std::clamp(std::lround((1 - factor[k]) * KEY_STEPS_PER_UNIT), 0L, KEY_STEPS);
    v.axisFactor[k] = 1.0f;
    v.axisPixels[k] = v.unitScale;
    for (long s = 0; s < steps; s++) stepAxisFactor(k);
  }
  v.decrease = decrease;
  v.reproject = 1;
  return 1;
}

void fitViewToCube() {
  double factor[3];
  Graph *g = currentGraphRecord();
  if (g && cubeAxisFactors(factor)) {
    double reach = 0;
    forEachNode([&](const double *p) {
      reach = std::max(reach, std::hypot(p[0] * factor[0], p[1] * factor[1], p[2] * factor[2]));
    });
    for (int k = AXIS_X; k <= AXIS_Z; k++) viewLayerState.view.axisFactor[k] = static_cast<float>(factor[k]);
    if (reach > 0) g->radius = static_cast<float>(reach);
  }
  computeView();
}

double axisReach(int axis, bool fitted) {
  double radius = currentGraphRecord()->radius;
  return fitted ? radius / viewLayerState.view.axisFactor[axis] : radius;
}

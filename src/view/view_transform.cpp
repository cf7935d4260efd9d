// view_transform.cpp - the view transform: a parallel projection turned by
// the graph's azimuth and elevation in whole degrees, scaled per axis, with
// the horizontal axis stretched and mirrored; and the keys' steps on it.
#include "model/model_state.h"
#include "model/records.h"
#include "model/settings.h"
#include "model/trig_tables.h"
#include "model/view_angles.h"
#include "view/view_state.h"

void resetViewState() { viewLayerState.view = ViewState{}; }

namespace {
// The five coefficients from the four table values of the current angles.
void setCoefficients(double sinA, double cosA, double sinE, double cosE) {
  ViewState &v = viewLayerState.view;
  v.hX = sinA * v.axisPixels[AXIS_X] * v.aspect;
  v.hY = cosA * v.axisPixels[AXIS_Y] * v.aspect;
  v.vX = cosA * v.axisPixels[AXIS_X] * cosE;
  v.vY = sinA * v.axisPixels[AXIS_Y] * cosE;
  v.vZ = sinE * v.axisPixels[AXIS_Z];
}
}  // namespace

void computeView() {
  ViewState &v = viewLayerState.view;
  v.aspect = static_cast<double>(v.maxX) / static_cast<double>(v.maxY) * 0.71;
  v.centreX = static_cast<int16_t>(v.maxX / 2);
  v.centreY = static_cast<int16_t>(v.maxY / 2);
  Graph *g = currentGraphRecord();
  if (!g) return;
  v.unitScale = static_cast<double>(v.maxY / 2) / g->radius;
  for (int k = AXIS_X; k <= AXIS_Z; k++) v.axisPixels[k] = v.axisFactor[k] * v.unitScale;
  setCoefficients(modelState.SinTable[g->azimuth], modelState.CosTable[g->azimuth], modelState.SinTable[g->elevation],
                  modelState.CosTable[g->elevation]);
}

void viewOnSurface(int maxX, int maxY) {
  viewLayerState.view.maxX = static_cast<int16_t>(maxX);
  viewLayerState.view.maxY = static_cast<int16_t>(maxY);
  computeView();
}

void computeCoefficients() {
  Graph *g = currentGraphRecord();
  if (!g) return;
  setCoefficients(
      static_cast<float>(modelState.SinTable[g->azimuth]), static_cast<float>(modelState.CosTable[g->azimuth]),
      static_cast<float>(modelState.SinTable[g->elevation]), static_cast<float>(modelState.CosTable[g->elevation]));
}

void turnView(int angle, int direction) {
  Graph *g = currentGraphRecord();
  if (!g) return;
  int16_t &value = angle == TURN_AZIMUTH ? g->azimuth : g->elevation;
  int turned = direction == TURN_SUBTRACT ? value - modelState.settings.angleStep
                                          : (value + modelState.settings.angleStep) % 360;
  if (turned < 0) turned += 360;
  value = static_cast<int16_t>(turned);
}

// The factor is compared with the double constants and stored back in single
// precision, so nine shrinking steps from 1.0 end just below 0.1 and stop.
int stepAxisFactor(int axis) {
  ViewState &v = viewLayerState.view;
  if (v.decrease == 0) {
    if (!(v.axisFactor[axis] < 1.0)) return 0;
    v.axisPixels[axis] += 0.1 * v.unitScale;
    v.axisFactor[axis] = static_cast<float>(v.axisFactor[axis] + 0.1);
  } else {
    if (!(v.axisFactor[axis] > 0.1)) return 0;
    v.axisPixels[axis] -= 0.1 * v.unitScale;
    v.axisFactor[axis] = static_cast<float>(v.axisFactor[axis] - 0.1);
  }
  v.reproject = 1;
  return 1;
}

void restoreDefaultView() {
  if (modelState.graphTable.currentGraph < 0) return;
  setDefaultAngles(modelState.graphTable.currentGraph);
  for (float &factor : viewLayerState.view.axisFactor) factor = 1.0f;
  computeView();
}

void projectPoint(double x, double y, double z, int *screenX, int *screenY) {
  double sx, sy;
  projectWorld(x, y, z, &sx, &sy);
  *screenX = static_cast<int>(sx);
  *screenY = static_cast<int>(sy);
}

// view_state.h - the graph view: the one ViewState record (device size,
// centre, scales, projection coefficients, height colours and graphing-mode
// toggles), the view layer's one state record that holds it, the
// operations that turn and scale the view, and the projection of a world
// point that the screen, the axes and the printer all use.
#pragma once
#include <cstdint>

#include "model/graph_views.h"
#include "view/hidden_lines.h"
#include "view/mesh.h"
#include "view/wire_frame.h"

// Axes, as indices of axisPixels and axisFactor.
constexpr int AXIS_X = 0;
constexpr int AXIS_Y = 1;
constexpr int AXIS_Z = 2;

// The angles turnView moves, and its directions.
constexpr int TURN_AZIMUTH = 0;
constexpr int TURN_ELEVATION = 1;
constexpr int TURN_SUBTRACT = -1;
constexpr int TURN_ADD = 1;

constexpr int TEXT_SCREEN_BYTES = 4000;  // 80 x 25 cells of two bytes

struct ViewState {
  int16_t maxX;                              // largest x of the drawing surface (screen or printer raster)
  int16_t maxY;                              // largest y of the drawing surface
  int16_t centreX;                           // maxX / 2
  int16_t centreY;                           // maxY / 2
  double aspect;                             // horizontal stretch: maxX / maxY * 0.71
  double unitScale;                          // pixels per world unit before the axis factors
  double axisPixels[3];                      // pixels per world unit along x, y, z
  float axisFactor[3] = {1.0f, 1.0f, 1.0f};  // the user's axis scaling, 0.1..1.0
  double hX, hY;                             // horizontal coefficients of X and Y
  double vX, vY, vZ;                         // vertical coefficients of X, Y and Z
  float zLow, zHigh;                         // lowest and highest height over the graph's surfaces (meshes)
  float colourFactor;                        // colour-ramp steps per unit of height (meshes)
  int16_t useColour;                         // surfaces drawn in height colours (graphing mode)
  int16_t showAxes = 1;                      // toggle: axes drawn
  int16_t showLabels;                        // toggle: axis tips circled and lettered
  int16_t showGraph = 1;                     // toggle: surfaces drawn
  int16_t continuous;                        // toggle: continuous motion
  int16_t decrease = 1;                      // 1: the x/y/z keys shrink an axis; 0: they grow it
  int16_t axesForced;                        // hiding the graph switched the axes on
  int16_t labelsForced;                      // hiding the graph switched the labels on
  int16_t doubleBuffer;                      // draw on a hidden page and flip
  int16_t drawPage;                          // page being drawn under doubleBuffer, 0 or 1
  int16_t reproject = 1;                     // mesh screen coordinates must be recomputed
  int16_t hiddenLines;                       // toggle: hidden-line removal (kept per graph in graph.view)
  int16_t showInfo;                          // toggle: the information box in a corner of the picture
  uint8_t *textScreenCopy;                   // the text screen while graphing mode runs (graphing mode owns it)
  bool operator==(const ViewState &) const = default;
};

// The view layer's one state record (view_layer_state.cpp).
struct ViewLayerState {
  ViewState view;  // the one view; written by the transform and graphing mode
  // The graphics driver and mode the program uses for the whole run
  // (display_mode.cpp).
  int16_t graphDriver = 0;                           // detected graphics driver
  int16_t graphMode = 0;                             // graphics mode used for the whole run
  int16_t twoPages = 0;                              // the mode has two display pages
  WireFrameKit wireFrameKit = graphicsWireFrameKit;  // what the wire frame draws with; tests put recorders here
  void *meshBuffers[MESH_BUFFER_COUNT] = {};         // allocated at start-up, one per surface slot (pool blocks)
  // Hidden-line removal (hidden_frame.cpp): the occluders of the frame being
  // drawn, and each node's screen position before truncation and its depth.
  HiddenLines hiddenBuffer;
  float nodeX[MESH_BUFFER_COUNT][MESH_NODES][MESH_NODES] = {};
  float nodeY[MESH_BUFFER_COUNT][MESH_NODES][MESH_NODES] = {};
  float nodeDepth[MESH_BUFFER_COUNT][MESH_NODES][MESH_NODES] = {};
  int drawSplitShift = 0;      // rows from the raster's split to where the two cores split the drawing
  GraphView viewOnEntry = {};  // the view applyKeptView left; compared with on leaving (kept_view.cpp)
  bool operator==(const ViewLayerState &) const = default;
};

extern ViewLayerState viewLayerState;

// Restores viewLayerState to its start value: the view of ViewState{}
// (sizes and coefficients zero, axis factors 1.0, axes and graph shown,
// shrinking, reproject set, hidden lines and the information box off), no
// driver or mode, the graphics kit's own operations, no mesh buffers, an
// empty hidden-line buffer.
void resetViewLayerState();
// Restores only the view to the start value of ViewState{}.
void resetViewState();

// Recomputes aspect, centre, unit scale, axis pixels (from the axis factors)
// and the five coefficients from maxX, maxY and the current graph's radius
// and angles. Without a current graph only aspect and centre are set.
void computeView();
// Puts the view on a drawing surface whose largest coordinates are maxX and
// maxY (the screen's, or a printer raster's) and recomputes it (computeView).
void viewOnSurface(int maxX, int maxY);
// Recomputes the five coefficients from the current graph's angles and the
// axis pixels as they stand, with the table values in single precision.
void computeCoefficients();
// Turns the current graph's azimuth or elevation (TURN_AZIMUTH,
// TURN_ELEVATION) by the angle step in a direction (TURN_ADD,
// TURN_SUBTRACT), staying within 0..359.
void turnView(int angle, int direction);
// Grows or shrinks axis k (AXIS_X..AXIS_Z) by a tenth, as decrease says.
// Returns 1 when the factor changed, 0 when it was at its limit.
int stepAxisFactor(int axis);
// The 'r' key of graphing mode: default angles, axis factors 1.0, computeView.
void restoreDefaultView();

// The position of world point (x, y, z) on the drawing surface under the
// coefficients, the horizontal axis mirrored (the origin lands at maxX -
// centreX, centreY), at full precision: callers truncate to pixels where
// they need them.
inline void projectWorld(double x, double y, double z, double *screenX, double *screenY) {
  const ViewState &v = viewLayerState.view;
  *screenX = v.maxX - (x * v.hX + v.centreX - y * v.hY);
  *screenY = x * v.vX + v.centreY + y * v.vY - z * v.vZ;
}
// The on-screen position of world point (x, y, z) under the coefficients,
// each coordinate truncated toward zero.
void projectPoint(double x, double y, double z, int *screenX, int *screenY);

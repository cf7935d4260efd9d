// view_state.h - the graph view: the one ViewState record (device size,
// centre, scales, projection coefficients, height colours and graphing-mode
// toggles) and the operations that turn and scale the view. Chief header of
// the view subsystem.
#pragma once
#include <cstdint>

// Axes, as indices of axisPixels and axisFactor.
constexpr int AXIS_X = 0;
constexpr int AXIS_Y = 1;
constexpr int AXIS_Z = 2;

// The angles turnView moves, and its directions.
constexpr int TURN_AZIMUTH = 0;
constexpr int TURN_ELEVATION = 1;
constexpr int TURN_SUBTRACT = -1;
constexpr int TURN_ADD = 1;

// Angles a graph opens with: flat graphs face on, others from above.
constexpr int16_t FLAT_ELEVATION = 0;
constexpr int16_t FLAT_AZIMUTH = 270;
constexpr int16_t SOLID_ELEVATION = 45;
constexpr int16_t SOLID_AZIMUTH = 45;

constexpr int TEXT_SCREEN_BYTES = 4000;  // 80 x 25 cells of two bytes

struct ViewState {
  int16_t maxX;              // largest x of the drawing surface (screen or printer raster)
  int16_t maxY;              // largest y of the drawing surface
  int16_t centreX;           // maxX / 2
  int16_t centreY;           // maxY / 2
  double aspect;             // horizontal stretch: maxX / maxY * 0.71
  double unitScale;          // pixels per world unit before the axis factors
  double axisPixels[3];      // pixels per world unit along x, y, z
  float axisFactor[3];       // the user's axis scaling, 0.1..1.0
  double hX, hY;             // horizontal coefficients of X and Y
  double vX, vY, vZ;         // vertical coefficients of X, Y and Z
  float zLow, zHigh;         // lowest and highest height over the graph's surfaces (meshes)
  float colourFactor;        // colour-ramp steps per unit of height (meshes)
  int16_t useColour;         // surfaces drawn in height colours (graphing mode)
  int16_t showAxes;          // toggle: axes drawn
  int16_t showLabels;        // toggle: axis tips circled and lettered
  int16_t showGraph;         // toggle: surfaces drawn
  int16_t continuous;        // toggle: continuous motion
  int16_t decrease;          // 1: the x/y/z keys shrink an axis; 0: they grow it
  int16_t axesForced;        // hiding the graph switched the axes on
  int16_t labelsForced;      // hiding the graph switched the labels on
  int16_t doubleBuffer;      // draw on a hidden page and flip
  int16_t drawPage;          // page being drawn under doubleBuffer, 0 or 1
  int16_t reproject;         // mesh screen coordinates must be recomputed
  uint8_t *textScreenCopy;   // the text screen while graphing mode runs (graphing mode owns it)
};

extern ViewState viewState;  // the one view; written by the transform and graphing mode

// Restores viewState to its start value: sizes and coefficients zero, axis
// factors 1.0, axes and graph shown, shrinking, reproject set.
void resetViewState();

// Recomputes aspect, centre, unit scale, axis pixels (from the axis factors)
// and the five coefficients from maxX, maxY and the current graph's radius
// and angles. Without a current graph only aspect and centre are set.
void computeView();
// Recomputes the five coefficients from the current graph's angles and the
// axis pixels as they stand, with the table values in single precision.
void computeCoefficients();
// Gives graph `graph` its default angles: 45 and 45 when any surface is
// three-dimensional, else 0 and 270.
void setDefaultAngles(int graph);
// Turns the current graph's azimuth or elevation (TURN_AZIMUTH,
// TURN_ELEVATION) by the angle step in a direction (TURN_ADD,
// TURN_SUBTRACT), staying within 0..359.
void turnView(int angle, int direction);
// Grows or shrinks axis k (AXIS_X..AXIS_Z) by a tenth, as decrease says.
// Returns 1 when the factor changed, 0 when it was at its limit.
int stepAxisFactor(int axis);
// The 'r' key of graphing mode: default angles, axis factors 1.0, computeView.
void restoreDefaultView();

// The on-screen position of world point (x, y, z) under the coefficients,
// each coordinate truncated toward zero.
void projectPoint(double x, double y, double z, int *screenX, int *screenY);

// ---------------------------------------------------------------------------
// Meshes, the wire frame and graphing mode (mesh_*.cpp, draw_*.cpp,
// graphing_mode.cpp, help_screen.cpp).

struct Graph;
struct Surface;

constexpr int MESH_NODES = 41;           // nodes along each side of a mesh buffer
constexpr int16_t MESH_GAP = INT16_MIN;  // sx of a node kept out of the picture

// The grid of one surface slot as separate planes. Node [i][j] is the node
// at the i-th x value and the j-th y value. A node whose coordinates are not
// finite floats has NaN in its X, Y and Z and MESH_GAP in its sx; so has a
// node whose screen position would not fit an int16. No line is drawn to or
// from such a node.
struct MeshBuffer {
  float x[MESH_NODES][MESH_NODES];      // world X, centre added
  float y[MESH_NODES][MESH_NODES];      // world Y
  float z[MESH_NODES][MESH_NODES];      // world Z
  int16_t sx[MESH_NODES][MESH_NODES];   // screen x under the view (projectSurface)
  int16_t sy[MESH_NODES][MESH_NODES];   // screen y
};

// The mesh buffer of surface slot k of the current graph (one of the six
// blocks start-up allocates).
MeshBuffer *meshBuffer(int slot);
// The last node index along x (from dataPoints) or y (from yDataPoints),
// kept within the buffer.
int lastMeshNode(int points);

// Height colours, lowest heights first.
constexpr int HEIGHT_COLOUR_COUNT = 13;
extern const int heightColours[HEIGHT_COLOUR_COUNT];

// On entry to graphing mode: the "Please wait" row, evaluation of every
// surface whose mesh is not valid, the graph's radius and the colour ramp.
void prepareGraph();
// Samples surface s on its grid into mesh buffer `slot`; sets maxRadius,
// zMin, zMax and meshValid.
void evaluateSurface(Surface *s, int slot);
// Screen positions of the nodes of slot `slot` of graph g under the current
// coefficients.
void projectSurface(Graph *g, int slot);

// The graphics kit's drawing operations as the wire frame calls them; tests
// put recorders here. resetWireFrameKit puts the kit's own back.
struct WireFrameKit {
  void (*moveTo)(int x, int y);
  void (*lineTo)(int x, int y);
  void (*setColour)(int colour);
  void (*line)(int x1, int y1, int x2, int y2);
  void (*circle)(int x, int y, int radius);
  void (*text)(int x, int y, const char *text);
};
extern WireFrameKit wireFrameKit;  // written by resetWireFrameKit and tests
void resetWireFrameKit();

// The colour of a segment whose higher end is at height h.
int heightColour(float h);
// One picture of the current graph on the active page: axes, then surfaces.
void drawFrame();
// The three half-axes from the origin, with circled tips and letters when
// showLabels is set.
void drawAxes();
// The rows, then the columns, of slot `slot` of graph g.
void drawSurface(Graph *g, int slot);
// A line between two points given before the horizontal mirror.
void mirroredLine(int x1, int y1, int x2, int y2);

// What a graphing-mode key asks for.
constexpr int GRAPHING_EXIT = 0;    // Esc: leave graphing mode
constexpr int GRAPHING_REDRAW = 1;  // draw the picture again
constexpr int GRAPHING_KEEP = 2;    // leave the picture as it is and read the next key

// The Surface menu's Graph command: the interactive picture of the current graph.
void graphingMode();
// Entry: the toggles, the saved text screen, evaluation, the graphics mode.
// Returns 1, or 0 when refused (no current graph, no memory; a message box
// has said so and nothing else has changed).
int enterGraphingMode();
// One pass of the frame loop: draws and shows a frame, then takes keys until
// one asks for a redraw (returns 1) or is Esc (returns 0).
int graphingPass();
// The next key: in continuous motion with no key waiting, the last key
// again; otherwise one read. Letters come upper-cased.
int nextGraphingKey();
// Carries out one upper-cased key; returns GRAPHING_EXIT, _REDRAW or _KEEP.
int graphingCommand(int key);
// Exit: back to text mode with the saved text screen.
void leaveGraphingMode();
// The help screen over the saved text screen, with the toggles' states;
// returns after a key with the graphics mode on again.
void showGraphHelp(const uint8_t *textScreenCopy, int showAxes, int continuous, int showGraph, int showLabels,
                   int decrease);

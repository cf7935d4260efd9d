// graph_records.h - the types of the graph records: the GraphTable, a Graph
// per graph and a Surface per surface (records.h has what works on them).
#pragma once
#include <cstdint>

#include "expr/compiled_expr.h"

constexpr int MAX_GRAPHS = 100;        // capacity of GraphTable
constexpr int MAX_SURFACE_SLOTS = 10;  // slots in a Graph's arrays
constexpr int MAX_SURFACES = 6;        // surfaces a graph may hold (one per mesh buffer)
constexpr int MAX_NAME_LENGTH = 20;    // longest graph or surface name the editor takes

struct Surface {
  char *fText, *gText, *hText;                          // normalised texts of the X, Y and Z components
  int8_t dataPoints;                                    // grid intervals along x, 1..40
  int8_t yDataPoints;                                   // intervals along y: dataPoints, or 0 for one-parameter types
  int8_t meshValid;                                     // the slot's mesh buffer holds this surface's points
  char type;                                            // EquationType code '1'..'6'
  CompiledExpr fExpr, gExpr, hExpr;                     // compiled components
  char *xMinText, *xMaxText, *yMinText, *yMaxText;      // normalised range texts
  CompiledExpr xMinExpr, xMaxExpr, yMinExpr, yMaxExpr;  // compiled range bounds
  float maxRadius;                                      // largest distance of a mesh point from the origin
  float zMin, zMax;                                     // lowest and highest Z of the mesh
  float xStep, yStep;                                   // grid spacing along x and y
  int16_t xSkip, ySkip;                                 // draw every xSkip-th row and ySkip-th column
  float centre[3];                                      // offset added to every evaluated point
};

struct Graph {
  float radius;                           // sphere the picture must fit; set on entering graphing mode
  int16_t elevation;                      // view tilt, whole degrees 0..359
  int16_t azimuth;                        // view turn about Z, whole degrees 0..359
  int8_t surfaceCount;                    // surfaces in use, 0..6
  char *surfaceNames[MAX_SURFACE_SLOTS];  // name of the surface in the same slot
  Surface *surfaces[MAX_SURFACE_SLOTS];   // the surfaces in slot order
};

struct GraphTable {
  Graph *graphs[MAX_GRAPHS];     // slot k holds graph k for k < graphCount
  char *graphNames[MAX_GRAPHS];  // name of graph k
  int8_t graphCount;             // number of graphs, 0..100
  int16_t currentGraph = -1;     // slot of the current graph, -1 for none
  int16_t currentSurface = -1;   // current surface within it, -1 for none
  int16_t modified;              // changed since graph.dat was last written
  bool operator==(const GraphTable &) const = default;
};

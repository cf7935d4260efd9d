// mesh.h - the mesh buffers: one grid of evaluated points per surface slot of
// the current graph, their evaluation on entry to graphing mode and their
// projection onto the screen or the printer's raster.
#pragma once
#include <cstdint>

#include "model/records.h"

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
  float x[MESH_NODES][MESH_NODES];     // world X, centre added
  float y[MESH_NODES][MESH_NODES];     // world Y
  float z[MESH_NODES][MESH_NODES];     // world Z
  int16_t sx[MESH_NODES][MESH_NODES];  // screen x under the view (projectSurface)
  int16_t sy[MESH_NODES][MESH_NODES];  // screen y
};

constexpr int MESH_BUFFER_COUNT = 6;      // one per surface a graph may hold
constexpr int MESH_BUFFER_BYTES = 33620;  // the block start-up allocates for each

// Allocates the six mesh buffers from the memory pool (start-up and a
// render). Returns 1, or 0 when one does not fit.
int allocateMeshBuffers();

// The mesh buffer of surface slot k of the current graph (one of the six
// blocks start-up allocates).
MeshBuffer *meshBuffer(int slot);
// The last node index along x (from dataPoints) or y (from yDataPoints),
// kept within the buffer.
int lastMeshNode(int points);

// Calls line(i, j, di, dj, count) for each line the wire frame of surface s
// draws: every xSkip-th row, then every ySkip-th column, the last row and
// column always; each runs count nodes from node [i][j], stepping [di][dj].
template <class Line>
void forEachGridLine(const Surface *s, Line &&line);

// On entry to graphing mode: the "Please wait" row, evaluation of every
// surface whose mesh is not valid, the graph's radius and the colour ramp.
void prepareGraph();
// Samples surface s on its grid into mesh buffer `slot`; sets maxRadius,
// zMin, zMax and meshValid.
void evaluateSurface(Surface *s, int slot);
// Screen positions of the nodes of slot `slot` of graph g under the current
// coefficients.
void projectSurface(Graph *g, int slot);
// The same for node (i, j) of a mesh, its screen position before
// truncation also given in sx and sy.
void projectNode(MeshBuffer *m, int i, int j, double *sx, double *sy);

// Calls node(slot, i, j) for every node of every surface of graph g that
// its grid uses.
template <class Node>
void forEachMeshNode(const Graph *g, Node &&node);

template <class Line>
void forEachGridLine(const Surface *s, Line &&line) {
  int lastI = lastMeshNode(s->dataPoints), lastJ = lastMeshNode(s->yDataPoints);
  int xSkip = s->xSkip >= 1 ? s->xSkip : 1, ySkip = s->ySkip >= 1 ? s->ySkip : 1;
  for (int i = 0;; i = i + xSkip > lastI ? lastI : i + xSkip) {
    line(i, 0, 0, 1, lastJ + 1);
    if (i == lastI) break;
  }
  for (int j = 0;; j = j + ySkip > lastJ ? lastJ : j + ySkip) {
    line(0, j, 1, 0, lastI + 1);
    if (j == lastJ) break;
  }
}

template <class Node>
void forEachMeshNode(const Graph *g, Node &&node) {
  for (int slot = 0; slot < g->surfaceCount; slot++) {
    int lastI = lastMeshNode(g->surfaces[slot]->dataPoints), lastJ = lastMeshNode(g->surfaces[slot]->yDataPoints);
    for (int i = 0; i <= lastI; i++)
      for (int j = 0; j <= lastJ; j++) node(slot, i, j);
  }
}

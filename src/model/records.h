// records.h - the records of every graph and surface in memory: the one
// GraphTable, a Graph per graph and a Surface per surface (their types are in
// graph_records.h). Every layer above the model reads and writes these
// records directly.
#pragma once
#include <cstdint>

#include "model/graph_records.h"

// The line shown when the records (or the meshes for them) do not fit in memory.
constexpr char OUT_OF_MEMORY_ERROR[] = "Out of memory error!\n";

// EquationType codes, stored in Surface::type and in graph.dat.
constexpr char ExplicitCurve = '1';      // y = f(x)
constexpr char ExplicitSurface = '2';    // z = f(x,y)
constexpr char SpaceCurve = '3';         // T[x] = (f, g, h)
constexpr char PlaneCurve = '4';         // T[x] = (f, g)
constexpr char PlaneMap = '5';           // T[x,y] = (f, g)
constexpr char ParametricSurface = '6';  // T[x,y] = (f, g, h)

// The texts of "Choose equation type:", the six stored types then the solids.
extern const char *const equationTypeNames[7];

// resetRecords, which empties the table and the views beside it, is in
// model/records_reset.h.

// The current graph and surface, or null when none is current.
Graph *currentGraphRecord();
Surface *currentSurfaceRecord();

// Releases graph k's surfaces, their names and texts, its name and its
// record; the slot is left for the caller to fill or close up.
void releaseGraph(int k);
// Releases the seven expression texts of s and then the record itself.
void releaseSurface(Surface *s);

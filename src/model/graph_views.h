// graph_views.h - the view each graph keeps between visits to graphing mode
// and between runs: its angles, axis factors and hidden-line setting, in a
// table beside the graph table (graph.dat does not hold them; graph.view
// does). Entry k belongs to graph k and moves with it.
#pragma once
#include <cstdint>

#include "model/records.h"

struct GraphView {
  int8_t kept;          // 1: the fields hold the graph's kept view; 0: it has none
  int16_t azimuth;      // whole degrees 0..359
  int16_t elevation;    // whole degrees 0..359
  float axisFactor[3];  // x, y, z axis factors, about 0.1..1.0
  int16_t hiddenLines;  // hidden-line removal on (1) or off (0)
};

struct GraphViews {
  GraphView views[MAX_GRAPHS];  // view k belongs to graphTable.graphs[k]
  int16_t moved;                // a graph was deleted since graph.view was last written: its positions are stale
};

extern GraphViews graphViews;  // written by loading graph.view, graphing mode and the graph commands

// No kept views, nothing moved (start-up, a fresh graph table, test fixtures).
void resetGraphViews();
// Graph k was deleted: the views of the graphs after it move down with them.
void removeGraphView(int k, int count);
// Graph k is new: it has no kept view.
void clearGraphView(int k);
// 1 when any of the first count graphs has a kept view.
int anyKeptView(int count);
// 1 when two views hold the same angles, factors and hidden-line setting
// (kept is not compared).
int sameView(const GraphView &a, const GraphView &b);

// graph_view_records.h - the types of the kept views: a graph's view, the
// table of them beside the graph table and graph.dat's list as graph.view
// describes it (graph_views.h has what works on them).
#pragma once
#include <cstdint>
#include <string>

#include "model/graph_records.h"

struct GraphView {
  int8_t kept;          // 1: the fields hold the graph's kept view; 0: it has none
  int16_t azimuth;      // whole degrees 0..359
  int16_t elevation;    // whole degrees 0..359
  float axisFactor[3];  // x, y, z axis factors, about 0.1..1.0
  int16_t hiddenLines;  // hidden-line removal on (1) or off (0)
  bool operator==(const GraphView &) const = default;
};

struct GraphViews {
  GraphView views[MAX_GRAPHS];       // view k belongs to graphTable.graphs[k]
  int16_t filePosition[MAX_GRAPHS];  // graph k's place in graph.dat on disk from 1; 0: not in it
  bool operator==(const GraphViews &) const = default;
};

// graph.dat as it was last read or written: its graphs' names and the views
// graph.view gives them.
struct GraphFileViews {
  int count = 0;
  std::string names[MAX_GRAPHS];
  GraphView views[MAX_GRAPHS];
  bool operator==(const GraphFileViews &) const = default;
};

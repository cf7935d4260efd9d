// graph_views.h - the view each graph keeps between visits to graphing mode
// and between runs: its angles, axis factors and hidden-line setting, in a
// table beside the graph table (graph.dat does not hold them; graph.view
// does). Entry k belongs to graph k and moves with it. graph.view describes
// graph.dat as it is on disk, so beside the table is that file's list of
// graphs: until graph.dat is written again, a graph deleted or added in
// memory does not change the positions graph.view gives.
#pragma once
#include <cstdint>
#include <string>

#include "model/records.h"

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

// No kept views, no graphs on disk (start-up, a fresh graph table, test fixtures).
void resetGraphViews();
// Graph k was deleted: the views of the graphs after it move down with them.
void removeGraphView(int k, int count);
// Graph k is new: it has no kept view and no place in graph.dat.
void clearGraphView(int k);
// graph.dat now holds the graphs in memory, in table order (it was just read
// or written): the file's list becomes the table's names and views.
void graphFileMatchesTable();
// Puts the kept views of the graphs in memory into the file's list, at the
// positions those graphs have in graph.dat; graphs not in it are left out.
void keepViewsInGraphFile();
// 1 when two views hold the same angles, factors and hidden-line setting
// (kept is not compared).
int sameView(const GraphView &a, const GraphView &b);

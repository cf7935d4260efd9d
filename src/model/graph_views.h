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

#include "model/graph_view_records.h"
#include "model/records.h"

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

// graph_views.cpp - the table of kept views beside the graph table, and the
// list of graph.dat's graphs on disk that graph.view is written for.
#include "model/model_state.h"
#include "model/graph_views.h"

#include <cstring>

void resetGraphViews() {
  modelState.graphViews = GraphViews{};
  modelState.graphFileViews = GraphFileViews{};
}

void removeGraphView(int k, int count) {
  // count is the number of graphs before the deletion, so the last used entry is count - 1.
  if (k < 0 || k >= count || count > MAX_GRAPHS) return;
  // With k = 1 and count = 4, entries 2 and 3 move to 1 and 2, and entry 3 is cleared. The file
  // positions move unchanged: the graph now in slot 1 still has position 3 if it had it before,
  // because the file on disk has not changed.
  for (int i = k; i < count - 1; i++) {
    modelState.graphViews.views[i] = modelState.graphViews.views[i + 1];
    modelState.graphViews.filePosition[i] = modelState.graphViews.filePosition[i + 1];
  }
  modelState.graphViews.views[count - 1] = GraphView{};
  modelState.graphViews.filePosition[count - 1] = 0;
}

void clearGraphView(int k) {
  if (k < 0 || k >= MAX_GRAPHS) return;
  modelState.graphViews.views[k] = GraphView{};
  modelState.graphViews.filePosition[k] = 0;
}

void graphFileMatchesTable() {
  modelState.graphFileViews.count = modelState.graphTable.graphCount;
  // Runs over all the slots, not just those in use, so that names, views and positions left from a
  // longer table are wiped.
  for (int k = 0; k < MAX_GRAPHS; k++) {
    int inTable = k < modelState.graphTable.graphCount;
    modelState.graphFileViews.names[k] = inTable ? modelState.graphTable.graphNames[k] : "";
    modelState.graphFileViews.views[k] = inTable ? modelState.graphViews.views[k] : GraphView{};
    modelState.graphViews.filePosition[k] = static_cast<int16_t>(inTable ? k + 1 : 0);
  }
}

void keepViewsInGraphFile() {
  for (int k = 0; k < modelState.graphTable.graphCount && k < MAX_GRAPHS; k++) {
    int position = modelState.graphViews.filePosition[k];
    // Positions count from 1, with 0 for a graph not in the file, hence the - 1 below. A graph
    // without a kept view leaves the file's entry as it is.
    if (position >= 1 && position <= modelState.graphFileViews.count && modelState.graphViews.views[k].kept)
      modelState.graphFileViews.views[position - 1] = modelState.graphViews.views[k];
  }
}

// Factors are compared bit for bit as floats: what graph.view holds reads
// back exactly.
int sameView(const GraphView &a, const GraphView &b) {
  return a.azimuth == b.azimuth && a.elevation == b.elevation && a.axisFactor[0] == b.axisFactor[0] &&
         a.axisFactor[1] == b.axisFactor[1] && a.axisFactor[2] == b.axisFactor[2] && a.hiddenLines == b.hiddenLines;
}

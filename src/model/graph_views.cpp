// graph_views.cpp - the table of kept views beside the graph table, and the
// list of graph.dat's graphs on disk that graph.view is written for.
#include "model/graph_views.h"

#include <cstring>

GraphViews graphViews;
GraphFileViews graphFileViews;

void resetGraphViews() {
  std::memset(&graphViews, 0, sizeof graphViews);
  graphFileViews = GraphFileViews{};
}

void removeGraphView(int k, int count) {
  if (k < 0 || k >= count || count > MAX_GRAPHS) return;
  for (int i = k; i < count - 1; i++) {
    graphViews.views[i] = graphViews.views[i + 1];
    graphViews.filePosition[i] = graphViews.filePosition[i + 1];
  }
  graphViews.views[count - 1] = GraphView{};
  graphViews.filePosition[count - 1] = 0;
}

void clearGraphView(int k) {
  if (k < 0 || k >= MAX_GRAPHS) return;
  graphViews.views[k] = GraphView{};
  graphViews.filePosition[k] = 0;
}

void graphFileMatchesTable() {
  graphFileViews.count = graphTable.graphCount;
  for (int k = 0; k < MAX_GRAPHS; k++) {
    int inTable = k < graphTable.graphCount;
    graphFileViews.names[k] = inTable ? graphTable.graphNames[k] : "";
    graphFileViews.views[k] = inTable ? graphViews.views[k] : GraphView{};
    graphViews.filePosition[k] = static_cast<int16_t>(inTable ? k + 1 : 0);
  }
}

void keepViewsInGraphFile() {
  for (int k = 0; k < graphTable.graphCount && k < MAX_GRAPHS; k++) {
    int position = graphViews.filePosition[k];
    if (position >= 1 && position <= graphFileViews.count && graphViews.views[k].kept)
      graphFileViews.views[position - 1] = graphViews.views[k];
  }
}

// Factors are compared bit for bit as floats: what graph.view holds reads
// back exactly.
int sameView(const GraphView &a, const GraphView &b) {
  return a.azimuth == b.azimuth && a.elevation == b.elevation && a.axisFactor[0] == b.axisFactor[0] &&
         a.axisFactor[1] == b.axisFactor[1] && a.axisFactor[2] == b.axisFactor[2] && a.hiddenLines == b.hiddenLines;
}

// graph_views.cpp - the table of kept views beside the graph table.
#include "model/graph_views.h"

#include <cstring>

GraphViews graphViews;

void resetGraphViews() { std::memset(&graphViews, 0, sizeof graphViews); }

void removeGraphView(int k, int count) {
  if (k < 0 || k >= count || count > MAX_GRAPHS) return;
  for (int i = k; i < count - 1; i++) graphViews.views[i] = graphViews.views[i + 1];
  graphViews.views[count - 1] = GraphView{};
  graphViews.moved = 1;
}

void clearGraphView(int k) {
  if (k >= 0 && k < MAX_GRAPHS) graphViews.views[k] = GraphView{};
}

int anyKeptView(int count) {
  for (int k = 0; k < count && k < MAX_GRAPHS; k++)
    if (graphViews.views[k].kept) return 1;
  return 0;
}

// Factors are compared bit for bit as floats: what graph.view holds reads
// back exactly.
int sameView(const GraphView &a, const GraphView &b) {
  return a.azimuth == b.azimuth && a.elevation == b.elevation && a.axisFactor[0] == b.axisFactor[0] &&
         a.axisFactor[1] == b.axisFactor[1] && a.axisFactor[2] == b.axisFactor[2] && a.hiddenLines == b.hiddenLines;
}

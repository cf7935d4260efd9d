// kept_view.cpp - taking a graph's kept view into the view on entering
// graphing mode and keeping the view it is left in.
#include "view/kept_view.h"

#include "model/graph_views.h"
#include "model/records.h"
#include "view/view_state.h"

namespace {

GraphView viewOnEntry;  // the view applyKeptView left; compared with on leaving

// The current graph's view as it stands.
GraphView currentView() {
  const Graph *g = currentGraphRecord();
  GraphView view{};
  view.azimuth = g->azimuth;
  view.elevation = g->elevation;
  for (int k = AXIS_X; k <= AXIS_Z; k++) view.axisFactor[k] = viewState.axisFactor[k];
  view.hiddenLines = viewState.hiddenLines;
  return view;
}

}  // namespace

void applyKeptView() {
  if (!currentGraphRecord()) return;
  const GraphView &kept = graphViews.views[graphTable.currentGraph];
  if (kept.kept) {
    for (int k = AXIS_X; k <= AXIS_Z; k++) viewState.axisFactor[k] = kept.axisFactor[k];
    viewState.hiddenLines = kept.hiddenLines;
  }
  viewOnEntry = currentView();
}

int keepViewOnLeaving() {
  if (!currentGraphRecord()) return 0;
  GraphView &kept = graphViews.views[graphTable.currentGraph];
  GraphView now = currentView();
  if (sameView(now, kept.kept ? kept : viewOnEntry)) return 0;
  kept = now;
  kept.kept = 1;
  return 1;
}

// kept_view.cpp - taking a graph's kept view into the view on entering
// graphing mode and keeping the view it is left in.
#include "view/kept_view.h"

#include "model/model_state.h"
#include "model/graph_views.h"
#include "model/records.h"
#include "view/view_state.h"

namespace {

// The current graph's view as it stands.
GraphView currentView() {
  const Graph *g = currentGraphRecord();
  GraphView view{};
  view.azimuth = g->azimuth;
  view.elevation = g->elevation;
  for (int k = AXIS_X; k <= AXIS_Z; k++) view.axisFactor[k] = viewLayerState.view.axisFactor[k];
  view.hiddenLines = viewLayerState.view.hiddenLines;
  return view;
}

}  // namespace

void applyKeptView() {
  if (!currentGraphRecord()) return;
  const GraphView &kept = modelState.graphViews.views[modelState.graphTable.currentGraph];
  if (kept.kept) {
    for (int k = AXIS_X; k <= AXIS_Z; k++) viewLayerState.view.axisFactor[k] = kept.axisFactor[k];
    viewLayerState.view.hiddenLines = kept.hiddenLines;
  }
  viewLayerState.viewOnEntry = currentView();
}

int keepViewOnLeaving() {
  if (!currentGraphRecord()) return 0;
  GraphView &kept = modelState.graphViews.views[modelState.graphTable.currentGraph];
  GraphView now = currentView();
  if (sameView(now, kept.kept ? kept : viewLayerState.viewOnEntry)) return 0;
  kept = now;
  kept.kept = 1;
  return 1;
}

// starting_view.cpp - the view graphing mode opens with and a render draws:
// the toggles at their start, the kept view taken in, the transform worked
// out for the screen.
#include "view/starting_view.h"

#include "model/model_state.h"
#include "model/settings.h"
#include "platform/graphics/graphics.h"
#include "view/kept_view.h"
#include "view/mesh.h"
#include "view/view_state.h"

void setUpStartingView() {
  ViewState &v = viewLayerState.view;
  v.reproject = 1;
  v.continuous = 0;
  v.decrease = 1;
  v.showGraph = 1;
  v.showAxes = 1;
  v.showLabels = 0;
  v.labelsForced = 0;
  v.axesForced = 0;
  v.showInfo = 0;
  v.hiddenLines = 0;  // a graph's kept view may turn it on
  prepareGraph();
  for (float &factor : v.axisFactor) factor = 1.0f;
  applyKeptView();
  viewOnSurface(getmaxx(), getmaxy());
  v.useColour = modelState.settings.graphInColor && getmaxcolor() >= 15 ? 1 : 0;
}

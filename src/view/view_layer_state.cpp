// view_layer_state.cpp - the view layer's one state record and its reset.
#include "view/view_state.h"

ViewLayerState viewLayerState;

void resetViewLayerState() { viewLayerState = ViewLayerState{}; }

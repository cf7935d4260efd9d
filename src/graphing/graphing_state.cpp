// graphing_state.cpp - the graphing layer's one state record and its reset.
#include "graphing/graphing_state.h"

GraphingState graphingState;

void resetGraphingState() { graphingState = GraphingState{}; }

// tui_state.cpp - the tui layer's one state record and its reset.
#include "tui/tui_state.h"

TuiState tuiState;

void resetTuiState() { tuiState = TuiState{}; }

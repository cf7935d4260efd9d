// summary_window.h - the blue summary window that stays open while a graph
// is current: its frame, its interior where the summary and the surface
// editor write, and the one saved screen under it.
#pragma once

#include "tui/window.h"

// The frame, in screen coordinates; the interior lies one cell inside it.
constexpr int SUMMARY_LEFT = 2, SUMMARY_TOP = 3, SUMMARY_RIGHT = 77, SUMMARY_BOTTOM = 21;

// The surface layer's one state record (summary_window.cpp).
struct SurfaceState {
  Window summaryWindow;  // open while a graph is current
  bool operator==(const SurfaceState &) const = default;
};

extern SurfaceState surfaceState;

// Restores surfaceState to its start value: the summary window closed
// without drawing (its block goes back to the pool).
void resetSurfaceState();

// Opens the summary window when it is not open. Returns 1 when it is open.
int openSummaryWindow();
// Closes it, putting back the screen under it.
void closeSummaryWindow();
// Makes the interior the console window.
void useSummaryInterior();

// summary_window.cpp - opening, closing and writing into the summary window.
#include "surface/summary_window.h"

#include "platform/console/console.h"

// Keeps one summary window for the whole program, in surfaceState.
SurfaceState surfaceState;

void resetSurfaceState() { surfaceState = SurfaceState{}; }

// A repeated call keeps the open window, so the screen saved under it is not replaced by a picture
// of the window itself.
int openSummaryWindow() {
  if (!surfaceState.summaryWindow)
    surfaceState.summaryWindow =
        openWindow(SUMMARY_LEFT, SUMMARY_TOP, SUMMARY_RIGHT, SUMMARY_BOTTOM, 1, 15, FRAME_DOUBLE);
  return surfaceState.summaryWindow ? 1 : 0;
}

void closeSummaryWindow() { closeWindow(surfaceState.summaryWindow); }

void useSummaryInterior() { setWindow(SUMMARY_LEFT + 1, SUMMARY_TOP + 1, SUMMARY_RIGHT - 1, SUMMARY_BOTTOM - 1); }

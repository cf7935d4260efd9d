// summary_window.cpp - opening, closing and writing into the summary window.
#include "surface/summary_window.h"

#include "platform/console/console.h"

Window summaryWindow;

int openSummaryWindow() {
  if (!summaryWindow)
    summaryWindow = openWindow(SUMMARY_LEFT, SUMMARY_TOP, SUMMARY_RIGHT, SUMMARY_BOTTOM, 1, 15, FRAME_DOUBLE);
  return summaryWindow ? 1 : 0;
}

void closeSummaryWindow() { closeWindow(summaryWindow); }

void useSummaryInterior() { setWindow(SUMMARY_LEFT + 1, SUMMARY_TOP + 1, SUMMARY_RIGHT - 1, SUMMARY_BOTTOM - 1); }

// options_window.cpp - the options window: its labels and value texts, and
// the "Display" command that shows it until a key is pressed.
#include "options/options.h"

#include "model/model_state.h"
#include "model/settings.h"
#include "platform/console/console.h"
#include "tui/tui.h"

namespace {
const char *const LABELS[OPTION_ROWS] = {
    "Printer Type:", "Printer Port:", "Graph in Color:", "Use Double Buffering:", "Angle Step:"};
// The index is the result of a comparison, so Star24Pin picks entry 1 and any other stored value
// picks entry 0, never one outside the array.
const char *const PRINTER_TYPES[2] = {"Star  9-pin", "Star 24-pin"};
// "No " is padded to the length of "Yes" so that it covers the old word completely.
const char *const YES_NO[2] = {"No ", "Yes"};
}  // namespace

void writeOptionValue(int row) {
  // The position is relative to the current window, so the options window must be the active one.
  // Nothing is cleared first; each text has to cover the one before it.
  moveCursor(OPTION_VALUE_COLUMN, OPTION_FIRST_ROW + row);
  switch (row) {
    case 0: consolePrint("%s", PRINTER_TYPES[modelState.settings.printerType == Star24Pin]); break;
    case 1: consolePrint("%s", portLabel(modelState.settings.printerPort)); break;
    case 2: consolePrint("%s", YES_NO[modelState.settings.graphInColor == 1]); break;
    case 3: consolePrint("%s", YES_NO[modelState.settings.useDoubleBuffering == 1]); break;
    // Left-aligned in two columns, so a step of 9 written over 10 comes out as "9 " and leaves no
    // old digit behind.
    default: consolePrint("%-2d", modelState.settings.angleStep); break;
  }
}

Window showOptionsWindow() {
  Window window = openDialog(OPTIONS_WIDTH, OPTIONS_BOTTOM);
  moveCursor(2, 2);
  consolePrint("Options:");
  for (int row = 0; row < OPTION_ROWS; row++) {
    moveCursor(2, OPTION_FIRST_ROW + row);
    consolePrint("%s", LABELS[row]);
    writeOptionValue(row);
  }
  return window;
}

void displayOptions() {
  Window window = showOptionsWindow();
  moveCursor(10, 9);
  hideCursor(ATTR_HIDDEN_RED);
  readKey();
  closeWindow(window);
}

// options_editor.cpp - the "Edit" command of the Options menu: a marker picks
// one of the five option rows, Enter toggles it, runs the port dialog or
// edits the angle step in place, Esc closes the window keeping every change.
#include "model/model_state.h"
#include "model/settings.h"
#include "options/options.h"
#include "platform/console/console.h"
#include "tui/fields.h"
#include "tui/tui.h"

namespace {
constexpr int MARKER_COLUMN = 24;
constexpr int MARKER = 0x10;  // right-pointing triangle

enum OptionRow { ROW_PRINTER_TYPE, ROW_PRINTER_PORT, ROW_COLOUR, ROW_DOUBLE_BUFFERING, ROW_ANGLE_STEP };

void toggle(int16_t &option) { option = option == 0 ? 1 : 0; }

// Changes the option on row as Enter asks and shows its new value.
void changeOption(int row) {
  switch (row) {
    case ROW_PRINTER_TYPE:
      modelState.settings.printerType = modelState.settings.printerType == Star24Pin ? Star9Pin : Star24Pin;
      break;
    case ROW_PRINTER_PORT: choosePort(); break;
    case ROW_COLOUR: toggle(modelState.settings.graphInColor); break;
    case ROW_DOUBLE_BUFFERING: toggle(modelState.settings.useDoubleBuffering); break;
    case ROW_ANGLE_STEP: {
      moveCursor(OPTION_VALUE_COLUMN, OPTION_FIRST_ROW + ROW_ANGLE_STEP);
      FieldExit exit;
      modelState.settings.angleStep =
          static_cast<int16_t>(editInteger(1, MAX_ANGLE_STEP, 2, modelState.settings.angleStep, 1, 0, &exit));
      break;
    }
  }
  writeOptionValue(row);
}
}  // namespace

void editOptions() {
  Window window = showOptionsWindow();
  int row = 0;
  for (;;) {
    moveCursor(MARKER_COLUMN, OPTION_FIRST_ROW + row);
    consolePutChar(MARKER);
    moveCursor(38, 9);
    hideCursor(ATTR_HIDDEN_RED);

    int key;
    do key = readKey();
    while (key != KEY_UP && key != KEY_DOWN && key != KEY_ENTER && key != KEY_ESC);

    setAttribute(ATTR_DIALOG);
    moveCursor(MARKER_COLUMN, OPTION_FIRST_ROW + row);
    consolePutChar(' ');
    if (key == KEY_ESC) break;
    if (key == KEY_DOWN)
      row = (row + 1) % OPTION_ROWS;
    else if (key == KEY_UP)
      row = (row + OPTION_ROWS - 1) % OPTION_ROWS;
    else
      changeOption(row);
  }
  closeWindow(window);
}

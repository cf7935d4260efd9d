// options.h - the options editor and display: the red options window with the
// printer type and port, colour, double buffering and angle step, and the
// port dialog that also asks for the serial parameters of a COM port.
#pragma once

#include "model/settings.h"
#include "platform/console/console.h"
#include "tui/window.h"

// The options window: a dialog 40 columns wide down to row 13.
constexpr int OPTIONS_WIDTH = 40;
constexpr int OPTIONS_BOTTOM = 13;
constexpr int OPTIONS_LEFT = (SCREEN_COLS - OPTIONS_WIDTH) / 2;
constexpr int OPTIONS_RIGHT = (SCREEN_COLS + OPTIONS_WIDTH) / 2;
constexpr int OPTIONS_TOP = DIALOG_TOP;

constexpr int OPTION_ROWS = 5;           // printer type, port, colour, double buffering, angle step
constexpr int OPTION_FIRST_ROW = 4;      // window row of the printer type
constexpr int OPTION_VALUE_COLUMN = 25;  // window column of every value

// Escape in a serial list picks these entries.
constexpr int BAUD_ON_ESC = 5;       // 2400 baud
constexpr int PARITY_ON_ESC = 1;     // odd
constexpr int STOP_BITS_ON_ESC = 0;  // one
constexpr int DATA_BITS_ON_ESC = 1;  // eight, the common setting for printers

// Menu commands of the Options menu ("Save Setup" is saveSettings).
void editOptions();
void displayOptions();

// Opens the options window with its labels and the five current values;
// returns the saved screen under it.
Window showOptionsWindow();
// Writes the value of option row (0 printer type .. 4 angle step) at its place
// in the options window, in the current attribute.
void writeOptionValue(int row);
// The port dialog: the port list, then for a COM port the baud rate, parity,
// stop bits and data bits lists. Leaves the options window ready for writing.
void choosePort();

// screen_fit.h - how the 80x25 console model is laid out on a terminal of 24
// rows: rows 1..24 as they are, and the status line (row 25) where a row
// holds nothing else.
#pragma once
#include <cstdint>

#include "platform/console/console.h"

constexpr int MIN_TERMINAL_ROWS = SCREEN_ROWS - 1;

// What a terminal of termRows rows shows of model (rows >= MIN_TERMINAL_ROWS):
// fills shown and returns its number of rows, and moves *cursorRow (0-based)
// onto the rows shown. With 25 rows or more the model is shown as it is. With
// 24, the status line takes the place of row 24 when that row is blank (all
// its cells alike: the desktop); otherwise its text goes, right-aligned and
// cut to fit, in the free right part of the menu bar (row 1) when that part
// is blank; otherwise it is not shown.
int fitScreen(const ScreenCells &model, int termRows, ScreenCells &shown, int *cursorRow);

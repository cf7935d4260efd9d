// screen_cells.h - the text screen's size and the layout of its cells, shared
// by the console (console.h), its record (console_state.h) and the front ends.
#pragma once
#include <cstdint>

constexpr int SCREEN_COLS = 80;
constexpr int SCREEN_ROWS = 25;

// The screen model's cells: cells[row][col][0] is the character, [1] the
// attribute (0-based indices). The console's are con.cells (console_state.h).
using ScreenCells = uint8_t[SCREEN_ROWS][SCREEN_COLS][2];

// console_state.h - everything the console library keeps, in one record
// shared by its files (the screen model's cells, window and cursor, the
// keyboard's state, the keyboard-flags byte, the front end in use);
// resetConsole (console.h) puts all of it back. The front ends read the cells
// and the generation.
#pragma once
#include <cstdint>
#include <string>

#include "platform/console/keyboard_flags.h"
#include "platform/console/mouse.h"
#include "platform/console/screen_cells.h"

class FrontEnd;  // frontend.h

struct ConsoleState {
  // The screen model: owned by the console; front ends read it.
  ScreenCells cells{};
  // Changes whenever a cell or the cursor may have changed, so a front end can
  // tell cheaply that there is nothing new to show.
  uint32_t generation = 0;
  int left = 0, top = 0, right = 0, bottom = 0;  // active window, 1-based screen coordinates
  int x = 0, y = 0;                              // cursor within the window, 1-based
  int attribute = 0;                             // attribute of the next character written
  int mode = 0;                                  // text mode number
  // The keyboard and mouse (console_input.cpp).
  int mouseAccepted = 0;                         // mouse events go on to the reader
  int pendingScan = -1;                          // KEY_MOUSE's scan code, after its 0 was read
  MouseEvent lastMouse{MOUSE_RELEASE, 0, 0, 0};  // the event of the last KEY_MOUSE
  int quitRequested = 0;                         // Ctrl-C read, the main loop has not yet taken it
  int quitEscapes = 0;                           // Escs still to give for it
  const char *question = nullptr;                // the urgent question, nullptr none
  const char *answerKeys = nullptr;              // the keys that answer it
  uint8_t keyboardFlags = NUM_LOCK_FLAG;         // the BIOS keyboard-flags byte: Num Lock on, as a PC usually starts
  FrontEnd *frontEnd = nullptr;                  // the front end in use, null while none is chosen
  std::string (*endingRescue)() = nullptr;       // what to save when a signal ends the program (frontend.h)
  bool operator==(const ConsoleState &) const = default;
};

extern ConsoleState con;  // the one console

// console_state.h - everything the console library keeps, in one record
// shared by its files (the model's window and cursor, the keyboard's state,
// the keyboard-flags byte, the front end in use); resetConsole (console.h)
// puts all of it back. The screen cells themselves are screenCells
// (console.h), which the front ends read.
#pragma once
#include <cstdint>
#include <string>

#include "platform/console/keys.h"
#include "platform/console/mouse.h"

class FrontEnd;  // frontend.h

struct ConsoleState {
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

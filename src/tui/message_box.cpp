// message_box.cpp - the two-second red message box through which commands
// report refusals and errors. Keys pressed meanwhile stay for the next read.
#include <cstring>

#include "platform/console/bios.h"
#include "platform/console/console.h"
#include "tui/tui.h"

void messageBox(const char *text) {
  int length = static_cast<int>(std::strlen(text));
  int left = (76 - length) / 2, right = (length + 86) / 2;
  SavedBlock block = openWindow(left, 4, right, 6, 4, 15, FRAME_DOUBLE);
  moveCursor(4, 2);
  consolePrint("%s", text);
  moveCursor(2, 2);
  hideCursor(ATTR_HIDDEN_RED);
  waitSeconds(2);
  closeWindow(left, 4, right, 6, block);
  setWindow(1, 1, SCREEN_COLS, SCREEN_ROWS);
}

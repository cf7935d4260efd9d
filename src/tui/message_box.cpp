// message_box.cpp - the two-second red message box through which commands
// report refusals and errors. Keys pressed meanwhile stay for the next read.
#include <cstring>

#include "platform/console/bios.h"
#include "platform/console/console.h"
#include "tui/tui.h"

void messageBox(const char *text) {
  int length = static_cast<int>(std::strlen(text));
  Window box = openDialog(length + 4, 6, 2);
  writeInWindow(4, 2, text);
  moveCursor(2, 2);
  hideCursor(ATTR_HIDDEN_RED);
  waitSeconds(2);
  closeWindow(box);
  setWindow(1, 1, SCREEN_COLS, SCREEN_ROWS);
}

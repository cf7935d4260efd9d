// author.cpp - the About/Author screen: who made Meshview and where to find
// the project. Reads a single key code, so an extended key leaves its scan
// code for the main loop.
#include "platform/console/console.h"
#include "shell/shell.h"
#include "tui/tui.h"

void authorScreen() {
  static const struct {
    int row;
    const char *text;
  } LINES[7] = {
      {3, "Meshview v1.0"},
      {4, "Wire-frame pictures of curves and surfaces in three dimensions"},
      {6, "Written and maintained by the Meshview developers."},
      {7, "The source code, its history and the issue tracker are kept in"},
      {8, "the project's Git repository; its README tells how to build it."},
      {10, "Bug reports and ideas are welcome there as issues."},
      {11, "Meshview is free to use, study and share."},
  };
  SavedBlock block = openWindow(5, 4, 75, 18, 4, 15, FRAME_DOUBLE);
  for (const auto &line : LINES) {
    moveCursor(3, line.row);
    consolePrint("%s", line.text);
  }
  moveCursor(3, 13);
  consolePrint("Press any key to continue");
  hideCursor(ATTR_HIDDEN_RED);
  readKeyByte();
  closeWindow(5, 4, 75, 18, block);
}

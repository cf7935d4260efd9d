// author.cpp - the About/Author screen: who made Meshview and where to find
// the project. Reads a single key code, so an extended key leaves its scan
// code for the main loop.
#include "platform/console/console.h"
#include "app/app.h"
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
  Window dialog = openDialog(70, 18);
  for (const auto &line : LINES) {
    moveCursor(3, line.row);
    consolePrint("%s", line.text);
  }
  moveCursor(3, 13);
  consolePrint("Press any key to continue");
  hideCursor(ATTR_HIDDEN_RED);
  readKeyByte();
  closeWindow(dialog);
}

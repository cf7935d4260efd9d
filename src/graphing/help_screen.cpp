// help_screen.cpp - graphing mode's help screen: the commands of the mode
// and the state of its toggles, over the menu screen in text mode, until a
// key takes the user back to the picture.
#include "platform/console/console.h"
#include "platform/graphics/graphics.h"
#include "view/display_mode.h"
#include "tui/tui.h"
#include "view/mesh.h"
#include "view/view_state.h"
#include "view/wire_frame.h"
#include "graphing/graphing_mode.h"

namespace {
// The leading space belongs to the result, since the state is printed straight after the entry's
// text; any nonzero flag counts as on.
const char *onOff(int flag) { return flag ? " (on)" : " (off)"; }
}  // namespace

// Leaves graphics mode, paints the caller's saved text screen with the help window over it, waits
// for one key and sets the graphics mode again. Nothing here redraws the picture or changes a
// toggle, so the states shown are those at the call.
void showGraphHelp(const uint8_t *textScreenCopy, int showAxes, int continuous, int showGraph, int showLabels,
                   int decrease) {
  // Text mode has to be back before the cells and the window are written. The copy must hold a
  // whole screen, SCREEN_COLS by SCREEN_ROWS.
  restorecrtmode();
  restoreCells(1, 1, SCREEN_COLS, SCREEN_ROWS, textScreenCopy);
  setAttribute(ATTR_SUMMARY);
  setWindow(3, 4, 76, 20);
  clearWindow();

  struct Line {
    int column, row;
    const char *text, *state;
  } const lines[] = {
      {26, 1, "Meshview Help", ""},
      {1, 2, "__________________________________________________________________________", ""},
      {1, 3, "Graphing Mode Commands:", ""},
      {3, 4, "  'a'   - toggle drawing of axes", onOff(showAxes)},
      // The keys beyond the original's, in a column of their own.
      {43, 4, "'i'   - information box", onOff(viewLayerState.view.showInfo)},
      {43, 5, "'v'   - hidden lines", onOff(viewLayerState.view.hiddenLines)},
      {43, 6, "'s'   - save picture (PNG, SVG)", ""},
      {43, 7, "arrows - turn and tilt", ""},
      {43, 8, "Home PgUp End PgDn - both", ""},
      {43, 9, "drag   - turn (left button)", ""},
      {43, 14, "wheel  - grow/shrink axes", ""},
      {43, 15, "'f'   - fit the axes to a cube", ""},
      {3, 5, "  'c'   - continuous motion mode", onOff(continuous)},
      {3, 6, "  'd'   - toggle drawing of graph", onOff(showGraph)},
      {3, 7, "  'l'   - label the axes", onOff(showLabels)},
      {3, 8, "  'p'   - print graph", ""},
      {3, 9, "  'r'   - restore default settings", ""},
      {3, 10, "  'x'   - increase or decrease x axis scaling, with labels on", ""},
      {3, 11, "  'y'   - increase or decrease y axis scaling, with labels on", ""},
      {3, 12, "  'z'   - increase or decrease z axis scaling, with labels on", ""},
      {3, 13, "<enter> - toggle increase/decrease effect", decrease ? " (decrease)" : " (increase)"},
      {3, 14, "<F1/h>  - display this help screen", ""},
      {3, 15, " <esc>  - return to the main menu", ""},
      {1, 17, "Press any key to return to Graphing Mode", ""},
  };
  // Each entry carries its own position, so table order doesn't matter, but overlaps do: in row 13
  // the text with " (decrease)" runs from column 3 to 54, so a second entry at column 43 would
  // overwrite it.
  for (const Line &line : lines) {
    moveCursor(line.column, line.row);
    consolePrint("%s%s", line.text, line.state);
  }
  hideCursor(0x11);

  // A function or arrow key arrives as 0 and then a second byte; left unread, that byte would be
  // taken as the next graphing command.
  if (readKeyByte() == 0) readKeyByte();
  setgraphmode(viewLayerState.graphMode);
}

// choice_list.cpp - the choice-list dialog: a red window centred on the screen
// with a title line and a list of at most twelve visible items that scrolls a
// line at a time and stops at its ends. A click on an item picks it as Enter
// would; the wheel moves the selection as Up and Down do.
#include "tui/choice_list.h"

#include <algorithm>
#include <cstring>

#include "platform/console/console.h"
#include "platform/console/mouse.h"
#include "tui/tui.h"

namespace {
constexpr int LIST_TOP = 7;        // screen row of the first item
constexpr int LIST_LAST_ROW = 19;  // lowest frame row; leaves twelve item rows

// Moves the list lines of (left, top)-(right + 1, bottom) one line up or down
// with the console's delete-line or insert-line at the top line; the frame
// column to the right stays where it is.
void shiftLines(int left, int top, int right, int bottom, int up) {
  setWindow(left, top, right + 1, bottom);
  if (up)
    deleteLine();
  else
    insertLine();
  setWindow(left, top, right + 2, bottom);
}
// What a mouse event in a list of the given screen columns and rows, whose
// first visible line shows item first, stands for: the wheel is Up or Down, a
// left click on an item is Enter on it (*clicked); anything else leaves *key
// as it is, to be ignored.
void listMouse(int left, int top, int right, int rows, int first, int count, int *key, int *clicked) {
  MouseEvent e = lastMouseEvent();
  int column = e.column + 1, line = e.row + 1 - top;
  if (e.kind == MOUSE_WHEEL_UP) {
    *key = KEY_UP;
  } else if (e.kind == MOUSE_WHEEL_DOWN) {
    *key = KEY_DOWN;
  } else if (e.kind == MOUSE_PRESS && e.button == 1 && column >= left && column <= right && line >= 0 && line < rows &&
             first + line < count) {
    *clicked = first + line;
    *key = KEY_ENTER;
  }
}
}  // namespace

int scrollList(int left, int top, int right, int bottom, int count, const char *const *items, int background,
               int foreground, int hot, int selectedForeground, int selectedBackground) {
  setWindow(left, top, right + 2, bottom);
  int width = right - left + 1, rows = bottom - top + 1;
  auto paintNormal = [&](int row, int item) { drawListLine(row, items[item], foreground, hot, background, width); };
  auto paintSelected = [&](int row, int item) {
    drawListLine(row, items[item], selectedForeground, selectedForeground, selectedBackground, width);
  };

  MouseEventsAccepted mouse;
  paintSelected(0, 0);
  for (int i = 1; i < std::min(count, rows); i++) paintNormal(i, i);

  int cur = 0, row = 0;
  for (;;) {
    paintSelected(row, cur);
    moveCursor(width, row + 1);
    int key, clicked = -1;
    do {
      key = readKey();
      if (key == KEY_MOUSE) listMouse(left, top, right, rows, cur - row, count, &key, &clicked);
    } while (key != KEY_UP && key != KEY_DOWN && key != KEY_ESC && key != KEY_ENTER);

    if (key == KEY_ENTER) return clicked >= 0 ? clicked : cur;
    if (key == KEY_ESC) return CHOICE_ESC;
    if (key == KEY_UP && cur > 0) {
      paintNormal(row, cur);
      cur--;
      if (row == 0)
        shiftLines(left, top, right, bottom, 0);
      else
        row--;
    } else if (key == KEY_DOWN && cur < count - 1) {
      paintNormal(row, cur);
      cur++;
      if (row == rows - 1)
        shiftLines(left, top, right, bottom, 1);
      else
        row++;
    }
  }
}

int chooseFromList(const char *title, int count, const char *const *items) {
  int longest = 0;
  for (int i = 0; i < count; i++) longest = std::max(longest, static_cast<int>(std::strlen(items[i])));
  int w = std::max(static_cast<int>(std::strlen(title)), longest + 2);
  int bottom = std::min(count + 7, LIST_LAST_ROW);
  Window dialog = openDialog(w + 2, bottom);
  int left = dialog.left(), right = dialog.right();
  writeInWindow(2, 2, title);
  int chosen = scrollList(left + 1, LIST_TOP, right - 2, bottom - 1, count, items, 4, 15, 15, 15, 0);
  closeWindow(dialog);
  return chosen;
}

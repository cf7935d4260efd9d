// menu.cpp - the menu table: titles with their entries, help lines and
// handlers, the drawing of the menu bar on screen row 1, and which title a
// click is on.
#include <cstring>

#include "platform/console/console.h"
#include "tui/hot_letter.h"
#include "tui/tui.h"

namespace {
// A heap copy of text (null when the heap is exhausted).
char *copyText(const char *text) {
  size_t length = std::strlen(text);
  char *copy = static_cast<char *>(allocBlock(length + 1));
  if (copy) std::memcpy(copy, text, length + 1);
  return copy;
}
}  // namespace

void addMenuTitle(const char *text) {
  int i = tuiState.menuTable.count;
  MenuTitle &t = tuiState.menuTable.titles[i];
  t.column = i == 0 ? 2
                    : static_cast<uint8_t>(tuiState.menuTable.titles[i - 1].column +
                                           tuiState.menuTable.titles[i - 1].titleWidth + 4);
  t.entryCount = 0;
  t.titleWidth = 0;
  t.entryWidth = 0;
  t.title = copyText(text);
  t.titleWidth = static_cast<uint8_t>(shownLength(text));
  tuiState.menuTable.count++;
}

void addMenuEntry(const char *text, const char *help, int title, MenuHandler handler) {
  MenuTitle &t = tuiState.menuTable.titles[title];
  int k = t.entryCount;
  t.handlers[k] = handler;
  t.helps[k] = copyText(help);
  t.entries[k] = copyText(text);
  int width = shownLength(text);
  if (width > t.entryWidth) t.entryWidth = static_cast<uint8_t>(width);
  t.entryCount++;
}

void drawMenuTitle(int i, int foreground, int hot, int background) {
  setWindow(1, 1, SCREEN_COLS, SCREEN_ROWS);
  setAttribute(background * 16 + foreground);
  moveCursor(tuiState.menuTable.titles[i].column, 1);
  writeHotText(tuiState.menuTable.titles[i].title, foreground, hot);
}

int clickedMenuTitle() {
  MouseEvent e = lastMouseEvent();
  if (e.kind != MOUSE_PRESS || e.button != 1 || e.row != 0) return -1;
  // A title takes in the blank on either side of it as well.
  int column = e.column + 1;
  for (int i = 0; i < tuiState.menuTable.count; i++) {
    const MenuTitle &t = tuiState.menuTable.titles[i];
    if (column >= t.column - 1 && column <= t.column + t.titleWidth) return i;
  }
  return -1;
}

void drawMenuBar() {
  setWindow(1, 1, SCREEN_COLS, 1);
  setBackground(7);
  clearWindow();
  for (int i = 0; i < tuiState.menuTable.count; i++) drawMenuTitle(i, 0, 4, 7);
  setWindow(1, 1, SCREEN_COLS, SCREEN_ROWS);
}

// main_loop.cpp - the main loop on the menu bar and the pull-down menus:
// letters pick titles, Left and Right move along the bar, Enter or Down opens
// a pull-down whose chosen entry's command runs with the pull-down closed.
// A click on a title opens its pull-down; a click on an entry picks it.
// A quit request (Ctrl-C), once Esc has closed what was open, runs the
// quit handler.
#include <cctype>

#include "platform/console/console.h"
#include "platform/memory/memory.h"
#include "tui/hot_letter.h"
#include "tui/tui.h"

namespace {
int previousTitle(int n) { return n == 0 ? tuiState.menuTable.count - 1 : n - 1; }
int nextTitle(int n) { return (n + 1) % tuiState.menuTable.count; }

void drawSelectedTitle(int n) { drawMenuTitle(n, 15, 15, 0); }
void drawNormalTitle(int n) { drawMenuTitle(n, 0, 4, 7); }

// The entry of the list at (left, top) .. (right, top + count - 1) under the
// last mouse event when it is a press of the left button, or -1. The line
// reaches to the frame: one column past right.
int clickedEntry(int left, int top, int right, int count) {
  MouseEvent e = lastMouseEvent();
  int column = e.column + 1, row = e.row + 1;
  if (e.kind != MOUSE_PRESS || e.button != 1 || column < left || column > right + 1) return -1;
  return row >= top && row < top + count ? row - top : -1;
}
}  // namespace

int pullDownList(int left, int top, int right, int bottom, int count, char *const *texts, char *const *helps,
                 int background, int foreground, int hot, int selectedForeground, int selectedBackground) {
  setWindow(left, top, right + 1, bottom + 1);
  int m = right - left + 1;
  drawListLine(0, texts[0], selectedForeground, selectedForeground, selectedBackground, m);
  for (int i = 1; i < count; i++) drawListLine(i, texts[i], foreground, hot, background, m);

  int n = 0, key = 0;
  for (;;) {
    drawListLine(n, texts[n], selectedForeground, selectedForeground, selectedBackground, m);
    setWindow(1, SCREEN_ROWS, SCREEN_COLS, SCREEN_ROWS);
    setAttribute(ATTR_MENU);
    consolePrint("%s               ", helps[n]);
    setWindow(left, top, right + 1, bottom + 1);
    moveCursor(m, n + 1);

    int hotEntry = -1;
    for (;;) {
      key = readKeyOrMouse();
      if (key == KEY_MOUSE) {
        hotEntry = clickedEntry(left, top, right, count);
        if (hotEntry >= 0 || clickedMenuTitle() >= 0) break;
        continue;
      }
      if (key == KEY_UP || key == KEY_DOWN || key == KEY_LEFT || key == KEY_RIGHT || key == KEY_ESC || key == KEY_ENTER)
        break;
      for (int i = 0; i < count && hotEntry < 0; i++)
        if (matchesHotLetter(texts[i], key)) hotEntry = i;
      if (hotEntry >= 0) break;
    }
    drawListLine(n, texts[n], foreground, hot, background, m);
    if (key == KEY_UP)
      n = n == 0 ? count - 1 : n - 1;
    else if (key == KEY_DOWN)
      n = (n + 1) % count;
    else if (hotEntry >= 0)
      n = hotEntry, key = KEY_ENTER;
    if (key != KEY_UP && key != KEY_DOWN) break;
  }
  setWindow(1, SCREEN_ROWS, 50, SCREEN_ROWS);
  setAttribute(ATTR_MENU);
  clearWindow();
  return key == KEY_ENTER ? n : key;
}

int runPullDown(int n) {
  for (;;) {
    MenuTitle &t = tuiState.menuTable.titles[n];
    int w = t.entryWidth, k = t.entryCount;
    int x = t.column + w + 6 > 80 ? 74 - w : t.column;
    Window pullDown = openWindow(x, 2, x + w + 4, k + 3, 7, 0, FRAME_DOUBLE);
    int chosen = pullDownList(x + 1, 3, x + w + 2, k + 2, k, t.entries, t.helps, 7, 0, 4, 15, 0);
    closeWindow(pullDown);
    drawNormalTitle(n);
    if (chosen == KEY_LEFT)
      n = previousTitle(n);
    else if (chosen == KEY_RIGHT)
      n = nextTitle(n);
    else if (chosen == KEY_MOUSE)
      n = clickedMenuTitle();
    drawSelectedTitle(n);
    if (chosen == KEY_LEFT || chosen == KEY_RIGHT || chosen == KEY_MOUSE) continue;
    if (chosen == KEY_ESC) return n;
    if (MenuHandler handler = tuiState.menuTable.titles[n].handlers[chosen]) handler();
    return n;
  }
}

void runMainMenu(int n, MenuHandler onQuitRequest) {
  for (;;) {
    if (takeQuitRequest()) {
      onQuitRequest();
      continue;
    }
    setWindow(1, 1, SCREEN_COLS, SCREEN_ROWS);
    moveCursor(60, SCREEN_ROWS);
    setAttribute(ATTR_MENU);
    consolePrint("Memory: %7ld", freeMemory());
    drawSelectedTitle(n);

    int key = readKeyOrMouse();
    if (key == KEY_ESC && takeQuitRequest()) {
      onQuitRequest();
      continue;
    }
    while (keyWaiting()) readKey();  // type-ahead is discarded on the bar

    int clicked = key == KEY_MOUSE ? clickedMenuTitle() : -1;
    if (clicked >= 0) {
      drawNormalTitle(n);
      n = clicked;
      drawSelectedTitle(n);
      key = KEY_DOWN;
    }
    if (key < 0x80 && std::isalpha(key)) {
      for (int i = 0; i < tuiState.menuTable.count; i++)
        if (matchesHotLetter(tuiState.menuTable.titles[i].title, key)) {
          drawNormalTitle(n);
          n = i;
          drawSelectedTitle(n);
          key = KEY_DOWN;
          break;
        }
    }
    if (key == KEY_ENTER || key == KEY_DOWN) {
      n = runPullDown(n);
    } else if (key == KEY_LEFT) {
      drawNormalTitle(n);
      n = previousTitle(n);
    } else if (key == KEY_RIGHT) {
      drawNormalTitle(n);
      n = nextTitle(n);
    }
  }
}

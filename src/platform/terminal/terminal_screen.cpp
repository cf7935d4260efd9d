// terminal_screen.cpp - the taken terminal's size, colour pairs and raw
// output.
#include "platform/terminal/terminal_screen.h"

#include <cstdio>
#include <curses.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "platform/files/safe_file.h"
#include "platform/terminal/terminal_colours.h"
#include "platform/terminal/terminal_state.h"

int terminalIsActive() { return term.active; }

int terminalShowsTooSmallNotice() { return term.active && term.tooSmall; }

int terminalColourPair(int fg, int bg) {
  if (!has_colors()) return 0;
  // A reference into the cache, so the pair made below is kept; 0 marks one not made yet, which is
  // why start() zeroes the table.
  int &pair = term.pairs[fg & 15][bg & 15];
  if (pair == 0) {
    pair = alloc_pair(terminalColourIndex(fg & 15), terminalColourIndex(bg & 15));
    // A failed allocation shows the default pair and, being stored as 0, is tried again next time.
    if (pair < 0) pair = 0;
  }
  return pair;
}

void terminalSize(int *cols, int *rows, int *pixelWidth, int *pixelHeight) {
  *cols = 0, *rows = 0, *pixelWidth = 0, *pixelHeight = 0;
  if (term.active) getmaxyx(stdscr, *rows, *cols);
  struct winsize ws;
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0) {
    // While the terminal is taken, ncurses' own cell counts stand and only the pixel sizes come
    // from here.
    if (!term.active) *cols = ws.ws_col, *rows = ws.ws_row;
    *pixelWidth = ws.ws_xpixel;
    *pixelHeight = ws.ws_ypixel;
  }
}

void terminalRedrawText() {
  term.shownValid = 0;
  // Clearing shownValid defeats our cell comparison, clearok the one inside ncurses; either alone
  // would leave cells unsent.
  if (term.active) clearok(curscr, TRUE);
}

void terminalWriteBytes(const char *bytes, long length) {
  // The test also keeps a negative length from becoming a huge size_t.
  if (length > 0) writeAll(term.outputFd, bytes, static_cast<size_t>(length));
}

void terminalWriteRaw(const char *bytes, long length) {
  std::fflush(stdout);
  terminalWriteBytes(bytes, length);
}

// graphics_present.cpp - shows the visible graphics page in the terminal:
// braille cells through ncurses, or a sixel or kitty picture written beside
// it; paces the frames of continuous motion and gives the text screen back.
// Escape sequences: ESC 7 / ESC 8 (save and restore the cursor around a
// picture), ESC [ row ; col H (place it), the sixel and kitty pictures
// themselves, and on leaving ESC [ 0 m, ESC [ H, ESC [ 2 J.
#include "platform/terminal/graphics_present.h"

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <curses.h>

#include "platform/graphics/graphics.h"
#include "platform/graphics/graphics_braille.h"
#include "platform/graphics/graphics_detect.h"
#include "platform/graphics/graphics_kitty.h"
#include "platform/graphics/graphics_png.h"
#include "platform/graphics/graphics_sixel.h"
#include "platform/terminal/terminal_screen.h"
#include "platform/terminal/terminal_state.h"

namespace {

constexpr int QUERY_TIMEOUT_MS = 300;  // how long to wait for the terminal's answers

PictureState &display = term.picture;

void chooseOutput() {
  display.chosen = 1;
  const char *termName = std::getenv("TERM"), *tmux = std::getenv("TMUX"), *kitty = std::getenv("KITTY_WINDOW_ID");
  GraphicsOutput output = chooseGraphicsOutput(gfx.options.output, termName, tmux, kitty, nullptr);
  int wantAttributes = gfx.options.output == OUTPUT_AUTO && output == OUTPUT_BRAILLE && !insideTmux(termName, tmux);
  int cols, rows, pixelWidth, pixelHeight;
  terminalSize(&cols, &rows, &pixelWidth, &pixelHeight);
  if (wantAttributes || (output == OUTPUT_SIXEL && pixelWidth == 0)) {
    std::string answer;
    queryTerminalAnswers(answer, QUERY_TIMEOUT_MS);
    parseWindowPixelSize(answer.c_str(), &display.windowPixelWidth, &display.windowPixelHeight);
    output = chooseGraphicsOutput(gfx.options.output, termName, tmux, kitty, answer.c_str());
  }
  display.output = output;
}

// Waits until a frame is due at gfx.options.framesPerSecond.
void waitForFrame() {
  if (!display.presented || gfx.options.framesPerSecond <= 0) return;
  long period = 1000000000L / gfx.options.framesPerSecond;
  timespec due = display.lastPresent;
  due.tv_nsec += period;
  due.tv_sec += due.tv_nsec / 1000000000L;
  due.tv_nsec %= 1000000000L;
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &due, nullptr) != 0) {
  }
}

void writeRaw(const std::string &bytes) { terminalWriteRaw(bytes.data(), static_cast<long>(bytes.size())); }

// Blanks the whole curses screen to black and sends it, so that the text
// screen does not show around or under a pixel picture.
void blankScreen(int cols, int rows) {
  int pairs[16] = {};
  pairs[0] = terminalColourPair(0, 0);
  PictureArea none = {0, 0, 0, 0, 0, 0};
  drawBrailleScreen(nullptr, none, cols, rows, pairs, 1);
  wnoutrefresh(stdscr);
  doupdate();
}

// The picture written at the area's top-left cell, the cursor kept.
void writePictureAt(const PictureArea &area, const std::string &picture) {
  char move[32];
  std::snprintf(move, sizeof move,
                "\x1b"
                "7\x1b[%d;%dH",
                area.top + 1, area.left + 1);
  display.bytes.assign(move);
  display.bytes += picture;
  display.bytes +=
      "\x1b"
      "8";
  writeRaw(display.bytes);
}

void presentBraille(int cols, int rows, int cellWidth, int cellHeight, int fresh) {
  PictureArea area = fitPicture(cols, rows, cellWidth, cellHeight);
  display.cells.resize(static_cast<size_t>(area.cols) * area.rows);
  const GraphicsModeInfo &mode = graphicsMode();
  brailleCells(graphicsVisiblePage(), mode.width, mode.height, area.cols, area.rows, display.cells.data());
  int pairs[16];
  for (int c = 0; c < 16; c++) pairs[c] = terminalColourPair(c, 0);
  drawBrailleScreen(display.cells.data(), area, cols, rows, pairs, fresh);
  wnoutrefresh(stdscr);
  doupdate();
}

void presentSixel(int cols, int rows, int cellWidth, int cellHeight, int fresh) {
  // The last row stays free: a picture reaching it would scroll the screen.
  PictureArea area = fitPicture(cols, rows > 1 ? rows - 1 : rows, cellWidth, cellHeight);
  if (fresh) blankScreen(cols, rows);
  const GraphicsModeInfo &mode = graphicsMode();
  display.scaled.resize(static_cast<size_t>(area.pixelWidth) * area.pixelHeight);
  scalePage(graphicsVisiblePage(), mode.width, mode.height, display.scaled.data(), area.pixelWidth, area.pixelHeight);
  for (uint8_t &pixel : display.scaled) pixel = static_cast<uint8_t>(standardColourOf(pixel));
  if (encodeSixel(display.scaled.data(), area.pixelWidth, area.pixelHeight, display.picture))
    writePictureAt(area, display.picture);
}

void presentKitty(int cols, int rows, int cellWidth, int cellHeight, int fresh) {
  PictureArea area = fitPicture(cols, rows, cellWidth, cellHeight);
  if (fresh) blankScreen(cols, rows);
  std::string png;
  if (encodeVisiblePagePng(png)) writePictureAt(area, kittyImageCommands(png, area.cols, area.rows));
}

}  // namespace

void graphicsForgetShown() { display.shownValid = 0; }

void graphicsHide() {
  if (display.output == OUTPUT_KITTY && display.shownValid) writeRaw(kittyDeleteCommand());
  display.shownValid = 0;
}

void drawBrailleScreen(const BrailleCell *cells, const PictureArea &area, int cols, int rows, const int pairs[16],
                       int fillAround) {
  const attr_t bright = COLORS < 16 ? A_BOLD : A_NORMAL;
  cchar_t blank;
  wchar_t text[2] = {L' ', 0};
  setcchar(&blank, text, A_NORMAL, static_cast<short>(pairs[0]), nullptr);
  for (int row = 0; row < rows; row++) {
    int inRows = row >= area.top && row < area.top + area.rows;
    for (int col = 0; col < cols; col++) {
      int inside = inRows && col >= area.left && col < area.left + area.cols;
      if (!inside) {
        if (fillAround) mvwadd_wch(stdscr, row, col, &blank);
        continue;
      }
      const BrailleCell &cell = cells[(row - area.top) * area.cols + (col - area.left)];
      if (cell.codePoint == 0x2800) {
        mvwadd_wch(stdscr, row, col, &blank);
        continue;
      }
      cchar_t dots;
      int colour = cell.colour & 15;
      text[0] = static_cast<wchar_t>(cell.codePoint);
      setcchar(&dots, text, colour >= 8 ? bright : A_NORMAL, static_cast<short>(pairs[colour]), nullptr);
      mvwadd_wch(stdscr, row, col, &dots);
    }
  }
}

void graphicsPresent(int force) {
  if (!terminalIsActive() || !graphicsActive() || terminalShowsTooSmallNotice()) return;
  if (!display.chosen) chooseOutput();
  if (!force) waitForFrame();
  int cols, rows, pixelWidth, pixelHeight;
  terminalSize(&cols, &rows, &pixelWidth, &pixelHeight);
  if (pixelWidth <= 0 || pixelHeight <= 0)
    pixelWidth = display.windowPixelWidth, pixelHeight = display.windowPixelHeight;
  int cellWidth = cols > 0 ? pixelWidth / cols : 0, cellHeight = rows > 0 ? pixelHeight / rows : 0;
  int fresh = !display.shownValid || cols != display.shownCols || rows != display.shownRows;
  clock_gettime(CLOCK_MONOTONIC, &display.lastPresent);
  display.presented = 1;
  if (!fresh && display.shownGeneration == gfx.visibleGeneration) return;
  if (display.savedCursor < 0) display.savedCursor = curs_set(0);
  if (display.output == OUTPUT_SIXEL)
    presentSixel(cols, rows, cellWidth, cellHeight, fresh);
  else if (display.output == OUTPUT_KITTY)
    presentKitty(cols, rows, cellWidth, cellHeight, fresh);
  else
    presentBraille(cols, rows, cellWidth, cellHeight, fresh);
  display.shownValid = 1;
  display.shownGeneration = gfx.visibleGeneration;
  display.shownCols = cols;
  display.shownRows = rows;
}

// Removes our picture, resets the terminal's attributes and cursor and
// clears it, blanks the curses screen, then has ncurses repaint the text
// screen in full.
void graphicsLeaveTerminal() {
  if (display.output == OUTPUT_KITTY) writeRaw(kittyDeleteCommand());
  static const char reset[] = "\x1b[0m\x1b[H\x1b[2J";
  terminalWriteRaw(reset, sizeof reset - 1);
  vid_attr(A_NORMAL, 0, nullptr);  // curses' idea of the attributes matches the reset
  werase(stdscr);                  // the text screen may not cover all the picture did
  if (display.savedCursor >= 0) curs_set(display.savedCursor);
  display.savedCursor = -1;
  display.shownValid = 0;
  terminalRedrawText();
}

// console.cpp - the text console model: cells, window, cursor, attribute and
// character output with wrapping and scrolling inside the window. The keys
// are read in console_input.cpp.
#include "platform/console/console.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/console/console_state.h"

namespace {
constexpr int START_ATTRIBUTE = 0x07;

// Both edges belong to the window, hence the 1: columns 21 to 60 make a width of 40.
int windowWidth() { return con.right - con.left + 1; }
int windowHeight() { return con.bottom - con.top + 1; }

// Takes screen positions counted from 1, while cells counts from 0. The blanks carry the current
// attribute, so a cleared area shows the background colour set at that moment.
void blankRow(int screenRow, int left, int right) {
  for (int c = left; c <= right; c++) {
    con.cells[screenRow - 1][c - 1][0] = ' ';
    con.cells[screenRow - 1][c - 1][1] = static_cast<uint8_t>(con.attribute);
  }
}

// Moves rows first..last of the window up by one, blanking the last.
void scrollUp(int first, int last) {
  // Index r - 1 is screen row r, so each step copies row r + 1 onto row r. Going downwards reads
  // every row before it is overwritten. The width is doubled because a cell is a character byte
  // and an attribute byte.
  for (int r = first; r < last; r++)
    std::memcpy(&con.cells[r - 1][con.left - 1], &con.cells[r][con.left - 1], static_cast<size_t>(windowWidth()) * 2);
  blankRow(last, con.left, con.right);
}

void scrollDown(int first, int last) {
  // Goes from the bottom up, the reverse of scrollUp, so that no row is overwritten before it has
  // been copied.
  for (int r = last; r > first; r--)
    std::memcpy(&con.cells[r - 1][con.left - 1], &con.cells[r - 2][con.left - 1],
                static_cast<size_t>(windowWidth()) * 2);
  blankRow(first, con.left, con.right);
}

// The column is left alone, so starting a new line at column 1 also takes '\r'. On the last row
// the text scrolls and the cursor stays.
void lineFeed() {
  if (con.y < windowHeight()) {
    con.y++;
  } else {
    scrollUp(con.top, con.bottom);
  }
}

int fits(int left, int top, int right, int bottom) {
  return left >= 1 && top >= 1 && right <= SCREEN_COLS && bottom <= SCREEN_ROWS && left <= right && top <= bottom;
}
}  // namespace

void resetConsole() {
  con = ConsoleState();
  con.generation++;  // 1: the blank start screen, new to a front end that showed anything else
  con.left = 1, con.top = 1, con.right = SCREEN_COLS, con.bottom = SCREEN_ROWS;
  con.x = 1, con.y = 1;
  // Must be set before the rows are blanked below, since blankRow stores it in every cell.
  con.attribute = START_ATTRIBUTE;
  con.mode = 3;
  for (int r = 1; r <= SCREEN_ROWS; r++) blankRow(r, 1, SCREEN_COLS);
}

void setTextMode(int mode) {
  con.mode = mode;
  con.left = 1, con.top = 1, con.right = SCREEN_COLS, con.bottom = SCREEN_ROWS;
  con.attribute = START_ATTRIBUTE;
  // The full window and the start attribute have to be in place first, because clearing uses both.
  clearWindow();
}

void readTextInfo(TextInfo *info) {
  info->winLeft = static_cast<uint8_t>(con.left);
  info->winTop = static_cast<uint8_t>(con.top);
  info->winRight = static_cast<uint8_t>(con.right);
  info->winBottom = static_cast<uint8_t>(con.bottom);
  info->attribute = static_cast<uint8_t>(con.attribute);
  info->normalAttr = START_ATTRIBUTE;
  info->currentMode = static_cast<uint8_t>(con.mode);
  info->screenHeight = SCREEN_ROWS;
  info->screenWidth = SCREEN_COLS;
  info->curX = static_cast<uint8_t>(con.x);
  info->curY = static_cast<uint8_t>(con.y);
}

void setWindow(int left, int top, int right, int bottom) {
  con.generation++;
  // A rectangle that does not fit leaves the window and the cursor as they were, though the
  // generation has already moved on.
  if (!fits(left, top, right, bottom)) return;
  con.left = left, con.top = top, con.right = right, con.bottom = bottom;
  con.x = 1, con.y = 1;
}

void moveCursor(int col, int row) {
  con.generation++;
  // Positions count from 1 inside the window, not the screen; one outside it is ignored rather
  // than clamped.
  if (col < 1 || row < 1 || col > windowWidth() || row > windowHeight()) return;
  con.x = col, con.y = row;
}

int cursorColumn() { return con.x; }
int cursorRow() { return con.y; }
int currentAttribute() { return con.attribute; }
void setAttribute(int attribute) { con.attribute = attribute & 0xFF; }
void setForeground(int colour) { con.attribute = (con.attribute & 0xF0) | (colour & 0x0F); }
// The background is the high four bits and the foreground the low four: background 4 on attribute
// 0x07 gives 0x47.
void setBackground(int colour) { con.attribute = (con.attribute & 0x0F) | ((colour & 0x0F) << 4); }

void clearWindow() {
  con.generation++;
  for (int r = con.top; r <= con.bottom; r++) blankRow(r, con.left, con.right);
  con.x = 1, con.y = 1;
}

void consolePutChar(int ch) {
  con.generation++;
  switch (ch) {
    case '\a': return;
    case '\b':
      if (con.x > 1) con.x--;
      return;
    case '\n': lineFeed(); return;
    case '\r': con.x = 1; return;
    default: break;
  }
  // Turns the window position into a screen position: with the left edge at 21, cursor column 3 is
  // screen column 23.
  int row = con.top + con.y - 1, col = con.left + con.x - 1;
  con.cells[row - 1][col - 1][0] = static_cast<uint8_t>(ch);
  con.cells[row - 1][col - 1][1] = static_cast<uint8_t>(con.attribute);
  // The wrap happens as soon as the last column is written, not at the next character, so filling
  // the bottom right cell of the window scrolls it at once.
  if (++con.x > windowWidth()) {
    con.x = 1;
    lineFeed();
  }
}

int consolePrint(const char *format, ...) {
  char text[1024];
  va_list args;
  va_start(args, format);
  int n = std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  if (n < 0) return 0;
  // vsnprintf returns the length the whole text would have had, so a longer text is cut to the
  // 1023 characters that are in the buffer.
  if (n >= static_cast<int>(sizeof text)) n = sizeof text - 1;
  // Going through unsigned char keeps character codes above 127 from turning negative.
  for (int i = 0; i < n; i++) consolePutChar(static_cast<unsigned char>(text[i]));
  return n;
}

// Edges are screen positions, whatever the window. The buffer needs two bytes for each cell, so 40
// columns by 10 rows take 800.
int saveCells(int left, int top, int right, int bottom, uint8_t *buffer) {
  if (!fits(left, top, right, bottom)) return 0;
  size_t width = static_cast<size_t>(right - left + 1) * 2;
  for (int r = top; r <= bottom; r++, buffer += width) std::memcpy(buffer, &con.cells[r - 1][left - 1], width);
  return 1;
}

// The rows are read back packed at this rectangle's width, so it must have the size that was
// saved. The cursor and the attribute are not restored.
int restoreCells(int left, int top, int right, int bottom, const uint8_t *buffer) {
  con.generation++;
  if (!fits(left, top, right, bottom)) return 0;
  size_t width = static_cast<size_t>(right - left + 1) * 2;
  for (int r = top; r <= bottom; r++, buffer += width) std::memcpy(&con.cells[r - 1][left - 1], buffer, width);
  return 1;
}

void deleteLine() {
  con.generation++;
  // The cursor's window row becomes a screen row; the rows below it move up and the window's last
  // row is blanked. The cursor does not move.
  scrollUp(con.top + con.y - 1, con.bottom);
}
void insertLine() {
  con.generation++;
  // The cursor's row is blanked after it and those below move down, and the window's last row is
  // lost.
  scrollDown(con.top + con.y - 1, con.bottom);
}

// console.h - the 80x25 colour text console: a model of the screen's cells
// (a code-page-437 character byte and an attribute byte each) with a window,
// a cursor and a text attribute. Front ends (frontend.h) show the model; the
// keys they supply are read through console_input.h, included here.
#pragma once
#include <cstdint>

#include "platform/console/console_input.h"  // the keyboard and mouse
#include "platform/console/screen_cells.h"   // the screen size and its cells

// The console state as the console reports it (1-based screen coordinates;
// the cursor relative to the window).
struct TextInfo {
  uint8_t winLeft, winTop, winRight, winBottom;
  uint8_t attribute;    // current text attribute
  uint8_t normalAttr;   // attribute found at start
  uint8_t currentMode;  // text mode number (3: 80x25, 16 colours)
  uint8_t screenHeight, screenWidth;
  uint8_t curX, curY;  // cursor column and row within the window
  bool operator==(const TextInfo &) const = default;
};

// Puts the console in its start state: blank screen in attribute 0x07,
// full-screen window, cursor at the top left, mode 3; no key or mouse event
// half read, no quit request, Num Lock on (bios.h); and no front end chosen
// (useFrontEnd, or startHeadless for a key script, chooses one).
void resetConsole();

void setTextMode(int mode);  // mode 3 is the only text mode; clears the screen
void readTextInfo(TextInfo *info);
// Sets the active window; a rectangle that does not fit the screen is ignored.
void setWindow(int left, int top, int right, int bottom);
void moveCursor(int col, int row);  // window coordinates, 1-based
int cursorColumn();                 // window coordinates
int cursorRow();
void setAttribute(int attribute);
void setForeground(int colour);  // 0..15; keeps the background (and blink bit)
void setBackground(int colour);  // 0..7 (or 0..15); keeps the foreground
int currentAttribute();
void clearWindow();  // blanks in the current attribute, cursor home
// Formatted output at the cursor: wraps at the window's right edge and
// scrolls at its bottom; '\b' moves one column left, '\n' to the next line,
// '\r' to column 1, '\a' is ignored. Returns the number of characters.
int consolePrint(const char *format, ...) __attribute__((format(printf, 1, 2)));
void consolePutChar(int ch);
// Copies the cells of a screen rectangle (1-based, inclusive) to a buffer of
// 2 bytes per cell, row by row, and back. Returns 1, or 0 when the rectangle
// does not fit the screen.
int saveCells(int left, int top, int right, int bottom, uint8_t *buffer);
int restoreCells(int left, int top, int right, int bottom, const uint8_t *buffer);
void deleteLine();  // the cursor's line in the window
void insertLine();

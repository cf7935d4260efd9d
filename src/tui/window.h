// window.h - a pop-up window: its frame's place on the screen and the cells
// saved under it. openWindow gives one out and only closeWindow releases it,
// wherever its block came from (the memory pool, or a reserve block when the
// pool is exhausted).
#pragma once
#include <cstdint>

#include "platform/console/console.h"

class Window {
 public:
  Window() = default;
  Window(Window &&other) noexcept { *this = static_cast<Window &&>(other); }
  Window &operator=(Window &&other) noexcept;
  Window(const Window &) = delete;
  Window &operator=(const Window &) = delete;
  // A window dropped without closeWindow gives its block back and leaves the
  // screen as it is.
  ~Window() { release(); }

  // 1 while the window holds a saved screen. The frame's place is kept even
  // when it does not.
  explicit operator bool() const { return cells_ != nullptr; }
  int left() const { return left_; }
  int top() const { return top_; }
  int right() const { return right_; }
  int bottom() const { return bottom_; }
  bool operator==(const Window &) const = default;

 private:
  friend Window openWindow(int, int, int, int, int, int, int, const uint8_t *);
  friend void closeWindow(Window &);
  void release();

  uint8_t *cells_ = nullptr;  // character then attribute, row by row, shadow included
  int8_t reserve_ = -1;       // index of the reserve block holding cells_, -1 for the pool
  int16_t left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
};

// Frame styles of openWindow.
constexpr int FRAME_CUSTOM = 0;
constexpr int FRAME_DOUBLE = 1;
constexpr int FRAME_SINGLE = 2;
constexpr int FRAME_DOUBLE_SIDES = 4;

// Saves the screen under a framed, shadowed window and draws it; the console
// window is left at (left, top)-(right, bottom + 1) in the window's attribute.
// For FRAME_CUSTOM, frameChars gives top-left, top-right, bottom-left,
// bottom-right, horizontal and vertical. The result is empty when no block
// could be had (nothing is drawn then).
Window openWindow(int left, int top, int right, int bottom, int background, int foreground, int style,
                  const uint8_t *frameChars = nullptr);
// Puts the saved screen back over the window and its shadow, releases the
// block and leaves w empty. Nothing happens for an empty window.
void closeWindow(Window &w);

constexpr int DIALOG_TOP = 4;  // the top row of every dialog

// A red, double-framed dialog from row DIALOG_TOP to `bottom`, centred on the
// screen: columns (80 - width) / 2 to (80 + width + extraRight) / 2, width
// narrowed so that it and its shadow fit the screen.
Window openDialog(int width, int bottom, int extraRight = 0);

// Reads one key: its character, or 0x80 plus the scan code of an extended key.
int readKey();
// The same, or KEY_MOUSE for a mouse event (lastMouseEvent() tells which):
// for the places that handle the mouse.
int readKeyOrMouse();

// Writes a text at the cursor with its hot letter in the hot colour (the '~'
// not shown), at most `room` characters of it. Returns the number shown.
int writeHotText(const char *text, int foreground, int hot, int room = SCREEN_COLS);
// Writes a text as it is at (column, row) of the console window that a
// pop-up window leaves on its frame, cut at the last column inside the frame,
// so that a text of any length stays inside its window.
void writeInWindow(int column, int row, const char *text);
// Paints list line `row` (0-based) of the current window: a blank, the text
// with its hot letter cut to `width` characters, then hidden blanks up to
// `width` shown characters.
void drawListLine(int row, const char *text, int foreground, int hot, int background, int width);
// Writes two blanks in the attribute and steps back over them.
void hideCursor(int attribute);

// window.cpp - framed, shadowed pop-up windows over a saved screen rectangle,
// list lines with hot letters, the hidden cursor and the key readers.
#include "tui/window.h"

#include <algorithm>
#include <cstring>

#include "platform/console/console.h"
#include "platform/console/keys.h"
#include "platform/memory/memory.h"
#include "tui/tui_state.h"

namespace {
// Frame characters per style: top-left, top-right, bottom-left, bottom-right,
// horizontal, vertical.
constexpr uint8_t FRAME_DOUBLE_CHARS[6] = {0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xBA};
constexpr uint8_t FRAME_SINGLE_CHARS[6] = {0xDA, 0xBF, 0xC0, 0xD9, 0xC4, 0xB3};
constexpr uint8_t FRAME_DOUBLE_SIDES_CHARS[6] = {0xD6, 0xB7, 0xD3, 0xBD, 0xC4, 0xBA};
constexpr uint8_t FRAME_DOUBLE_TOP_CHARS[6] = {0xD5, 0xB8, 0xD4, 0xBE, 0xCD, 0xB3};

// FRAME_CUSTOM hands back the caller's pointer unchecked, and openWindow reads six bytes through
// it, so that style needs a non-null array.
const uint8_t *frameFor(int style, const uint8_t *custom) {
  switch (style) {
    case FRAME_CUSTOM: return custom;
    case FRAME_DOUBLE: return FRAME_DOUBLE_CHARS;
    case FRAME_SINGLE: return FRAME_SINGLE_CHARS;
    case FRAME_DOUBLE_SIDES: return FRAME_DOUBLE_SIDES_CHARS;
    default: return FRAME_DOUBLE_TOP_CHARS;
  }
}
}  // namespace

int readKey() {
  int key = readKeyByte();
  // An extended key arrives as two bytes, 0 and then its scan code: 0 and 0x4B give 0xCB.
  if (key == 0) key = 0x80 + readKeyByte();
  return key;
}

int readKeyOrMouse() {
  MouseEventsAccepted mouse;
  return readKey();
}

Window &Window::operator=(Window &&other) noexcept {
  if (this != &other) {
    // The block held so far goes back first, or overwriting cells_ would leak it.
    release();
    cells_ = other.cells_;
    reserve_ = other.reserve_;
    left_ = other.left_, top_ = other.top_, right_ = other.right_, bottom_ = other.bottom_;
    // Emptying the source leaves the block with one owner; otherwise both destructors would
    // release it.
    other.cells_ = nullptr;
    other.reserve_ = -1;
  }
  return *this;
}

void Window::release() {
  if (!cells_) return;
  // A reserve block is part of tuiState, not the pool, so it is only marked free and must not
  // reach freeBlock.
  if (reserve_ >= 0)
    tuiState.reserveInUse[reserve_] = false;
  else
    freeBlock(cells_);
  cells_ = nullptr;
  reserve_ = -1;
}

Window openWindow(int left, int top, int right, int bottom, int background, int foreground, int style,
                  const uint8_t *frameChars) {
  Window w;
  // Two bytes a cell, with one extra row and two extra columns for the shadow: columns 33 to 48
  // and rows 4 to 6 take 4 * 18 * 2 = 144 bytes.
  size_t size = static_cast<size_t>(bottom - top + 2) * static_cast<size_t>(right - left + 3) * 2;
  w.cells_ = static_cast<uint8_t *>(allocBlock(size));
  // Runs only when the pool gave nothing, and stops at the first free block because cells_ is then
  // set.
  for (int i = 0; !w.cells_ && i < RESERVE_BLOCKS; i++)
    if (!tuiState.reserveInUse[i] && size <= RESERVE_SIZE) {
      tuiState.reserveInUse[i] = true;
      w.reserve_ = static_cast<int8_t>(i);
      w.cells_ = tuiState.reserveBlocks[i];
    }
  w.left_ = static_cast<int16_t>(left), w.top_ = static_cast<int16_t>(top);
  w.right_ = static_cast<int16_t>(right), w.bottom_ = static_cast<int16_t>(bottom);
  if (!w.cells_) return w;
  // Must come before any drawing, and over the same rectangle that closeWindow restores.
  saveCells(left, top, right + 2, bottom + 1, w.cells_);

  setWindow(left + 1, top + 1, right + 2, bottom + 1);  // the shadow
  setBackground(0);
  clearWindow();
  setWindow(left, top, right, bottom);
  setAttribute(background * 16 + foreground);
  clearWindow();
  // One row taller than the frame, so the bottom-right corner does not scroll.
  setWindow(left, top, right, bottom + 1);

  const uint8_t *f = frameFor(style, frameChars);
  int width = right - left + 1;
  consolePutChar(f[0]);
  for (int i = 0; i < width - 2; i++) consolePutChar(f[4]);
  consolePutChar(f[1]);
  for (int r = 2; r <= bottom - top; r++) {
    moveCursor(1, r);
    consolePutChar(f[5]);
    moveCursor(width, r);
    consolePutChar(f[5]);
  }
  // No cursor move is needed: the character just written in the last column has wrapped the cursor
  // to the start of the bottom row.
  consolePutChar(f[2]);
  for (int i = 0; i < width - 2; i++) consolePutChar(f[4]);
  consolePutChar(f[3]);
  return w;
}

void closeWindow(Window &w) {
  if (!w) return;
  restoreCells(w.left_, w.top_, w.right_ + 2, w.bottom_ + 1, w.cells_);
  w.release();
}

Window openDialog(int width, int bottom, int extraRight) {
  // The frame and the shadow two columns right of it stay on the screen.
  width = std::min(width, SCREEN_COLS - 4 - extraRight);
  return openWindow((SCREEN_COLS - width) / 2, DIALOG_TOP, (SCREEN_COLS + width + extraRight) / 2, bottom, 4, 15,
                    FRAME_DOUBLE);
}

namespace {
// Writes text at the cursor, at most room characters; with hot >= 0 a '~'
// marks the letter after it, shown in the colour hot.
int writeUpTo(const char *text, int room, int foreground, int hot) {
  int shown = 0;
  for (const char *p = text; p && *p && shown < room; p++) {
    // A '~' that ends the text has no letter to mark and is shown itself.
    if (hot >= 0 && *p == '~' && p[1]) {
      setForeground(hot);
      consolePutChar(static_cast<unsigned char>(*++p));
      setForeground(foreground);
    } else {
      consolePutChar(static_cast<unsigned char>(*p));
    }
    shown++;
  }
  return shown;
}
}  // namespace

int writeHotText(const char *text, int foreground, int hot, int room) { return writeUpTo(text, room, foreground, hot); }

void writeInWindow(int column, int row, const char *text) {
  TextInfo info;
  readTextInfo(&info);
  moveCursor(column, row);
  // In a window 16 columns wide, column 4 leaves room for 12 characters, columns 4 to 15, so the
  // frame in column 16 survives.
  writeUpTo(text, info.winRight - info.winLeft + 1 - column, 0, -1);
}

void drawListLine(int row, const char *text, int foreground, int hot, int background, int width) {
  setAttribute(background * 16 + foreground);
  moveCursor(1, row + 1);
  consolePutChar(' ');
  int shown = writeHotText(text, foreground, hot, width);
  // Times 17 puts the same colour in both halves of the attribute, 7 giving 0x77.
  setAttribute(background * 17);
  for (; shown < width; shown++) consolePutChar(' ');
}

void hideCursor(int attribute) {
  setAttribute(attribute);
  // The two backspaces return the cursor to its place, now on a cell whose attribute hides it when
  // both its colours are equal, as in 0x44.
  consolePrint("  \b\b");
}

// screen_fit.cpp - the console model laid out on a terminal one row short.
#include "platform/terminal/screen_fit.h"

#include <cstring>
#include <string>

namespace {
constexpr int STATUS_ROW = SCREEN_ROWS - 1;  // 0-based rows
constexpr int LAST_SHORT_ROW = MIN_TERMINAL_ROWS - 1;
constexpr int BAR_GAP = 2;  // blank cells kept between the bar's titles and the status text

bool sameCell(const uint8_t *a, const uint8_t *b) { return a[0] == b[0] && a[1] == b[1]; }

// Whether cells from..to-1 of row are all alike.
bool blankRun(const ScreenCells &s, int row, int from, int to) {
  for (int c = from + 1; c < to; c++)
    if (!sameCell(s[row][c], s[row][from])) return false;
  return true;
}

// The status line's text with its runs of blanks shortened to two.
std::string statusText(const ScreenCells &s) {
  std::string text;
  int blanks = 0;
  for (int c = 0; c < SCREEN_COLS; c++) {
    uint8_t ch = s[STATUS_ROW][c][0];
    if (ch == ' ' || ch == 0) {
      blanks++;
      continue;
    }
    if (!text.empty()) text.append(static_cast<size_t>(blanks < 2 ? blanks : 2), ' ');
    blanks = 0;
    text += static_cast<char>(ch);
  }
  return text;
}

// The first column of the menu bar's free right part, or SCREEN_COLS.
int barFreeFrom(const ScreenCells &s) {
  int last = SCREEN_COLS - 1;
  while (last > 0 && sameCell(s[0][last], s[0][SCREEN_COLS - 1]) && s[0][last][0] == ' ') last--;
  return last + 1 + BAR_GAP;
}
}  // namespace

int fitScreen(const ScreenCells &model, int termRows, ScreenCells &shown, int *cursorRow) {
  std::memcpy(shown, model, sizeof(ScreenCells));
  if (termRows >= SCREEN_ROWS) return SCREEN_ROWS;
  if (*cursorRow > LAST_SHORT_ROW) *cursorRow = LAST_SHORT_ROW;
  if (blankRun(model, LAST_SHORT_ROW, 0, SCREEN_COLS)) {
    std::memcpy(shown[LAST_SHORT_ROW], model[STATUS_ROW], sizeof shown[0]);
    return MIN_TERMINAL_ROWS;
  }
  int from = barFreeFrom(model);
  if (from >= SCREEN_COLS || model[0][SCREEN_COLS - 1][0] != ' ') return MIN_TERMINAL_ROWS;
  std::string text = statusText(model);
  int room = SCREEN_COLS - from;
  if (static_cast<int>(text.size()) > room) text.resize(static_cast<size_t>(room));
  int at = SCREEN_COLS - static_cast<int>(text.size());
  for (size_t i = 0; i < text.size(); i++) {
    shown[0][at + static_cast<int>(i)][0] = static_cast<uint8_t>(text[i]);
    shown[0][at + static_cast<int>(i)][1] = model[STATUS_ROW][0][1];
  }
  return MIN_TERMINAL_ROWS;
}

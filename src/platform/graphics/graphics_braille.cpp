// graphics_braille.cpp - fitting the picture into the terminal with the
// original screen's 4:3 proportions, and shrinking a page without losing its
// one-pixel lines: into braille cells of 2 x 4 dots, or into fewer pixels.
#include "platform/graphics/graphics_braille.h"

#include <algorithm>
#include <cstdint>

namespace {

// Assumed cell size in pixels when the terminal does not report one.
constexpr int DEFAULT_CELL_WIDTH = 10, DEFAULT_CELL_HEIGHT = 20;

// The source pixels [first, end) under target element k of count along an
// axis of size pixels; never empty, so growing picks the nearest pixel.
inline void sourceSpan(int k, int count, int size, int *first, int *end) {
  *first = static_cast<int>(static_cast<int64_t>(k) * size / count);
  *end = std::max(static_cast<int>(static_cast<int64_t>(k + 1) * size / count), *first + 1);
}

// Tally of the lit colours under one target element; allocation free.
struct ColourTally {
  static constexpr int SLOTS = 16;
  uint8_t colour[SLOTS];
  uint16_t count[SLOTS];
  int used = 0;

  void add(uint8_t c) {
    for (int k = 0; k < used; k++)
      if (colour[k] == c) {
        count[k]++;
        return;
      }
    if (used < SLOTS) colour[used] = c, count[used++] = 1;
  }
  // The most frequent colour (ties to the higher number), 0 when none.
  uint8_t winner() const {
    int best = -1;
    for (int k = 0; k < used; k++)
      if (best < 0 || count[k] > count[best] || (count[k] == count[best] && colour[k] > colour[best])) best = k;
    return best < 0 ? 0 : colour[best];
  }
};

// Adds the lit pixels of a rectangle to tally; 1 when any was lit.
inline int tallyRect(const uint8_t *pixels, int width, int x0, int x1, int y0, int y1, ColourTally &tally) {
  int lit = 0;
  for (int y = y0; y < y1; y++) {
    const uint8_t *row = pixels + static_cast<int64_t>(y) * width;
    for (int x = x0; x < x1; x++)
      if (row[x]) lit = 1, tally.add(row[x]);
  }
  return lit;
}

// Braille dot bits by dot row (0..3) and dot column (0..1).
constexpr uint8_t brailleBit[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};

}  // namespace

PictureArea fitPicture(int cols, int rows, int cellWidth, int cellHeight) {
  if (cellWidth <= 0 || cellHeight <= 0) cellWidth = DEFAULT_CELL_WIDTH, cellHeight = DEFAULT_CELL_HEIGHT;
  int64_t width = static_cast<int64_t>(cols) * cellWidth, height = static_cast<int64_t>(rows) * cellHeight;
  if (width * 3 > height * 4)
    width = height * 4 / 3;
  else
    height = width * 3 / 4;
  PictureArea area;
  area.cols = std::clamp(static_cast<int>((width + cellWidth / 2) / cellWidth), 1, std::max(cols, 1));
  area.rows = std::clamp(static_cast<int>((height + cellHeight / 2) / cellHeight), 1, std::max(rows, 1));
  area.left = (cols - area.cols) / 2;
  area.top = (rows - area.rows) / 2;
  area.pixelWidth = static_cast<int>(std::max<int64_t>(width, 1));
  area.pixelHeight = static_cast<int>(std::max<int64_t>(height, 1));
  return area;
}

void brailleCells(const uint8_t *pixels, int width, int height, int cols, int rows, BrailleCell *cells) {
  const int dotCols = cols * 2, dotRows = rows * 4;
  for (int cy = 0; cy < rows; cy++) {
    int y0[4], y1[4];
    for (int r = 0; r < 4; r++) sourceSpan(cy * 4 + r, dotRows, height, &y0[r], &y1[r]);
    for (int cx = 0; cx < cols; cx++) {
      ColourTally tally;
      uint8_t bits = 0;
      for (int c = 0; c < 2; c++) {
        int x0, x1;
        sourceSpan(cx * 2 + c, dotCols, width, &x0, &x1);
        for (int r = 0; r < 4; r++)
          if (tallyRect(pixels, width, x0, x1, y0[r], y1[r], tally)) bits |= brailleBit[r][c];
      }
      cells[cy * cols + cx] = {0x2800u + bits, tally.winner()};
    }
  }
}

void scalePage(const uint8_t *pixels, int width, int height, uint8_t *out, int outWidth, int outHeight) {
  for (int ty = 0; ty < outHeight; ty++) {
    int y0, y1;
    sourceSpan(ty, outHeight, height, &y0, &y1);
    uint8_t *row = out + static_cast<int64_t>(ty) * outWidth;
    for (int tx = 0; tx < outWidth; tx++) {
      int x0, x1;
      sourceSpan(tx, outWidth, width, &x0, &x1);
      ColourTally tally;
      tallyRect(pixels, width, x0, x1, y0, y1, tally);
      row[tx] = tally.winner();
    }
  }
}

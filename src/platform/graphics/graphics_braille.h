// graphics_braille.h - fitting the picture into a terminal with the original
// screen's proportions, and shrinking a page without losing its one-pixel
// lines: into braille cells of 2 x 4 dots, or into fewer pixels.
#pragma once
#include <cstdint>

// Where the picture goes: the largest area with the 4:3 proportions of the
// original screen that fits the terminal, centred; in cells and in pixels.
struct PictureArea {
  int left, top, cols, rows;    // cells (0-based)
  int pixelWidth, pixelHeight;  // the same area in terminal pixels
};
// cellWidth and cellHeight are a cell's size in pixels (0 when unknown: a
// cell is then taken as twice as tall as wide).
PictureArea fitPicture(int cols, int rows, int cellWidth, int cellHeight);

// One braille cell of the picture: U+2800 plus the lit dots, and the most
// frequent lit colour under it (0 when no dot is lit).
struct BrailleCell {
  uint32_t codePoint;
  uint8_t colour;
  bool operator==(const BrailleCell &) const = default;
};
// Converts a page of width x height colour numbers into cols x rows braille
// cells (2 x 4 dots each, row by row); a dot is lit when any pixel under it
// is lit (not colour 0).
void brailleCells(const uint8_t *pixels, int width, int height, int cols, int rows, BrailleCell *cells);

// Scales a page to outWidth x outHeight pixels: when shrinking, a target
// pixel takes the most frequent lit colour under it, so one-pixel lines stay
// unbroken; when growing, the nearest pixel.
void scalePage(const uint8_t *pixels, int width, int height, uint8_t *out, int outWidth, int outHeight);

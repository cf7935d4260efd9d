// screen_image.h - the pictures the web front end shows: the 80x25 text
// screen drawn cell by cell with the console font in the 16 standard
// colours, and the visible graphics page pixel for pixel in its palette.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/web/psf_font.h"

constexpr int TEXT_IMAGE_WIDTH = 80 * CELL_WIDTH;    // 640
constexpr int TEXT_IMAGE_HEIGHT = 25 * CELL_HEIGHT;  // 400

// The text screen as red, green, blue, 255 pixels, TEXT_IMAGE_WIDTH by
// TEXT_IMAGE_HEIGHT; the cursor, when cursorRow >= 0, is the foreground
// colour over the cell's two bottom rows.
void drawTextScreen(const CellFont &font, int cursorColumn, int cursorRow, std::vector<uint8_t> *rgba);
// The visible graphics page the same way, at the mode's width and height.
void drawGraphicsPage(std::vector<uint8_t> *rgba, int *width, int *height);

// screen_image.cpp - the console model and the graphics page turned into
// pixels for the page's canvas.
#include "platform/web/screen_image.h"

#include "platform/console/console.h"
#include "platform/graphics/graphics.h"

namespace {
constexpr int CURSOR_ROWS = 2;

void putPixel(uint8_t *p, const uint8_t rgb[3]) {
  p[0] = rgb[0];
  p[1] = rgb[1];
  p[2] = rgb[2];
  p[3] = 255;
}
}  // namespace

void drawTextScreen(const CellFont &font, int cursorColumn, int cursorRow, std::vector<uint8_t> *rgba) {
  // Every pixel is written below, so a buffer reused from the last frame needs no clearing, and
  // resizing it to the same length keeps its storage.
  rgba->resize(static_cast<size_t>(TEXT_IMAGE_WIDTH) * TEXT_IMAGE_HEIGHT * 4);
  for (int row = 0; row < SCREEN_ROWS; row++)
    for (int col = 0; col < SCREEN_COLS; col++) {
      const uint8_t *glyph = font.glyphs[screenCells[row][col][0]];
      int attribute = screenCells[row][col][1];
      // The low four bits choose the foreground and the bits above them the background: 0x1E draws
      // colour 14 on colour 1.
      const uint8_t *fg = standardRgb[attribute & 15], *bg = standardRgb[attribute >> 4];
      // A negative cursorRow matches no cell, so no cursor is drawn.
      bool cursor = row == cursorRow && col == cursorColumn;
      for (int y = 0; y < CELL_HEIGHT; y++) {
        // On rows 14 and 15 of the cursor's cell all eight bits are set, so the glyph's own pixels
        // there are covered.
        uint8_t bits = cursor && y >= CELL_HEIGHT - CURSOR_ROWS ? 0xFF : glyph[y];
        // Row 1, column 2, y 3 gives (16 + 3) * 640 + 16 = 12176 pixels, or byte 48704.
        uint8_t *p =
            rgba->data() + ((static_cast<size_t>(row) * CELL_HEIGHT + static_cast<size_t>(y)) * TEXT_IMAGE_WIDTH +
                            static_cast<size_t>(col) * CELL_WIDTH) *
                               4;
        for (int x = 0; x < CELL_WIDTH; x++, p += 4) putPixel(p, bits & (0x80 >> x) ? fg : bg);
      }
    }
}

void drawGraphicsPage(std::vector<uint8_t> *rgba, int *width, int *height) {
  const GraphicsModeInfo &mode = graphicsMode();
  *width = mode.width;
  *height = mode.height;
  size_t pixels = static_cast<size_t>(mode.width) * static_cast<size_t>(mode.height);
  rgba->resize(pixels * 4);
  uint8_t palette[256][3];
  // Colours are looked up once each, not once per pixel; the cap at 256 keeps the loop inside
  // palette.
  for (int c = 0; c < mode.colours && c < 256; c++) graphicsPaletteColour(c, palette[c]);
  const uint8_t *page = graphicsVisiblePage();
  for (size_t i = 0; i < pixels; i++) putPixel(rgba->data() + i * 4, palette[page[i]]);
}

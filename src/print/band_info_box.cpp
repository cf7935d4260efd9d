// band_info_box.cpp - the information box on the printed page: the layout
// the screen uses, scaled to the printer's dots, rasterised band by band
// without colours (the ramp as outlined cells).
#include <algorithm>

#include "platform/graphics/graphics.h"
#include "platform/graphics/graphics_font.h"
#include "print/print.h"
#include "view/wire_frame.h"

namespace {

// The four sides of a rectangle, corners included.
void bandRectangle(int left, int top, int right, int bottom, int first, int last) {
  bandLine(left, top, right, top, first, last);
  bandLine(right, top, right, bottom, first, last);
  bandLine(left, bottom, right, bottom, first, last);
  bandLine(left, top, left, bottom, first, last);
}

// A text in the 8x8 font with its top-left corner at (x, y), every font
// pixel a block of scaleX x scaleY dots.
void bandText(const char *text, int x, int y, int scaleX, int scaleY, int first, int last) {
  if (y + 8 * scaleY <= first || y > last) return;
  for (int left = x; *text; text++, left += 8 * scaleX) {
    for (int r = 0; r < 8; r++) {
      int top = y + r * scaleY;
      if (top + scaleY <= first || top > last) continue;
      int bits = graphicsGlyphRow(static_cast<unsigned char>(*text), r);
      for (int c = 0; c < 8; c++) {
        if (!(bits & (0x80 >> c))) continue;
        for (int dy = 0; dy < scaleY; dy++)
          for (int dx = 0; dx < scaleX; dx++) plotDot(left + c * scaleX + dx, top + dy, first, last);
      }
    }
  }
}

int roundedRatio(int dots, int pixels) { return pixels > 0 ? std::max(1, (2 * dots + pixels) / (2 * pixels)) : 1; }

}  // namespace

void infoBoxScale(int *scaleX, int *scaleY) {
  *scaleX = roundedRatio(printState.printJob.mode->rasterWidth, getmaxx() + 1);
  *scaleY = roundedRatio(printState.printJob.mode->rasterHeight, getmaxy() + 1);
}

void bandInfoBox(const InfoBox &box, int first, int last) {
  if (box.bottom < first || box.top > last) return;
  for (int y = std::max(box.top, first); y <= std::min(box.bottom, last); y++)
    for (int x = box.left; x <= box.right; x++) eraseDot(x, y, first, last);
  bandRectangle(box.left, box.top, box.right, box.bottom, first, last);
  for (int i = 0; i < INFO_LINES; i++)
    bandText(box.lines[i], box.textX, box.lineY[i], box.scaleX, box.scaleY, first, last);
  if (!box.ramp) return;
  for (int k = 0; k < HEIGHT_COLOUR_COUNT; k++) {
    int x = box.rampX + k * box.cellWidth;
    bandRectangle(x, box.rampY, x + box.cellWidth, box.rampY + box.cellHeight - 1, first, last);
  }
  bandText(box.low, box.lowX, box.labelY, box.scaleX, box.scaleY, first, last);
  bandText(box.high, box.highX, box.labelY, box.scaleX, box.scaleY, first, last);
}

// band_writers.cpp - the five band writers: each sends the finished band as
// ESC * bit images in its mode (one 8-dot line, three interleaved 8-dot
// passes, or one 24-dot line of three bytes a column) with the paper advance
// its printer needs, and stops at once when Escape is pressed or the printer
// fails.
#include "print/print.h"

namespace {
// Every byte goes to the printer and then the keyboard is looked at.
// 1 when Escape was pressed or the printer stopped the job.
int sendChecked(uint8_t byte) {
  if (printerOut(byte)) return 1;
  return escapeWaiting(1);
}

// ESC * m nL nH: a bit image of rasterWidth columns in mode m.
int sendImageHeader(uint8_t m) {
  int width = printState.printJob.mode->rasterWidth;
  const uint8_t header[5] = {0x1B, 0x2A, m, static_cast<uint8_t>(width % 256), static_cast<uint8_t>(width / 256)};
  for (uint8_t byte : header)
    if (sendChecked(byte)) return PRINT_ABORTED;
  return 0;
}

// One byte a column from plane p.
int sendPlane(int p) {
  int width = printState.printJob.mode->rasterWidth;
  for (int x = 0; x < width; x++)
    if (sendChecked(printState.bandBuffer[p][x])) return PRINT_ABORTED;
  return 0;
}

// Three bytes a column, upper third first.
int sendColumns() {
  int width = printState.printJob.mode->rasterWidth;
  for (int x = 0; x < width; x++)
    for (int p = 0; p < BAND_PLANES; p++)
      if (sendChecked(printState.bandBuffer[p][x])) return PRINT_ABORTED;
  return 0;
}

// ESC J n: the paper moves n/216 inch.
int sendAdvance(uint8_t n) {
  const uint8_t advance[3] = {0x1B, 0x4A, n};
  for (uint8_t byte : advance)
    if (sendChecked(byte)) return PRINT_ABORTED;
  return 0;
}

constexpr uint8_t MODE_SINGLE = 0;      // 8 dots, 60 a inch
constexpr uint8_t MODE_QUADRUPLE = 3;   // 8 dots, 240 a inch
constexpr uint8_t MODE_TRIPLE_24 = 39;  // 24 dots, 180 a inch
constexpr uint8_t MODE_HEX_24 = 40;     // 24 dots, 360 a inch
}  // namespace

// The line end after the 8-inch line feeds 1/216 inch; 23 more make the
// 24/216 inch of the eight pins.
int sendDraft9() {
  if (sendImageHeader(MODE_SINGLE) || sendPlane(0)) return PRINT_ABORTED;
  return sendAdvance(23);
}

// Each pass lands 1/216 inch below the one before; 21 more complete the band.
int sendHigh9() {
  for (int p = 0; p < BAND_PLANES; p++)
    if (sendImageHeader(MODE_QUADRUPLE) || sendPlane(p)) return PRINT_ABORTED;
  return sendAdvance(21);
}

// The line end after the line feeds the 8/60 inch of a band.
int sendDraft24() { return sendImageHeader(MODE_SINGLE) || sendPlane(0) ? PRINT_ABORTED : 0; }

int sendMedium24() { return sendImageHeader(MODE_TRIPLE_24) || sendColumns() ? PRINT_ABORTED : 0; }

int sendHigh24() { return sendImageHeader(MODE_HEX_24) || sendColumns() ? PRINT_ABORTED : 0; }

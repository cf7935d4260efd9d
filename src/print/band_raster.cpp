// band_raster.cpp - the band rasteriser: the one band of printer dots held in
// memory, where a dot of a raster row lands (interleaved passes on the 9-pin
// printer, stacked thirds of a column on the 24-pin), and the segments and
// grid lines of a picture drawn into it band by band.
#include <cstdlib>
#include <cstring>
#include <utility>

#include "model/settings.h"
#include "print/print.h"
#include "view/mesh.h"
#include "view/view_state.h"
#include "view/wire_frame.h"

void clearBand() {
  for (auto &plane : printState.bandBuffer)
    std::memset(plane, 0, static_cast<size_t>(printState.printJob.mode->rasterWidth));
}

namespace {
// The byte and bit of the dot at column x of raster row y, or null when y
// lies outside first..last or x outside the raster.
uint8_t *dotPlace(int x, int y, int first, int last, int *bit) {
  if (y < first || y > last) return nullptr;
  const PrintMode &m = *printState.printJob.mode;
  if (x < 0 || x >= m.rasterWidth) return nullptr;  // a node off the raster: dropped
  int r = (y - 1) % (8 * m.passes);
  int plane;
  if (m.printerType == Star9Pin) {
    plane = r % m.passes;
    *bit = 7 - r / m.passes;
  } else {
    plane = r / 8;
    *bit = 7 - r % 8;
  }
  return &printState.bandBuffer[plane][x];
}
}  // namespace

void plotDot(int x, int y, int first, int last) {
  int bit;
  if (uint8_t *byte = dotPlace(x, y, first, last, &bit)) *byte = static_cast<uint8_t>(*byte | (1 << bit));
}

void eraseDot(int x, int y, int first, int last) {
  int bit;
  if (uint8_t *byte = dotPlace(x, y, first, last, &bit)) *byte = static_cast<uint8_t>(*byte & ~(1 << bit));
}

// The products are formed in 64 bits: a segment can span the whole raster,
// and a node thrown far off it spans the whole int16 range.
void bandLine(int x1, int y1, int x2, int y2, int first, int last) {
  if ((y1 < first && y2 < first) || (y1 > last && y2 > last)) return;
  if (std::abs(x1 - x2) > std::abs(y1 - y2)) {
    if (x1 > x2) std::swap(x1, x2), std::swap(y1, y2);
    long long dx = x2 - x1, dy = y2 - y1;
    for (int x = x1; x <= x2; x++) plotDot(x, y1 + static_cast<int>((x - x1) * dy / dx), first, last);
  } else if (y1 == y2) {
    plotDot(x1, y1, first, last);
  } else {
    if (y1 > y2) std::swap(x1, x2), std::swap(y1, y2);
    long long dx = x2 - x1, dy = y2 - y1;
    for (int y = y1; y <= y2; y++) plotDot(x1 + static_cast<int>((y - y1) * dx / dy), y, first, last);
  }
}

namespace {
// A segment of the grid; none to or from a node kept out of the picture.
inline void gridSegment(int x1, int y1, int x2, int y2, int first, int last) {
  if (x1 == MESH_GAP || x2 == MESH_GAP) return;
  bandLine(x1, y1, x2, y2, first, last);
}
}  // namespace

// Rows i = 0, xSkip, 2 xSkip, .. and n; then columns j = 0, ySkip, .. and m.
void bandGrid(const int16_t (*sx)[MESH_NODES], const int16_t (*sy)[MESH_NODES], int n, int m, int xSkip, int ySkip,
              int first, int last) {
  if (xSkip < 1) xSkip = 1;  // the editor and the loader allow no less; never loop for ever
  if (ySkip < 1) ySkip = 1;
  for (int i = 0;;) {
    for (int j = 1; j <= m; j++) gridSegment(sx[i][j - 1], sy[i][j - 1], sx[i][j], sy[i][j], first, last);
    if (i == n) break;
    i += xSkip;
    if (i > n) i = n;
  }
  for (int j = 0;;) {
    for (int i = 1; i <= n; i++) gridSegment(sx[i - 1][j], sy[i - 1][j], sx[i][j], sy[i][j], first, last);
    if (j == m) break;
    j += ySkip;
    if (j > m) j = m;
  }
}

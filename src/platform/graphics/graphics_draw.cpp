// graphics_draw.cpp - drawing on the active page: clearing it, the current
// position, lines clipped exactly to the screen, circles clipped pixel by
// pixel, and filled rectangles.
#include "platform/graphics/graphics_draw.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/graphics/graphics_state.h"

namespace {

inline void plotClipped(int64_t x, int64_t y) {
  if (x < 0 || y < 0 || x >= gfx.mode.width || y >= gfx.mode.height) return;
  noteDrawnOn();
  gfx.active[y * gfx.mode.width + x] = static_cast<uint8_t>(gfx.colour);
}

// A line as seen along its major axis: step i (0..n) lies at major
// coordinate a1 + i and minor coordinate b1 + sb * minorOffset(i).
struct LineWalk {
  int64_t a1, b1;  // start point, in (major, minor) order
  int64_t n, m;    // steps along the major axis, total minor change
  int sb;          // direction of the minor axis, +1 or -1
};

// Minor-axis offset of step i: i * m / n rounded to nearest, halves away
// from the start. Exact for any int end points.
inline int64_t minorOffset(const LineWalk &w, int64_t i) {
  if (w.m == 0) return 0;
  return static_cast<int64_t>((static_cast<__int128>(2) * i * w.m + w.n) / (static_cast<__int128>(2) * w.n));
}

// First step in [lo, hi] whose minor offset is at least target (hi + 1 if none).
int64_t firstStepReaching(const LineWalk &w, int64_t lo, int64_t hi, int64_t target) {
  while (lo <= hi) {
    int64_t mid = lo + (hi - lo) / 2;
    if (minorOffset(w, mid) >= target)
      hi = mid - 1;
    else
      lo = mid + 1;
  }
  return lo;
}

// Last step in [lo, hi] whose minor offset is at most target (lo - 1 if none).
int64_t lastStepWithin(const LineWalk &w, int64_t lo, int64_t hi, int64_t target) {
  while (lo <= hi) {
    int64_t mid = lo + (hi - lo) / 2;
    if (minorOffset(w, mid) <= target)
      lo = mid + 1;
    else
      hi = mid - 1;
  }
  return hi;
}

// Draws the steps of w that are on the screen. majorIsX says which screen
// axis is the major one; maxA and maxB are the screen's last coordinates
// along the major and minor axes.
void walkLine(const LineWalk &w, int majorIsX, int64_t maxA, int64_t maxB) {
  int64_t lo = 0, hi = w.n;
  int64_t b2 = w.b1 + w.sb * w.m;
  int wholeLine = w.a1 >= 0 && w.a1 + w.n <= maxA && w.b1 >= 0 && w.b1 <= maxB && b2 >= 0 && b2 <= maxB;
  if (!wholeLine) {
    lo = std::max<int64_t>(0, -w.a1);
    hi = std::min<int64_t>(w.n, maxA - w.a1);
    if (lo > hi) return;
    // The minor coordinate must stay within 0..maxB; minorOffset only grows.
    int64_t offsetLow = w.sb > 0 ? -w.b1 : w.b1 - maxB;
    int64_t offsetHigh = w.sb > 0 ? maxB - w.b1 : w.b1;
    if (minorOffset(w, lo) < offsetLow) lo = firstStepReaching(w, lo, hi, offsetLow);
    if (lo <= hi && minorOffset(w, hi) > offsetHigh) hi = lastStepWithin(w, lo, hi, offsetHigh);
    if (lo > hi) return;
  }

  int64_t twoN = 2 * w.n, twoM = 2 * w.m;
  int64_t b = w.b1, error = w.n;  // the start of the whole line
  if (lo > 0) {
    b += w.sb * minorOffset(w, lo);
    error = static_cast<int64_t>((static_cast<__int128>(2) * lo * w.m + w.n) % twoN);
  }
  const int width = gfx.mode.width;
  const uint8_t colour = static_cast<uint8_t>(gfx.colour);
  uint8_t *page = gfx.active;
  noteDrawnOn();
  for (int64_t i = lo; i <= hi; i++) {
    int64_t a = w.a1 + i;
    if (majorIsX)
      page[b * width + a] = colour;
    else
      page[a * width + b] = colour;
    error += twoM;
    if (error >= twoN) {
      error -= twoN;
      b += w.sb;
    }
  }
}

}  // namespace

void cleardevice() {
  blankPage(gfx.activePage);
  gfx.x = gfx.y = 0;
  noteDrawing();
}

void moveto(int x, int y) {
  gfx.x = x;
  gfx.y = y;
}

int getx() { return gfx.x; }
int gety() { return gfx.y; }

int getpixel(int x, int y) {
  if (x < 0 || y < 0 || x >= gfx.mode.width || y >= gfx.mode.height) return -1;
  return gfx.active[y * gfx.mode.width + x];
}

// Both end points are drawn. The pixels do not depend on the order of the
// end points, and the part on the screen is exactly the part of the whole
// line that lies there.
void line(int x1, int y1, int x2, int y2) {
  int64_t dx = static_cast<int64_t>(x2) - x1, dy = static_cast<int64_t>(y2) - y1;
  int majorIsX = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
  int64_t a1 = majorIsX ? x1 : y1, b1 = majorIsX ? y1 : x1;
  int64_t a2 = majorIsX ? x2 : y2, b2 = majorIsX ? y2 : x2;
  if (a2 < a1) std::swap(a1, a2), std::swap(b1, b2);
  LineWalk w = {a1, b1, a2 - a1, b2 >= b1 ? b2 - b1 : b1 - b2, b2 >= b1 ? 1 : -1};
  int64_t maxX = gfx.mode.width - 1, maxY = gfx.mode.height - 1;
  walkLine(w, majorIsX, majorIsX ? maxX : maxY, majorIsX ? maxY : maxX);
  noteDrawing();
}

void lineto(int x, int y) {
  line(gfx.x, gfx.y, x, y);
  gfx.x = x;
  gfx.y = y;
}

// A round circle of the given radius in pixels (radius 0 is one pixel).
void circle(int x, int y, int radius) {
  if (radius < 0) return;
  int64_t cx = x, cy = y, r = radius;
  if (cx + r < 0 || cy + r < 0 || cx - r >= gfx.mode.width || cy - r >= gfx.mode.height) return;
  int64_t px = r, py = 0, d = 1 - r;
  while (px >= py) {
    plotClipped(cx + px, cy + py), plotClipped(cx - px, cy + py);
    plotClipped(cx + px, cy - py), plotClipped(cx - px, cy - py);
    plotClipped(cx + py, cy + px), plotClipped(cx - py, cy + px);
    plotClipped(cx + py, cy - px), plotClipped(cx - py, cy - px);
    py++;
    if (d <= 0) {
      d += 2 * py + 1;
    } else {
      px--;
      d += 2 * (py - px) + 1;
    }
  }
  noteDrawing();
}

void bar(int left, int top, int right, int bottom) {
  int64_t x1 = std::max<int64_t>(std::min(left, right), 0);
  int64_t x2 = std::min<int64_t>(std::max(left, right), gfx.mode.width - 1);
  int64_t y1 = std::max<int64_t>(std::min(top, bottom), 0);
  int64_t y2 = std::min<int64_t>(std::max(top, bottom), gfx.mode.height - 1);
  if (y1 <= y2 && x1 <= x2) noteDrawnOn();
  for (int64_t y = y1; y <= y2 && x1 <= x2; y++)
    std::memset(gfx.active + y * gfx.mode.width + x1, gfx.colour, static_cast<size_t>(x2 - x1 + 1));
  noteDrawing();
}

// Sets one pixel of the active page when it is on the screen (the text
// drawing uses it).
void graphicsPlot(int64_t x, int64_t y) { plotClipped(x, y); }

void putpixel(int x, int y, int colour) {
  int saved = gfx.colour;
  gfx.colour = colour & gfx.maxColour;
  plotClipped(x, y);
  gfx.colour = saved;
  noteDrawing();
}

PagePixels beginDirectDrawing() {
  noteDrawnOn();
  return {gfx.active, gfx.mode.width, gfx.mode.height};
}

void endDirectDrawing() { noteDrawing(); }

// hidden_lines.h - hidden-line removal for wire frames. Opaque triangles
// (the cells of two-parameter surfaces) are rasterised into a buffer that
// keeps, per pixel, the depth a point must reach to be seen there; points of
// lines are then tested against it pixel by pixel for the screen, or a
// segment is cut into its visible parameter intervals for vector output.
//
// Coordinates are screen pixels, x to the right and y downward, with the
// centre of pixel (x, y) at the integer point (x, y). Depth grows toward the
// viewer: a larger depth is nearer. Anything off the raster counts as seen,
// since nothing is stored there that could hide it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

struct HiddenVertex {
  float x, y;   // screen position in pixels
  float depth;  // larger is nearer the viewer
};

// The part t0 <= t <= t1 of a segment p + t (q - p).
struct HiddenSpan {
  float t0, t1;
};

class HiddenLines {
 public:
  // Starts a frame on a raster of width x height pixels with nothing in it.
  // The buffer is kept from frame to frame, so only a larger raster than any
  // before allocates.
  void begin(int width, int height);

  // One opaque triangle. Triangles with a corner that is not finite, or
  // with (next to) no area on the screen, hide nothing.
  void addTriangle(HiddenVertex a, HiddenVertex b, HiddenVertex c);

  // Every cell of a surface's grid of rows x cols nodes as two triangles;
  // node (i, j) is at index i * stride + j of each plane. A node whose sx
  // (or sy or depth) is not finite is a gap: no cell touching it hides
  // anything. A grid with a single row or column has no cells.
  void addGrid(const float *sx, const float *sy, const float *depth, int stride, int rows, int cols);
  // The same for several grids at once, the raster's two halves filled on
  // two cores where there are two, split near splitRow(): frame by frame
  // the split moves toward where both halves take as long.
  struct Grid {
    const float *sx, *sy, *depth;
    int stride, rows, cols;
  };
  void addGrids(const Grid *grids, int count);
  // begin() and addGrids() in one, the rows begin would clear cleared by
  // the two halves as they fill.
  void beginWithGrids(int width, int height, const Grid *grids, int count);

  // The row with about half the last addGrids' nodes above it and half
  // below (half the raster's height before any): work over the raster
  // split there is about even.
  int splitRow() const { return splitRow_; }

  // Whether a point of a line at pixel (x, y) with this depth is in front of,
  // or on, whatever covers that pixel. Points of a surface's own grid lines
  // are on it: the test allows for the rounding of the drawn line to pixels
  // (up to about a pixel sideways) at the occluder's depth slope, plus a
  // small share of the depth range of all occluders for float rounding.
  bool visible(int x, int y, float depth) const {
    if (static_cast<unsigned>(x) >= static_cast<unsigned>(width_) ||
        static_cast<unsigned>(y) >= static_cast<unsigned>(height_))
      return true;
    return seen(x, y, depth);
  }

  // Depth of pixel (x, y) of the drawn line from (x1, y1) to (x2, y2): the
  // ends' depths interpolated by t along the major axis, t = (x - x1) /
  // (x2 - x1) when |x2 - x1| >= |y2 - y1|, else (y - y1) / (y2 - y1); so at
  // step i of n along that axis, t = i / n (see lineDepth).
  static float depthAt(int x1, int y1, float d1, int x2, int y2, float d2, int x, int y);

  // The same for step i of n: d1 + (d2 - d1) / n * i, exactly d2 at the end.
  static float lineDepth(float d1, float d2, int64_t i, int64_t n) {
    if (i >= n) return n == 0 ? d1 : d2;
    return d1 + (d2 - d1) / static_cast<float>(n) * static_cast<float>(i);
  }

  // Calls plot(x, y) for each visible pixel of the ordinary line (x1, y1)-
  // (x2, y2) that lies on the raster. The line is the one the screen draws:
  // n steps along the major axis, the minor offset of step i being i * m / n
  // rounded to nearest with halves away from the start; so the pixels
  // plotted are always some of the plain line's pixels. Pixels off the
  // raster are skipped, as the screen would clip them.
  template <class Plot>
  void forEachVisiblePixel(int x1, int y1, float d1, int x2, int y2, float d2, Plot &&plot) const;

  // How much of that line forEachVisiblePixel would plot: every one of its
  // pixels (each on the raster and seen), none, or some. A line seen whole
  // can be drawn as the ordinary line.
  enum class Sight { None, Part, Whole };
  Sight sightOf(int x1, int y1, float d1, int x2, int y2, float d2) const {
    int64_t seenSteps = 0;
    const int64_t steps = walkOnRaster(x1, y1, d1, x2, y2, d2, [&](int, int, bool seen) { seenSteps += seen; });
    return seenSteps == 0 ? Sight::None : seenSteps == steps ? Sight::Whole : Sight::Part;
  }

  // The visible parts of segment p -> q, in increasing t and merged, into
  // spans (cleared first; its storage is reused). The segment is sampled at
  // least once per pixel of its length; the border between a seen and a
  // hidden sample is put halfway between them, so each border is within
  // about a pixel of the true one. Parts off the raster count as seen. A
  // segment with an end that is not finite gives no spans.
  void visibleSpans(HiddenVertex p, HiddenVertex q, std::vector<HiddenSpan> &spans) const;

  // Calls visit(x, y, seen) for each pixel of the same line that is on the
  // raster, in order, seen saying whether it is visible; returns the number
  // of steps of the whole line, on the raster or not.
  template <class Visit>
  int64_t walkOnRaster(int x1, int y1, float d1, int x2, int y2, float d2, Visit &&visit) const;

  int width() const { return width_; }
  int height() const { return height_; }
  bool operator==(const HiddenLines &) const = default;

 private:
  // visible() for a pixel known to be on the raster.
  bool seen(int x, int y, float depth) const {
    return shows(depth, need_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)], slack_);
  }
  // Whether a point at this depth is seen where need is the least depth seen.
  static bool shows(float depth, float need, float slack) { return !(depth + slack < need); }
  void noteDepths(float lo, float hi);
  // Rows from..to - 1.
  struct RowSpan {
    int from, to;
  };
  // begin() but for clearing: gives the rows still to be cleared.
  RowSpan startFrame(int width, int height);
  void clearRows(int from, int to);
  // addGrids(), each half first clearing its part of the stale rows.
  void fillGrids(const Grid *grids, int count, RowSpan stale);

  std::vector<float> need_;  // per pixel, the least depth still seen there
  int width_ = 0, height_ = 0;
  int firstRow_ = 0, lastRow_ = -1;  // the rows filled since begin (none: lastRow_ < firstRow_)
  int splitRow_ = 0;
  int fillSplitShift_ = 0;              // rows from splitRow_ to where the two halves split the filling
  float lowDepth_ = 0, highDepth_ = 0;  // depth range of the occluders so far
  bool anyDepth_ = false;
  float slack_ = 0;  // allowance for float rounding, from that range
};

template <class Plot>
void HiddenLines::forEachVisiblePixel(int x1, int y1, float d1, int x2, int y2, float d2, Plot &&plot) const {
  walkOnRaster(x1, y1, d1, x2, y2, d2, [&](int x, int y, bool seen) {
    if (seen) plot(x, y);
  });
}

template <class Visit>
[[gnu::always_inline]] inline int64_t HiddenLines::walkOnRaster(int x1, int y1, float d1, int x2, int y2, float d2,
                                                                Visit &&visit) const {
  const int64_t dx = static_cast<int64_t>(x2) - x1, dy = static_cast<int64_t>(y2) - y1;
  const int64_t ax = dx < 0 ? -dx : dx, ay = dy < 0 ? -dy : dy;
  const bool xMajor = ax >= ay;
  const int64_t n = xMajor ? ax : ay, m = xMajor ? ay : ax;
  const int64_t a1 = xMajor ? x1 : y1, b1 = xMajor ? y1 : x1;
  const int sa = (xMajor ? dx : dy) < 0 ? -1 : 1, sb = (xMajor ? dy : dx) < 0 ? -1 : 1;
  const int64_t lastA = (xMajor ? width_ : height_) - 1;
  // Only the steps whose major coordinate is on the raster.
  int64_t lo = sa > 0 ? -a1 : a1 - lastA, hi = sa > 0 ? lastA - a1 : a1;
  if (lo < 0) lo = 0;
  if (hi > n) hi = n;
  if (lo > hi) return n + 1;
  // Step i's minor offset is q, the remainder of 2 i m + n over 2 n being r.
  const int64_t twoN = 2 * n;
  int64_t q = 0, r = n;
  if (lo > 0) {
    const __int128 start = static_cast<__int128>(2) * lo * m + n;
    q = static_cast<int64_t>(start / twoN);
    r = static_cast<int64_t>(start % twoN);
  }
  const float step = n == 0 ? 0.0f : (d2 - d1) / static_cast<float>(n);
  const uint64_t lastB = static_cast<uint64_t>(xMajor ? height_ : width_) - 1;
  int64_t b = b1 + sb * q;
  // Kept in locals: what visit writes cannot change them.
  const float *need = need_.data(), slack = slack_;
  const size_t width = static_cast<size_t>(width_);
  // The steps, with which axis is the major one known to the compiler.
  auto walk = [&](auto xMajorIsTrue) {
    constexpr bool kXMajor = decltype(xMajorIsTrue)::value;
    for (int64_t i = lo;; ++i) {
      if (static_cast<uint64_t>(b) <= lastB) {
        const int a = static_cast<int>(a1 + sa * i);
        const int x = kXMajor ? a : static_cast<int>(b), y = kXMajor ? static_cast<int>(b) : a;
        const float d = i == n && n > 0 ? d2 : d1 + step * static_cast<float>(i);  // as lineDepth(d1, d2, i, n)
        visit(x, y, shows(d, need[static_cast<size_t>(y) * width + static_cast<size_t>(x)], slack));
      }
      if (i == hi) break;
      r += 2 * m;
      const bool carry = r >= twoN;
      r -= carry ? twoN : 0;
      b += carry ? sb : 0;
    }
  };
  if (xMajor)
    walk(std::true_type{});
  else
    walk(std::false_type{});
  return n + 1;
}

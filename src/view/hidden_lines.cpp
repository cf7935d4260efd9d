// hidden_lines.cpp - the depth raster behind hidden-line removal: clearing
// it, rasterising opaque triangles and grid cells row span by row span,
// and cutting segments into their visible parts.
#include "view/hidden_lines.h"

#include "platform/cores/two_cores.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>

namespace {

// How far, in pixels, a point of a drawn line may sit from the true line:
// half a pixel from rounding its ends, half a pixel more across the line
// from rounding each step, and some room for the cells that meet at a node.
// A triangle is set back by this many pixels' worth of its depth slope.
constexpr float kSetBackPixels = 2.0f;

// A pixel centre this close outside a triangle still counts as covered, so
// that two triangles sharing an edge leave no pixel between them however
// the float edge tests round.
constexpr float kCoverMargin = 1.0f / 64.0f;

// Twice the screen area under which a triangle is taken as edge-on.
constexpr float kMinDoubleArea = 1e-6f;

// Shares of the occluders' depth range and of their largest depth that a
// point may lie behind them and still be on them: float rounding.
constexpr float kRangeShare = 1e-4f;
constexpr float kMagnitudeShare = 1e-6f;

constexpr float kNothing = -std::numeric_limits<float>::infinity();

inline bool finite(HiddenVertex v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.depth); }

// Corners further out than this are taken as not finite: their differences
// and products must stay finite in float.
constexpr float kFarOff = 1e18f;

inline bool usable(HiddenVertex v) {
  return std::fabs(v.x) < kFarOff && std::fabs(v.y) < kFarOff && std::fabs(v.depth) < kFarOff;
}

// An edge that rises less than this many pixels bounds no row by itself.
constexpr float kFlatEdge = 1.0f / 1024.0f;

constexpr float kHuge = std::numeric_limits<float>::max();

// Eight-float vectors are passed by value between the helpers below. With
// and without AVX such calls pass them differently, and the filling runs
// in both (FILL_ON_EVERY_PROCESSOR): so every helper taking or giving one
// is always inlined, in every build, and no such call is ever made.
#pragma GCC diagnostic ignored "-Wpsabi"

// Filling rows is done eight pixels at a time: on processors with AVX2 in
// one instruction each, on others in two halves of four. Both give the same
// bits (the same operations on each lane, none fused).
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define FILL_ON_EVERY_PROCESSOR __attribute__((target_clones("avx2", "default")))
#else
#define FILL_ON_EVERY_PROCESSOR
#endif

// The compiler's vector extension: a group of pixels of a row, or of rows,
// done together (a comparison gives -1 in the lanes where it holds).
constexpr int kLanes = 8;
typedef float Lanes __attribute__((vector_size(kLanes * sizeof(float))));
typedef int LanesInt __attribute__((vector_size(kLanes * sizeof(int))));
constexpr Lanes kLaneIndex = {0, 1, 2, 3, 4, 5, 6, 7};

[[gnu::always_inline]] inline Lanes splat(float v) { return Lanes{} + v; }

// Keeps the nearer of z and the values stored at p[0..kLanes-1].
[[gnu::always_inline]] inline void keepNearer(float *p, Lanes z) {
  Lanes old;
  std::memcpy(&old, p, sizeof old);
  const Lanes now = z > old ? z : old;
  std::memcpy(p, &now, sizeof now);
}

// ceil for v >= 0 without a library call.
inline int ceilOfNonNegative(float v) {
  int whole = static_cast<int>(v);
  return whole + (static_cast<float>(whole) < v);
}

// Depth less the set-back: z0 + gx (x - x0) + gy (y - y0).
struct Plane {
  float x0, y0, z0, gx, gy;
  float slope() const { return std::fabs(gx) + std::fabs(gy); }
};

// The depth's slope along x and y of the plane through a, b - a and c - a
// (given as differences from a), whose doubleArea is (b - a) x (c - a).
// V is a float, or a vector of them for several planes at once.
template <class V>
[[gnu::always_inline]] inline void planeGradients(V bx, V by, V bz, V cx, V cy, V cz, V doubleArea, V &gx, V &gy) {
  gx = (bz * cy - cz * by) / doubleArea;
  gy = (cz * bx - bz * cx) / doubleArea;
}

// The plane through a, b, c, whose doubleArea is (b - a) x (c - a) > 0;
// false if it is too steep for a float.
[[gnu::always_inline]] inline bool planeThrough(HiddenVertex a, HiddenVertex b, HiddenVertex c, float doubleArea,
                                                Plane &plane) {
  plane = {a.x, a.y, a.depth, 0.0f, 0.0f};
  planeGradients(b.x - a.x, b.y - a.y, b.depth - a.depth, c.x - a.x, c.y - a.y, c.depth - a.depth, doubleArea, plane.gx,
                 plane.gy);
  return std::isfinite(plane.gx) && std::isfinite(plane.gy);
}

inline float cross(float ax, float ay, float bx, float by) { return ax * by - ay * bx; }

// The raster as one pass fills it: only rows bandTop..bandBottom, so that
// two passes over the same cells can fill the two halves at once.
struct Raster {
  float *need;
  int width, height;
  int bandTop, bandBottom;
  int firstRow, lastRow;  // widened to take in the rows filled
};

// What filling a convex outline takes, worked out before its pixels: its
// rows y0..y1 (within the band), the groups of lanes on each, x bounded on
// each row by the lines lowX + lowK y from below and highX + highK y from
// above, one of each per edge, and its depth planes as base + gx x + gy y.
struct Outline {
  int y0, y1, groups;
  float lowX[4], lowK[4], highX[4], highK[4];
  float base1, gx1, gy1, base2, gx2, gy2;
};

// The rows of a convex outline of corners whose bounding box is left..right
// and top..bottom, within the raster and the band, widened by the margin:
// false when none are.
bool outlineRows(const Raster &raster, float left, float right, float top, float bottom, Outline &outline,
                 float &leftmost, float &rightmost) {
  const float lastX = static_cast<float>(raster.width - 1), lastY = static_cast<float>(raster.height - 1);
  if (right < -kCoverMargin || bottom < -kCoverMargin || left > lastX + kCoverMargin || top > lastY + kCoverMargin)
    return false;
  leftmost = std::max(left - kCoverMargin, 0.0f);
  rightmost = std::min(right + kCoverMargin, lastX);
  outline.y0 = std::max(ceilOfNonNegative(std::max(top - kCoverMargin, 0.0f)), raster.bandTop);
  outline.y1 = std::min(static_cast<int>(std::min(bottom + kCoverMargin, lastY)), raster.bandBottom);
  outline.groups = (static_cast<int>(rightmost) - ceilOfNonNegative(leftmost) + kLanes) / kLanes;
  return outline.y0 <= outline.y1;
}

// Depth at x = 0 on row y is base + gy y.
inline float planeBase(const Plane &plane) { return plane.z0 - plane.gy * plane.y0 - plane.gx * plane.x0; }

// Fills the rows of an outline at the depth of its first plane; with two,
// at the nearer (Nearer) or farther of the two at each pixel.
template <int Planes, bool Nearer>
FILL_ON_EVERY_PROCESSOR void fillOutline(Raster &raster, const Outline &outline) {
  raster.firstRow = std::min(raster.firstRow, outline.y0);
  raster.lastRow = std::max(raster.lastRow, outline.y1);
  // Copies, which the stores into the raster cannot be taken to change.
  const Outline o = outline;
  float *const need = raster.need;
  const size_t width = static_cast<size_t>(raster.width);
  const float lastX = static_cast<float>(raster.width - 1);
  const Lanes gx1 = splat(o.gx1), gx2 = splat(o.gx2);
  const Lanes step = splat(static_cast<float>(kLanes));
  const Lanes step1 = step * gx1, step2 = step * gx2;
  for (int y = o.y0; y <= o.y1; y += kLanes) {
    // The bounds of kLanes rows at once, worked out ahead of their pixels.
    // Every lo has the bounding box's left in it, so it is at least 0; kept
    // to at most one past the raster, it converts to int safely.
    const Lanes rows = static_cast<float>(y) + kLaneIndex;
    Lanes lo = o.lowX[0] + o.lowK[0] * rows, hi = o.highX[0] + o.highK[0] * rows;
    for (int e = 1; e < 4; ++e) {
      const Lanes l = o.lowX[e] + o.lowK[e] * rows, h = o.highX[e] + o.highK[e] * rows;
      lo = lo > l ? lo : l;
      hi = hi < h ? hi : h;
    }
    lo = lo < splat(lastX + 1.0f) ? lo : splat(lastX + 1.0f);
    const LanesInt whole = __builtin_convertvector(lo, LanesInt);
    const LanesInt xls = whole - (__builtin_convertvector(whole, Lanes) < lo);  // ceil: the mask is -1
    const int rowsHere = o.y1 - y + 1 < kLanes ? o.y1 - y + 1 : kLanes;
    for (int r = 0; r < rowsHere; ++r) {
      if (!(lo[r] <= hi[r])) continue;
      const int xl = xls[r];
      const float fy = rows[r];
      float *p = need + static_cast<size_t>(y + r) * width + xl;
      // kLanes pixels at a time, as many times on every row as the widest
      // row can need, so that the loop's branch goes the same way on every
      // row; lanes past hi get -infinity added, which leaves the stored
      // value. A row's groups end less than twice the raster's width from
      // its start, so the buffer keeps two rows and a group to spare.
      const Lanes last = splat(hi[r]);
      Lanes x = static_cast<float>(xl) + kLaneIndex;
      Lanes z = o.base1 + o.gy1 * fy + gx1 * x, w = o.base2 + o.gy2 * fy + gx2 * x;
      for (int group = 0; group < o.groups; ++group, x += step, z += step1, w += step2, p += kLanes) {
        Lanes near = z;
        if (Planes == 2) {
          if (Nearer)
            near = z > w ? z : w;
          else
            near = z < w ? z : w;
        }
        keepNearer(p, near + (x <= last ? splat(0.0f) : splat(kNothing)));
      }
    }
  }
}

// The bounds of x along a row that the edges of a convex outline a b c d
// give, turning as a, b, c of a triangle with positive doubleArea (a
// triangle is a b c a). Each slanted edge bounds x from one side: x = p.x +
// k (y - p.y), moved out by the margin measured across the edge (taken with
// |dx| + |dy| for the length, so a little more than the margin). Edges going
// down the screen bound x from above, the others from below; the bounds of
// the other kind, and those of an edge (nearly) along a row, are the
// bounding box's, leftmost..rightmost. Each is kept as x = x0 + k y; x0 is
// good to a few float steps of k y, and an edge only bounds rows within
// about a pixel of k's size of its ends, well inside the margin's (|k| + 1)
// share. V is a float, or a vector of them for several outlines at once.
template <class V>
[[gnu::always_inline]] inline void edgeBounds(const V *xs, const V *ys, V leftmost, V rightmost, V *lowX, V *lowK,
                                              V *highX, V *highK) {
  const V zero = V{} + 0.0f, one = V{} + 1.0f;
  for (int e = 0; e < 4; ++e) {
    const V edgeX = xs[(e + 1) % 4] - xs[e], edgeY = ys[(e + 1) % 4] - ys[e];
    const auto down = edgeY >= kFlatEdge, up = edgeY <= -kFlatEdge;
    const V k = edgeX / (down | up ? edgeY : one);
    const V out = kCoverMargin * ((k < 0 ? -k : k) + 1.0f), atRowZero = xs[e] - k * ys[e];
    lowK[e] = up ? k : zero;
    lowX[e] = up ? atRowZero - out : leftmost;
    highK[e] = down ? k : zero;
    highX[e] = down ? atRowZero + out : rightmost;
  }
}

// Fills the rows of a triangle a b c with positive doubleArea at the
// plane's depth, widened by the margin on every side. (The convex cells of
// a grid are filled by fillCells.)
void fillTriangle(Raster &raster, HiddenVertex a, HiddenVertex b, HiddenVertex c, const Plane &plane) {
  Outline outline;
  float leftmost, rightmost;
  if (!outlineRows(raster, std::min({a.x, b.x, c.x}), std::max({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}),
                   std::max({a.y, b.y, c.y}), outline, leftmost, rightmost))
    return;
  const float xs[4] = {a.x, b.x, c.x, a.x}, ys[4] = {a.y, b.y, c.y, a.y};
  edgeBounds(xs, ys, leftmost, rightmost, outline.lowX, outline.lowK, outline.highX, outline.highK);
  outline.base1 = outline.base2 = planeBase(plane);
  outline.gx1 = outline.gx2 = plane.gx;
  outline.gy1 = outline.gy2 = plane.gy;
  fillOutline<1, true>(raster, outline);
}

}  // namespace

void HiddenLines::begin(int width, int height) {
  const RowSpan stale = startFrame(width, height);
  clearRows(stale.from, stale.to);
}

void HiddenLines::beginWithGrids(int width, int height, const Grid *grids, int count) {
  const RowSpan stale = startFrame(width, height);
  fillGrids(grids, count, stale);
}

HiddenLines::RowSpan HiddenLines::startFrame(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  // Only the rows the last frame filled need clearing, on a raster of the
  // same shape; any other is cleared whole.
  const bool sameShape = width == width_ && height == height_;
  width_ = width;
  height_ = height;
  size_t count = static_cast<size_t>(width_) * static_cast<size_t>(height_);
  // Room for the rows' overrun (see fillOutline).
  size_t room = count + 2 * static_cast<size_t>(width_) + kLanes;
  if (need_.size() < room) need_.resize(room);
  RowSpan stale{0, height_};
  if (sameShape) stale = {std::clamp(firstRow_, 0, height_), std::clamp(lastRow_ + 1, 0, height_)};
  firstRow_ = height_;
  lastRow_ = -1;
  splitRow_ = height_ / 2;
  anyDepth_ = false;
  lowDepth_ = highDepth_ = 0.0f;
  slack_ = 0.0f;
  return stale;
}

void HiddenLines::clearRows(int from, int to) {
  if (from >= to) return;
  const size_t width = static_cast<size_t>(width_);
  std::fill(need_.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(from) * width),
            need_.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(to) * width), kNothing);
}

void HiddenLines::noteDepths(float lo, float hi) {
  if (!anyDepth_) {
    lowDepth_ = lo;
    highDepth_ = hi;
    anyDepth_ = true;
  } else {
    lowDepth_ = std::min(lowDepth_, lo);
    highDepth_ = std::max(highDepth_, hi);
  }
  float magnitude = std::max(std::fabs(lowDepth_), std::fabs(highDepth_));
  slack_ = kRangeShare * (highDepth_ - lowDepth_) + kMagnitudeShare * magnitude;
}

namespace {

// Fills one triangle; false if it hides nothing (edge-on, or too steep).
bool rasteriseTriangle(Raster &raster, HiddenVertex a, HiddenVertex b, HiddenVertex c) {
  float doubleArea = cross(b.x - a.x, b.y - a.y, c.x - a.x, c.y - a.y);
  if (!(std::fabs(doubleArea) > kMinDoubleArea)) return false;
  if (doubleArea < 0) {
    std::swap(b, c);
    doubleArea = -doubleArea;
  }
  Plane plane;
  if (!planeThrough(a, b, c, doubleArea, plane)) return false;
  plane.z0 -= kSetBackPixels * plane.slope();
  fillTriangle(raster, a, b, c, plane);
  return true;
}

// A cell a b c d as the triangles a b c and a c d, filled one by one: for
// the cells fillCells does not fill as one (not convex on the screen, or
// with a plane too steep); false if neither hides anything.
bool rasteriseAsTriangles(Raster &raster, HiddenVertex a, HiddenVertex b, HiddenVertex c, HiddenVertex d) {
  const bool first = rasteriseTriangle(raster, a, b, c), second = rasteriseTriangle(raster, a, c, d);
  return first || second;
}

// One pass over every cell of some grids: the cells that reach rows
// above..below (those beyond the raster taken in at either end) fill their
// part of the band, and the depth range of every cell that could be
// filled is kept. Together the passes over all the rows see every cell.
struct GridPass {
  Raster raster;
  float above, below;
  float lowDepth = kHuge, highDepth = -kHuge;
};

// Cells are set up several at a time, each a lane: eight where the
// processor has AVX2, four elsewhere (where eight would not fit the
// registers); the same bits either way.
template <int N>
struct CellLanes {
  typedef float Cells __attribute__((vector_size(N * sizeof(float))));
  typedef int Mask __attribute__((vector_size(N * sizeof(int))));
};
template <class V>
[[gnu::always_inline]] inline V cells(float v) {
  return V{} + v;
}
template <class V>
[[gnu::always_inline]] inline V minOf(V a, V b) {
  return a < b ? a : b;
}
template <class V>
[[gnu::always_inline]] inline V maxOf(V a, V b) {
  return a > b ? a : b;
}
template <class V>
[[gnu::always_inline]] inline V magnitude(V v) {  // fabs, lane by lane
  decltype(v < v) bits;
  std::memcpy(&bits, &v, sizeof v);
  bits &= 0x7fffffff;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}
template <class V>
[[gnu::always_inline]] inline auto finiteLanes(V v) {
  return magnitude(v) <= cells<V>(std::numeric_limits<float>::max());
}

// Cells j0.. of grid row i (count of them, at most N) of the pass's band,
// a lane each. A cell a b c d is the triangles a b c and a c d. When its
// outline on the screen is convex they meet along a c and cover it once,
// and the two planes cross along a c: if a c b's plane runs behind d, the
// cell bends toward the viewer away from a c and its depth is everywhere
// the nearer of the two planes, else the farther. So it is filled row by
// row as one. Any other cell (or one with a plane too steep for a float)
// is filled as its two triangles, one by one.
template <int N>
[[gnu::always_inline]] inline void fillCells(GridPass &pass, const HiddenLines::Grid &grid, int i, int j0, int count) {
  typedef typename CellLanes<N>::Cells Cells;
  typedef typename CellLanes<N>::Mask CellMask;
  struct {
    Cells x[4], y[4], depth[4];  // corners a b c d, a plane each
  } c;
  const size_t r0 = static_cast<size_t>(i) * static_cast<size_t>(grid.stride);
  const size_t r1 = r0 + static_cast<size_t>(grid.stride);
  const size_t first[4] = {r0 + j0, r1 + j0, r1 + j0 + 1, r0 + j0 + 1};  // corners a b c d of the first cell
  if (count == N) {
    for (int corner = 0; corner < 4; ++corner) {
      std::memcpy(&c.x[corner], grid.sx + first[corner], sizeof(Cells));
      std::memcpy(&c.y[corner], grid.sy + first[corner], sizeof(Cells));
      std::memcpy(&c.depth[corner], grid.depth + first[corner], sizeof(Cells));
    }
  } else {  // the last cells of a row: no reading past its end
    for (int lane = 0; lane < N; ++lane) {
      const size_t at = static_cast<size_t>(lane < count ? lane : 0);
      for (int corner = 0; corner < 4; ++corner) {
        c.x[corner][lane] = grid.sx[first[corner] + at];
        c.y[corner][lane] = grid.sy[first[corner] + at];
        c.depth[corner][lane] = grid.depth[first[corner] + at];
      }
    }
  }
  CellMask usableLanes = CellMask{} == 0;
  for (int corner = 0; corner < 4; ++corner)
    usableLanes &= (magnitude(c.x[corner]) < kFarOff) & (magnitude(c.y[corner]) < kFarOff) &
                   (magnitude(c.depth[corner]) < kFarOff);
  const Cells top = minOf(minOf(c.y[0], c.y[1]), minOf(c.y[2], c.y[3]));
  const Cells bottom = maxOf(maxOf(c.y[0], c.y[1]), maxOf(c.y[2], c.y[3]));
  CellMask inBand = usableLanes & !(bottom < pass.above) & !(top > pass.below);
  for (int lane = count; lane < N; ++lane) inBand[lane] = 0;
  bool any = false;
  for (int lane = 0; lane < N; ++lane) any = any || inBand[lane];
  if (!any) return;

  // Convex, and which way round.
  Cells ex[4], ey[4];
  for (int e = 0; e < 4; ++e) {
    ex[e] = c.x[(e + 1) % 4] - c.x[e];
    ey[e] = c.y[(e + 1) % 4] - c.y[e];
  }
  Cells turns[4];
  for (int e = 0; e < 4; ++e) turns[e] = ex[e] * ey[(e + 1) % 4] - ey[e] * ex[(e + 1) % 4];
  const CellMask left = (turns[0] > 0) & (turns[1] > 0) & (turns[2] > 0) & (turns[3] > 0);
  const CellMask right = (turns[0] < 0) & (turns[1] < 0) & (turns[2] < 0) & (turns[3] < 0);
  // Turning right, b and d change places.
  Cells bx = right ? c.x[3] : c.x[1], by = right ? c.y[3] : c.y[1], bz = right ? c.depth[3] : c.depth[1];
  Cells dx = right ? c.x[1] : c.x[3], dy = right ? c.y[1] : c.y[3], dz = right ? c.depth[1] : c.depth[3];
  const Cells ax = c.x[0], ay = c.y[0], az = c.depth[0], cx = c.x[2], cy = c.y[2], cz = c.depth[2];
  const Cells acx = cx - ax, acy = cy - ay;
  const Cells abx = bx - ax, aby = by - ay, adx = dx - ax, ady = dy - ay;
  const Cells area1 = abx * acy - aby * acx, area2 = acx * ady - acy * adx;
  // The planes through a b c and a c d.
  const Cells abz = bz - az, acz = cz - az, adz = dz - az;
  Cells gx1, gy1, gx2, gy2;
  planeGradients(abx, aby, abz, acx, acy, acz, area1, gx1, gy1);
  planeGradients(acx, acy, acz, adx, ady, adz, area2, gx2, gy2);
  const CellMask fast = inBand & (left | right) & (area1 > kMinDoubleArea) & (area2 > kMinDoubleArea) &
                        finiteLanes(gx1) & finiteLanes(gy1) & finiteLanes(gx2) & finiteLanes(gy2);
  const CellMask bendsToward = az + gx1 * (dx - ax) + gy1 * (dy - ay) < dz;
  const Cells setBack = kSetBackPixels * maxOf(magnitude(gx1) + magnitude(gy1), magnitude(gx2) + magnitude(gy2));
  const Cells z0 = az - setBack;
  const Cells base1 = z0 - gy1 * ay - gx1 * ax, base2 = z0 - gy2 * ay - gx2 * ax;

  // The edges' bounds of x, the corners taken as a b c d.
  const Cells xs[4] = {ax, bx, cx, dx}, ys[4] = {ay, by, cy, dy};
  const Cells leftBox = minOf(minOf(minOf(ax, bx), cx), dx), rightBox = maxOf(maxOf(maxOf(ax, bx), cx), dx);
  const Cells leftmost = maxOf(leftBox - kCoverMargin, cells<Cells>(0.0f));
  const Cells rightmost = minOf(rightBox + kCoverMargin, cells<Cells>(static_cast<float>(pass.raster.width - 1)));
  Cells lowX[4], lowK[4], highX[4], highK[4];
  edgeBounds(xs, ys, leftmost, rightmost, lowX, lowK, highX, highK);
  const Cells low = minOf(minOf(c.depth[0], c.depth[1]), minOf(c.depth[2], c.depth[3]));
  const Cells high = maxOf(maxOf(c.depth[0], c.depth[1]), maxOf(c.depth[2], c.depth[3]));

  for (int lane = 0; lane < count; ++lane) {
    if (!inBand[lane]) continue;
    if (fast[lane]) {
      Outline outline;
      float leftmostHere, rightmostHere;
      if (outlineRows(pass.raster, leftBox[lane], rightBox[lane], top[lane], bottom[lane], outline, leftmostHere,
                      rightmostHere)) {
        for (int e = 0; e < 4; ++e) {
          outline.lowX[e] = lowX[e][lane];
          outline.lowK[e] = lowK[e][lane];
          outline.highX[e] = highX[e][lane];
          outline.highK[e] = highK[e][lane];
        }
        outline.base1 = base1[lane];
        outline.gx1 = gx1[lane];
        outline.gy1 = gy1[lane];
        outline.base2 = base2[lane];
        outline.gx2 = gx2[lane];
        outline.gy2 = gy2[lane];
        if (bendsToward[lane])
          fillOutline<2, true>(pass.raster, outline);
        else
          fillOutline<2, false>(pass.raster, outline);
      }
    } else {
      HiddenVertex v[4];
      for (int corner = 0; corner < 4; ++corner)
        v[corner] = HiddenVertex{c.x[corner][lane], c.y[corner][lane], c.depth[corner][lane]};
      if (!rasteriseAsTriangles(pass.raster, v[0], v[1], v[2], v[3])) continue;
    }
    pass.lowDepth = std::min(pass.lowDepth, low[lane]);
    pass.highDepth = std::max(pass.highDepth, high[lane]);
  }
}

template <int N>
[[gnu::always_inline]] inline void fillGridOf(GridPass &pass, const HiddenLines::Grid &grid) {
  for (int i = 0; i + 1 < grid.rows; ++i)
    for (int j = 0; j + 1 < grid.cols; j += N) fillCells<N>(pass, grid, i, j, std::min(N, grid.cols - 1 - j));
}

#if defined(__x86_64__) && defined(__GNUC__)
[[gnu::target("avx2")]] void fillGridEight(GridPass &pass, const HiddenLines::Grid &grid) { fillGridOf<8>(pass, grid); }
#endif

void fillGrid(GridPass &pass, const HiddenLines::Grid &grid) {
#if defined(__x86_64__) && defined(__GNUC__)
  if (__builtin_cpu_supports("avx2")) return fillGridEight(pass, grid);
#endif
  fillGridOf<4>(pass, grid);
}

// The row that leaves about half the grids' nodes on the raster above it
// (every other grid row counted), to a sixty-fourth of the raster's height.
int balancedSplit(const HiddenLines::Grid *grids, int count, int height) {
  constexpr int kBuckets = 64;
  if (height < kBuckets) return height / 2;
  int nodes[kBuckets] = {}, total = 0;
  const float rowsPerBucket = static_cast<float>(height) / kBuckets;
  for (int g = 0; g < count; ++g)
    for (int i = 0; i < grids[g].rows; i += 2)
      for (int j = 0; j < grids[g].cols; ++j) {
        const float y = grids[g].sy[static_cast<size_t>(i) * static_cast<size_t>(grids[g].stride) + j];
        if (!(y >= 0.0f && y < static_cast<float>(height))) continue;
        ++nodes[std::min(static_cast<int>(y / rowsPerBucket), kBuckets - 1)];
        ++total;
      }
  if (total == 0) return height / 2;
  int bucket = 0;
  for (int seen = 0; bucket < kBuckets - 1 && 2 * (seen + nodes[bucket]) <= total; ++bucket) seen += nodes[bucket];
  return static_cast<int>(static_cast<float>(bucket + 1) * rowsPerBucket);
}

}  // namespace

void HiddenLines::addTriangle(HiddenVertex a, HiddenVertex b, HiddenVertex c) {
  if (!usable(a) || !usable(b) || !usable(c)) return;
  Raster raster{need_.data(), width_, height_, 0, height_ - 1, firstRow_, lastRow_};
  if (rasteriseTriangle(raster, a, b, c))
    noteDepths(std::min({a.depth, b.depth, c.depth}), std::max({a.depth, b.depth, c.depth}));
  firstRow_ = raster.firstRow;
  lastRow_ = raster.lastRow;
}

void HiddenLines::addGrid(const float *sx, const float *sy, const float *depth, int stride, int rows, int cols) {
  const Grid grid{sx, sy, depth, stride, rows, cols};
  addGrids(&grid, 1);
}

// The raster's rows are split in two halves, each filled by a pass of its
// own over all the cells. A cell reaching both halves is set up twice; one
// that reaches neither is taken by the pass on its side, so that its depths
// are kept.
void HiddenLines::addGrids(const Grid *grids, int count) { fillGrids(grids, count, RowSpan{0, 0}); }

void HiddenLines::fillGrids(const Grid *grids, int count, RowSpan stale) {
  splitRow_ = balancedSplit(grids, count, height_);
  const int middle = std::clamp(splitRow_ + fillSplitShift_, 0, height_);
  GridPass passes[2] = {{Raster{need_.data(), width_, height_, 0, middle - 1, height_, -1}, -kHuge,
                         static_cast<float>(middle) - kCoverMargin},
                        {Raster{need_.data(), width_, height_, middle, height_ - 1, height_, -1},
                         static_cast<float>(middle) - kCoverMargin, kHuge}};
  const HalvesTimes took = onTwoCores([&](int half) {
    GridPass pass = passes[half];  // its own copy, kept apart from the other half's cache lines
    clearRows(std::max(stale.from, pass.raster.bandTop), std::min(stale.to, pass.raster.bandBottom + 1));
    for (int g = 0; g < count; ++g) fillGrid(pass, grids[g]);
    passes[half] = pass;
  });
  // The split that evens this frame's halves will nearly even the next's.
  fillSplitShift_ = evenedShift(fillSplitShift_, took, height_ / 4);
  for (const GridPass &pass : passes) {
    firstRow_ = std::min(firstRow_, pass.raster.firstRow);
    lastRow_ = std::max(lastRow_, pass.raster.lastRow);
    if (pass.lowDepth <= pass.highDepth) noteDepths(pass.lowDepth, pass.highDepth);
  }
}

float HiddenLines::depthAt(int x1, int y1, float d1, int x2, int y2, float d2, int x, int y) {
  const int64_t dx = static_cast<int64_t>(x2) - x1, dy = static_cast<int64_t>(y2) - y1;
  const int64_t ax = dx < 0 ? -dx : dx, ay = dy < 0 ? -dy : dy;
  if (ax >= ay) return lineDepth(d1, d2, dx < 0 ? x1 - static_cast<int64_t>(x) : x - static_cast<int64_t>(x1), ax);
  return lineDepth(d1, d2, dy < 0 ? y1 - static_cast<int64_t>(y) : y - static_cast<int64_t>(y1), ay);
}

void HiddenLines::visibleSpans(HiddenVertex p, HiddenVertex q, std::vector<HiddenSpan> &spans) const {
  spans.clear();
  if (!finite(p) || !finite(q)) return;
  const float dx = q.x - p.x, dy = q.y - p.y, dz = q.depth - p.depth;

  // The part of the segment within a pixel of the raster; the rest is seen.
  float ta = 0.0f, tb = 1.0f;
  const float bounds[4][2] = {{-dx, p.x + 1.0f},
                              {dx, static_cast<float>(width_) - p.x},
                              {-dy, p.y + 1.0f},
                              {dy, static_cast<float>(height_) - p.y}};
  for (const auto &bound : bounds) {  // keep t with bound[0] * t <= bound[1]
    if (bound[0] == 0.0f) {
      if (bound[1] < 0.0f) ta = 2.0f;
    } else if (bound[0] > 0.0f) {
      tb = std::min(tb, bound[1] / bound[0]);
    } else {
      ta = std::max(ta, bound[1] / bound[0]);
    }
  }
  if (!(ta < tb) || width_ == 0 || height_ == 0) {
    spans.push_back({0.0f, 1.0f});
    return;
  }

  // Samples t_k = ta + (tb - ta) k / n, no more than a pixel apart.
  const float length = std::max(std::fabs(dx), std::fabs(dy)) * (tb - ta);
  const int64_t n = std::max<int64_t>(1, static_cast<int64_t>(std::ceil(length)));
  const float dt = (tb - ta) / static_cast<float>(n);
  bool open = false;
  float start = 0.0f;
  for (int64_t k = 0; k <= n; ++k) {
    const float t = k == n ? tb : ta + dt * static_cast<float>(k);
    const int x = static_cast<int>(std::floor(p.x + dx * t + 0.5f));
    const int y = static_cast<int>(std::floor(p.y + dy * t + 0.5f));
    const bool seen = visible(x, y, p.depth + dz * t);
    if (seen && !open) {
      start = k == 0 ? 0.0f : t - 0.5f * dt;
      open = true;
    } else if (!seen && open) {
      spans.push_back({start, t - 0.5f * dt});
      open = false;
    }
  }
  if (open)
    spans.push_back({start, 1.0f});
  else if (tb < 1.0f)
    spans.push_back({tb, 1.0f});
}

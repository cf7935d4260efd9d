// hidden_lines.cpp - the depth raster behind hidden-line removal: clearing
// it, rasterising opaque triangles and grid cells row span by row span,
// and cutting segments into their visible parts.
#include "view/hidden_lines.h"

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

// The compiler's vector extension: four floats, for an edge or a corner
// each, and a group of pixels of a row done together.
typedef float Four __attribute__((vector_size(4 * sizeof(float))));
typedef int FourInt __attribute__((vector_size(4 * sizeof(int))));
typedef FourInt FourMask;  // lanes of a comparison: -1 where true, 0 where false
constexpr int kLanes = 4;
typedef float Lanes __attribute__((vector_size(kLanes * sizeof(float))));
constexpr Lanes kLaneIndex = {0, 1, 2, 3};

inline Four four(float v) { return Four{v, v, v, v}; }
inline Lanes splat(float v) { return Lanes{v, v, v, v}; }

// Keeps the nearer of z and the values stored at p[0..kLanes-1].
inline void keepNearer(float *p, Lanes z) {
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
  float at(float x, float y) const { return z0 + gx * (x - x0) + gy * (y - y0); }
};

// The plane through a, b, c, whose doubleArea is (b - a) x (c - a) > 0;
// false if it is too steep for a float.
[[gnu::always_inline]] inline bool planeThrough(HiddenVertex a, HiddenVertex b, HiddenVertex c, float doubleArea,
                                                Plane &plane) {
  const float bx = b.x - a.x, by = b.y - a.y, bz = b.depth - a.depth;
  const float cx = c.x - a.x, cy = c.y - a.y, cz = c.depth - a.depth;
  plane = {a.x, a.y, a.depth, (bz * cy - cz * by) / doubleArea, (cz * bx - bz * cx) / doubleArea};
  return std::isfinite(plane.gx) && std::isfinite(plane.gy);
}

inline float cross(float ax, float ay, float bx, float by) { return ax * by - ay * bx; }

struct Raster {
  float *need;
  int width, height;
  int *firstRow, *lastRow;  // widened to take in the rows filled
};

// Fills the rows of a convex polygon of 3 or 4 corners, turning as a, b, c
// of a triangle with positive doubleArea, at planes[0]'s depth; with two
// planes, at the nearer (Nearer) or farther of the two at each pixel. The
// margin widens it on every side.
template <int Planes, bool Nearer>
void fillConvex(const Raster &raster, const HiddenVertex *corners, int count, const Plane *planes) {
  float left = corners[0].x, right = left, top = corners[0].y, bottom = top;
  for (int i = 1; i < count; ++i) {
    left = std::min(left, corners[i].x);
    right = std::max(right, corners[i].x);
    top = std::min(top, corners[i].y);
    bottom = std::max(bottom, corners[i].y);
  }
  const float lastX = static_cast<float>(raster.width - 1), lastY = static_cast<float>(raster.height - 1);
  if (right < -kCoverMargin || bottom < -kCoverMargin || left > lastX + kCoverMargin || top > lastY + kCoverMargin)
    return;
  const float leftmost = std::max(left - kCoverMargin, 0.0f), rightmost = std::min(right + kCoverMargin, lastX);
  const int y0 = ceilOfNonNegative(std::max(top - kCoverMargin, 0.0f));
  const int y1 = static_cast<int>(std::min(bottom + kCoverMargin, lastY));
  if (y0 > y1) return;
  *raster.firstRow = std::min(*raster.firstRow, y0);
  *raster.lastRow = std::max(*raster.lastRow, y1);
  const int groups = (static_cast<int>(rightmost) - ceilOfNonNegative(leftmost) + kLanes) / kLanes;

  // Along a row each slanted edge bounds x from one side: x = p.x + k (y -
  // p.y), moved out by the margin measured across the edge (taken with
  // |dx| + |dy| for the length, so a little more than the margin). Edges
  // going down the screen bound x from above, the others from below, each
  // in its own lane; the lanes of the other kind, of an edge (nearly) along
  // a row and of a triangle's missing fourth edge hold the bounding box.
  // Each is kept as x = x0 + k y; x0 is good to a few float steps of k y,
  // and an edge only bounds rows within about a pixel of k's size of its
  // ends, well inside the margin's (|k| + 1) share.
  Four ex, ey, px, py;
  for (int e = 0; e < 4; ++e) {
    const HiddenVertex p = corners[e < count ? e : 0], q = corners[e + 1 < count ? e + 1 : 0];
    ex[e] = q.x - p.x;
    ey[e] = e < count ? q.y - p.y : 0.0f;
    px[e] = p.x;
    py[e] = p.y;
  }
  const FourMask down = ey >= four(kFlatEdge), up = ey <= four(-kFlatEdge);
  const Four k = ex / (down | up ? ey : four(1.0f));
  const Four out = kCoverMargin * ((k < 0 ? -k : k) + 1.0f), atRowZero = px - k * py;
  const Four lowK = up ? k : four(0.0f), lowX = up ? atRowZero - out : four(leftmost);
  const Four highK = down ? k : four(0.0f), highX = down ? atRowZero + out : four(rightmost);

  const Plane &one = planes[0], &two = planes[Planes - 1];
  // Depth at x = 0 on row y is base + gy y.
  const float base1 = one.z0 - one.gy * one.y0 - one.gx * one.x0;
  const float base2 = two.z0 - two.gy * two.y0 - two.gx * two.x0;
  const Lanes gx1 = splat(one.gx), gx2 = splat(two.gx);
  const Lanes step = splat(static_cast<float>(kLanes));
  const Lanes step1 = step * gx1, step2 = step * gx2;
  for (int y = y0; y <= y1; y += 4) {
    // The bounds of four rows at once, worked out ahead of their pixels.
    // Every lo has the bounding box's left in it, so it is at least 0; kept
    // to at most one past the raster, it converts to int safely.
    const Four rows = static_cast<float>(y) + Four{0, 1, 2, 3};
    Four lo = lowX[0] + lowK[0] * rows, hi = highX[0] + highK[0] * rows;
    for (int e = 1; e < 4; ++e) {
      const Four l = lowX[e] + lowK[e] * rows, h = highX[e] + highK[e] * rows;
      lo = lo > l ? lo : l;
      hi = hi < h ? hi : h;
    }
    lo = lo < four(lastX + 1.0f) ? lo : four(lastX + 1.0f);
    const FourInt whole = __builtin_convertvector(lo, FourInt);
    const FourInt xls = whole - (__builtin_convertvector(whole, Four) < lo);  // ceil: the mask is -1
    const int rowsHere = y1 - y + 1 < 4 ? y1 - y + 1 : 4;
    for (int r = 0; r < rowsHere; ++r) {
      if (!(lo[r] <= hi[r])) continue;
      const int xl = xls[r];
      const float fy = rows[r];
      float *p = raster.need + static_cast<size_t>(y + r) * static_cast<size_t>(raster.width) + xl;
      // kLanes pixels at a time, as many times on every row as the widest
      // row can need, so that the loop's branch goes the same way on every
      // row; lanes past hi get -infinity added, which leaves the stored
      // value. A row's groups end less than twice the raster's width from
      // its start, so the buffer keeps two rows and a group to spare.
      const Lanes last = splat(hi[r]);
      Lanes x = static_cast<float>(xl) + kLaneIndex;
      Lanes z = base1 + one.gy * fy + gx1 * x, w = base2 + two.gy * fy + gx2 * x;
      for (int group = 0; group < groups; ++group, x += step, z += step1, w += step2, p += kLanes) {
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

}  // namespace

void HiddenLines::begin(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  // Only the rows the last frame filled need clearing, on a raster of the
  // same shape; any other is cleared whole.
  const bool sameShape = width == width_ && height == height_;
  width_ = width;
  height_ = height;
  size_t count = static_cast<size_t>(width_) * static_cast<size_t>(height_);
  // Room for the rows' overrun (see fillConvex).
  size_t room = count + 2 * static_cast<size_t>(width_) + kLanes;
  if (need_.size() < room) need_.resize(room);
  size_t from = 0, to = count;
  if (sameShape) {
    from = static_cast<size_t>(std::clamp(firstRow_, 0, height_)) * static_cast<size_t>(width_);
    to = static_cast<size_t>(std::clamp(lastRow_ + 1, 0, height_)) * static_cast<size_t>(width_);
  }
  if (from < to)
    std::fill(need_.begin() + static_cast<std::ptrdiff_t>(from), need_.begin() + static_cast<std::ptrdiff_t>(to),
              kNothing);
  firstRow_ = height_;
  lastRow_ = -1;
  anyDepth_ = false;
  lowDepth_ = highDepth_ = 0.0f;
  slack_ = 0.0f;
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

void HiddenLines::addTriangle(HiddenVertex a, HiddenVertex b, HiddenVertex c) {
  if (!usable(a) || !usable(b) || !usable(c)) return;
  if (rasterise(a, b, c)) noteDepths(std::min({a.depth, b.depth, c.depth}), std::max({a.depth, b.depth, c.depth}));
}

bool HiddenLines::rasterise(HiddenVertex a, HiddenVertex b, HiddenVertex c) {
  float doubleArea = cross(b.x - a.x, b.y - a.y, c.x - a.x, c.y - a.y);
  if (!(std::fabs(doubleArea) > kMinDoubleArea)) return false;
  if (doubleArea < 0) {
    std::swap(b, c);
    doubleArea = -doubleArea;
  }
  Plane plane;
  if (!planeThrough(a, b, c, doubleArea, plane)) return false;
  plane.z0 -= kSetBackPixels * plane.slope();
  const HiddenVertex corners[3] = {a, b, c};
  fillConvex<1, true>(Raster{need_.data(), width_, height_, &firstRow_, &lastRow_}, corners, 3, &plane);
  return true;
}

// A cell a b c d is the triangles a b c and a c d. When its outline on the
// screen is convex they meet along a c and cover it once, and the two
// planes cross along a c: if a c b's plane runs behind d, the cell bends
// toward the viewer away from a c and its depth is everywhere the nearer
// of the two planes, else the farther. So it is filled row by row as one.
// Any other cell is filled as two triangles.
bool HiddenLines::rasteriseCell(HiddenVertex a, HiddenVertex b, HiddenVertex c, HiddenVertex d) {
  const float abx = b.x - a.x, aby = b.y - a.y, bcx = c.x - b.x, bcy = c.y - b.y;
  const float cdx = d.x - c.x, cdy = d.y - c.y, dax = a.x - d.x, day = a.y - d.y;
  const float turns[4] = {cross(abx, aby, bcx, bcy), cross(bcx, bcy, cdx, cdy), cross(cdx, cdy, dax, day),
                          cross(dax, day, abx, aby)};
  const bool left = turns[0] > 0 && turns[1] > 0 && turns[2] > 0 && turns[3] > 0;
  const bool right = turns[0] < 0 && turns[1] < 0 && turns[2] < 0 && turns[3] < 0;
  if (!left && !right) {
    const bool first = rasterise(a, b, c), second = rasterise(a, c, d);
    return first || second;
  }
  if (right) std::swap(b, d);
  const float acx = c.x - a.x, acy = c.y - a.y;
  const float area1 = cross(b.x - a.x, b.y - a.y, acx, acy), area2 = cross(acx, acy, d.x - a.x, d.y - a.y);
  Plane planes[2];
  if (!(area1 > kMinDoubleArea && area2 > kMinDoubleArea) || !planeThrough(a, b, c, area1, planes[0]) ||
      !planeThrough(a, c, d, area2, planes[1])) {
    const bool first = rasterise(a, b, c), second = rasterise(a, c, d);
    return first || second;
  }
  const bool bendsToward = planes[0].at(d.x, d.y) < d.depth;
  const float setBack = kSetBackPixels * std::max(planes[0].slope(), planes[1].slope());
  planes[0].z0 -= setBack;
  planes[1].z0 -= setBack;
  const HiddenVertex corners[4] = {a, b, c, d};
  const Raster raster{need_.data(), width_, height_, &firstRow_, &lastRow_};
  if (bendsToward)
    fillConvex<2, true>(raster, corners, 4, planes);
  else
    fillConvex<2, false>(raster, corners, 4, planes);
  return true;
}

void HiddenLines::addGrid(const float *sx, const float *sy, const float *depth, int stride, int rows, int cols) {
  float lo = kHuge, hi = -kHuge;
  for (int i = 0; i + 1 < rows; ++i) {
    const size_t r0 = static_cast<size_t>(i) * static_cast<size_t>(stride);
    const size_t r1 = r0 + static_cast<size_t>(stride);
    for (int j = 0; j + 1 < cols; ++j) {
      const size_t k[4] = {r0 + j, r1 + j, r1 + j + 1, r0 + j + 1};
      HiddenVertex v[4];
      bool whole = true;
      for (int corner = 0; corner < 4; ++corner) {
        v[corner] = HiddenVertex{sx[k[corner]], sy[k[corner]], depth[k[corner]]};
        whole = whole && usable(v[corner]);
      }
      if (!whole || !rasteriseCell(v[0], v[1], v[2], v[3])) continue;
      lo = std::min({lo, v[0].depth, v[1].depth, v[2].depth, v[3].depth});
      hi = std::max({hi, v[0].depth, v[1].depth, v[2].depth, v[3].depth});
    }
  }
  if (lo <= hi) noteDepths(lo, hi);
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

// hidden_lines_test.cpp - hidden-line removal on small scenes: a sphere
// hides its back half and none of its front, grid lines on their own
// surface (flat, tilted, gently curved, nearly edge-on) all stay, a square
// hides what is behind it to within a pixel and nothing in front of it,
// single cells of every shape hide as their two triangles, gaps hide
// nothing, the pixel walker keeps to the plain line, and the raster's edges
// and a fresh frame hide nothing.
#include "view/hidden_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace {

constexpr int kWidth = 640, kHeight = 480;
constexpr float kPi = 3.14159265358979f;
const float kGap = std::numeric_limits<float>::quiet_NaN();

struct World {
  float x, y, z;
};

// The program's orthographic view: azimuth and elevation in degrees, s
// pixels per unit, x squeezed by the aspect; depth is nearness in pixels.
struct Camera {
  float azimuth, elevation, s = 150.0f, aspect = 0.95f, cx = 320.0f, cy = 240.0f;

  World viewDirection() const {
    float a = azimuth * kPi / 180.0f, e = elevation * kPi / 180.0f;
    return {std::cos(a) * std::sin(e), std::sin(a) * std::sin(e), std::cos(e)};
  }
  HiddenVertex project(World p) const {
    float a = azimuth * kPi / 180.0f, e = elevation * kPi / 180.0f;
    float sa = std::sin(a), ca = std::cos(a), se = std::sin(e), ce = std::cos(e);
    return {cx - p.x * sa * s * aspect + p.y * ca * s * aspect,
            cy + p.x * ca * ce * s + p.y * sa * ce * s - p.z * se * s, s * (p.x * ca * se + p.y * sa * se + p.z * ce)};
  }
};

// A surface's nodes, world and projected, in planes of rows x cols.
struct Grid {
  int rows, cols;
  std::vector<World> world;
  std::vector<float> sx, sy, depth;

  HiddenVertex node(int i, int j) const {
    size_t k = static_cast<size_t>(i * cols + j);
    return {sx[k], sy[k], depth[k]};
  }
  void addTo(HiddenLines &hidden) const { hidden.addGrid(sx.data(), sy.data(), depth.data(), cols, rows, cols); }
};

// The surface f(u, v) for u, v from 0 to 1 on an n x n grid.
Grid makeGrid(const Camera &camera, int n, const std::function<World(float, float)> &f) {
  Grid g{n, n, {}, {}, {}, {}};
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      World w = f(static_cast<float>(i) / static_cast<float>(n - 1), static_cast<float>(j) / static_cast<float>(n - 1));
      HiddenVertex v = camera.project(w);
      g.world.push_back(w);
      g.sx.push_back(v.x);
      g.sy.push_back(v.y);
      g.depth.push_back(v.depth);
    }
  return g;
}

World unitSphere(float u, float v) {
  float theta = u * kPi, phi = v * 2.0f * kPi;
  return {std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta)};
}

// One wire-frame segment between neighbouring nodes, ends rounded to pixels
// as the screen draws them.
struct Segment {
  int x1, y1, x2, y2;
  float d1, d2;
  World w1, w2;
};

std::vector<Segment> segmentsOf(const Grid &g) {
  std::vector<Segment> out;
  auto add = [&](int i1, int j1, int i2, int j2) {
    HiddenVertex a = g.node(i1, j1), b = g.node(i2, j2);
    if (std::isnan(a.x) || std::isnan(b.x)) return;
    out.push_back({static_cast<int>(std::lround(a.x)), static_cast<int>(std::lround(a.y)),
                   static_cast<int>(std::lround(b.x)), static_cast<int>(std::lround(b.y)), a.depth, b.depth,
                   g.world[static_cast<size_t>(i1 * g.cols + j1)], g.world[static_cast<size_t>(i2 * g.cols + j2)]});
  };
  for (int i = 0; i < g.rows; ++i)
    for (int j = 0; j < g.cols; ++j) {
      if (j + 1 < g.cols) add(i, j, i, j + 1);
      if (i + 1 < g.rows) add(i, j, i + 1, j);
    }
  return out;
}

// The plain line's pixels on the raster, written from the rule (minor offset
// of step i is i m / n rounded, halves away from the start) independently
// of the walker under test.
std::vector<std::pair<int, int>> plainPixels(const Segment &s) {
  std::vector<std::pair<int, int>> out;
  int dx = s.x2 - s.x1, dy = s.y2 - s.y1;
  int n = std::max(std::abs(dx), std::abs(dy));
  for (int i = 0; i <= n; ++i) {
    int x = s.x1, y = s.y1;
    if (n > 0) {
      bool xMajor = std::abs(dx) >= std::abs(dy);
      int major = (xMajor ? dx : dy) < 0 ? -i : i;
      double offset = std::floor(static_cast<double>(i) * std::abs(xMajor ? dy : dx) / n + 0.5);
      int minor = static_cast<int>((xMajor ? dy : dx) < 0 ? -offset : offset);
      x += xMajor ? major : minor;
      y += xMajor ? minor : major;
    }
    if (x >= 0 && y >= 0 && x < kWidth && y < kHeight) out.push_back({x, y});
  }
  return out;
}

std::vector<std::pair<int, int>> hiddenPixels(const HiddenLines &hidden, const Segment &s) {
  std::vector<std::pair<int, int>> out;
  hidden.forEachVisiblePixel(s.x1, s.y1, s.d1, s.x2, s.y2, s.d2, [&](int x, int y) { out.push_back({x, y}); });
  return out;
}

TEST(HiddenLines, SphereHidesItsBackHalfAndNoneOfItsFront) {
  Camera camera{30.0f, 50.0f};
  Grid sphere = makeGrid(camera, 41, unitSphere);
  HiddenLines hidden;
  hidden.begin(kWidth, kHeight);
  sphere.addTo(hidden);

  World view = camera.viewDirection();
  auto facing = [&](World n) { return n.x * view.x + n.y * view.y + n.z * view.z; };
  auto wellInside = [&](std::pair<int, int> p) {  // inside the outline, away from it
    float u = (static_cast<float>(p.first) - camera.cx) / (camera.s * camera.aspect);
    float v = (static_cast<float>(p.second) - camera.cy) / camera.s;
    return u * u + v * v < 0.8f * 0.8f;
  };
  std::vector<unsigned char> plainPicture(kWidth * kHeight), hiddenPicture(kWidth * kHeight);
  int frontSegments = 0, backPixels = 0;
  for (const Segment &s : segmentsOf(sphere)) {
    auto plain = plainPixels(s), seen = hiddenPixels(hidden, s);
    for (auto [x, y] : plain) plainPicture[y * kWidth + x] = 1;
    for (auto [x, y] : seen) hiddenPicture[y * kWidth + x] = 1;
    if (facing(s.w1) > 0.1f && facing(s.w2) > 0.1f) {
      ++frontSegments;
      EXPECT_EQ(seen, plain) << "front segment " << s.x1 << "," << s.y1 << " - " << s.x2 << "," << s.y2;
    }
    if (facing(s.w1) < -0.1f && facing(s.w2) < -0.1f)
      for (auto p : plain)
        if (wellInside(p)) {
          ++backPixels;
          EXPECT_FALSE(hidden.visible(p.first, p.second,
                                      HiddenLines::depthAt(s.x1, s.y1, s.d1, s.x2, s.y2, s.d2, p.first, p.second)))
              << "back pixel " << p.first << "," << p.second;
        }
  }
  EXPECT_GT(frontSegments, 500);
  EXPECT_GT(backPixels, 1000);

  int plainCount = 0, hiddenCount = 0, strays = 0;
  for (int k = 0; k < kWidth * kHeight; ++k) {
    plainCount += plainPicture[k];
    hiddenCount += hiddenPicture[k];
    strays += hiddenPicture[k] && !plainPicture[k];
  }
  EXPECT_EQ(strays, 0);
  EXPECT_LT(hiddenCount, plainCount * 7 / 10);
  EXPECT_GT(hiddenCount, plainCount * 4 / 10);
}

// Surfaces without folds toward the viewer: their own grid lines lie on
// them and must all be drawn in full.
struct OwnLinesCase {
  const char *name;
  Camera camera;
  World (*surface)(float, float);
};

World flatSquare(float u, float v) { return {2.0f * u - 1.0f, 2.0f * v - 1.0f, 0.0f}; }
World tiltedSquare(float u, float v) {
  float x = 2.0f * u - 1.0f, y = 2.0f * v - 1.0f;
  return {x, y, 0.4f * x - 0.3f * y};
}
World gentleWaves(float u, float v) {
  float x = 3.0f * u - 1.5f, y = 3.0f * v - 1.5f;
  return {x * 0.7f, y * 0.7f, 0.25f * std::sin(2.0f * x) * std::cos(1.5f * y)};
}

class OwnLinesTest : public testing::TestWithParam<OwnLinesCase> {};

TEST_P(OwnLinesTest, GridLinesOnTheirOwnSurfaceLoseNoPixel) {
  const OwnLinesCase &c = GetParam();
  Grid g = makeGrid(c.camera, 41, c.surface);
  HiddenLines hidden;
  hidden.begin(kWidth, kHeight);
  g.addTo(hidden);
  int plainCount = 0, lost = 0;
  for (const Segment &s : segmentsOf(g)) {
    auto plain = plainPixels(s), seen = hiddenPixels(hidden, s);
    plainCount += static_cast<int>(plain.size());
    lost += static_cast<int>(plain.size() - seen.size());
    EXPECT_EQ(seen, plain) << s.x1 << "," << s.y1 << " - " << s.x2 << "," << s.y2;
  }
  EXPECT_GT(plainCount, 5000);
  EXPECT_EQ(lost, 0);

  // The vector path agrees: every segment is seen whole.
  std::vector<HiddenSpan> spans;
  for (int i = 0; i + 1 < g.rows; ++i)
    for (int j = 0; j + 1 < g.cols; ++j) {
      hidden.visibleSpans(g.node(i, j), g.node(i + 1, j), spans);
      ASSERT_EQ(spans.size(), 1u);
      EXPECT_EQ(spans[0].t0, 0.0f);
      EXPECT_EQ(spans[0].t1, 1.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Surfaces, OwnLinesTest,
                         testing::Values(OwnLinesCase{"flatFromAbove", {0.0f, 0.0f}, flatSquare},
                                         OwnLinesCase{"flatFromAboveTurned", {37.0f, 0.0f}, flatSquare},
                                         OwnLinesCase{"tiltedAtAnAngle", {35.0f, 55.0f}, tiltedSquare},
                                         OwnLinesCase{"flatNearlyEdgeOn", {20.0f, 85.0f}, flatSquare},
                                         OwnLinesCase{"gentleWaves", {-60.0f, 40.0f}, gentleWaves}),
                         [](const testing::TestParamInfo<OwnLinesCase> &param) {
                           return std::string(param.param.name);
                         });

// A square occluder facing the viewer at depth 100, its sides between pixel
// centres so that the expected borders are not on the pixel grid.
class SquareTest : public testing::Test {
 protected:
  static constexpr float kLeft = 200.3f, kRight = 400.6f, kTop = 150.4f, kBottom = 350.7f, kDepth = 100.0f;

  void SetUp() override {
    hidden.begin(kWidth, kHeight);
    hidden.addTriangle({kLeft, kTop, kDepth}, {kRight, kTop, kDepth}, {kRight, kBottom, kDepth});
    hidden.addTriangle({kLeft, kTop, kDepth}, {kRight, kBottom, kDepth}, {kLeft, kBottom, kDepth});
  }

  std::vector<HiddenSpan> spansOf(HiddenVertex p, HiddenVertex q) const {
    std::vector<HiddenSpan> spans;
    hidden.visibleSpans(p, q, spans);
    return spans;
  }

  HiddenLines hidden;
};

// Expected spans of a segment, as parameters; each border may be off by a
// pixel along the segment.
struct SpanCase {
  const char *name;
  HiddenVertex p, q;
  std::vector<HiddenSpan> expected;
};

class SquareSpansTest : public SquareTest, public testing::WithParamInterface<SpanCase> {};

TEST_P(SquareSpansTest, SpansEndWhereTheGeometrySays) {
  const SpanCase &c = GetParam();
  std::vector<HiddenSpan> spans = spansOf(c.p, c.q);
  float pixel = 1.0f / std::max(std::fabs(c.q.x - c.p.x), std::fabs(c.q.y - c.p.y));
  ASSERT_EQ(spans.size(), c.expected.size());
  for (size_t k = 0; k < spans.size(); ++k) {
    EXPECT_NEAR(spans[k].t0, c.expected[k].t0, pixel * 1.01f) << "span " << k;
    EXPECT_NEAR(spans[k].t1, c.expected[k].t1, pixel * 1.01f) << "span " << k;
  }
}

// Horizontal at y = 250 from x = 50 to 550: the square covers x 200.3 to 400.6.
constexpr float kAcrossIn = (200.3f - 50.0f) / 500.0f, kAcrossOut = (400.6f - 50.0f) / 500.0f;

INSTANTIATE_TEST_SUITE_P(
    Segments, SquareSpansTest,
    testing::Values(SpanCase{"behindAcross", {50, 250, 50}, {550, 250, 50}, {{0, kAcrossIn}, {kAcrossOut, 1}}},
                    SpanCase{
                        "behindBackward", {550, 250, 50}, {50, 250, 50}, {{0, 1 - kAcrossOut}, {1 - kAcrossIn, 1}}},
                    // Down a diagonal from (100, 50) to (500, 450): y enters at 150.4, leaves at 350.7.
                    SpanCase{"behindDiagonal",
                             {100, 50, 0},
                             {500, 450, 90},
                             {{0, (150.4f - 50.0f) / 400.0f}, {(350.7f - 50.0f) / 400.0f, 1}}},
                    // Depth 50 to 150 across: comes out in front at x = 300, where its depth is 100.
                    SpanCase{"piercing", {50, 250, 50}, {550, 250, 150}, {{0, kAcrossIn}, {0.5f, 1}}},
                    SpanCase{"inFront", {50, 250, 100.5f}, {550, 250, 101}, {{0, 1}}},
                    SpanCase{"onTheSquare", {250, 200, 100}, {350, 300, 100}, {{0, 1}}},
                    SpanCase{"behindWhollyCovered", {250, 200, 10}, {350, 300, 20}, {}},
                    // From far left of the raster to its right: the parts off it are seen.
                    SpanCase{"offRasterBothEnds",
                             {-1000, 250, 50},
                             {1640, 250, 50},
                             {{0, (1000 + 200.3f) / 2640}, {(1000 + 400.6f) / 2640, 1}}},
                    SpanCase{"whollyOffRaster", {-50, -50, 0}, {-10, 700, 0}, {{0, 1}}}),
    [](const testing::TestParamInfo<SpanCase> &param) { return std::string(param.param.name); });

TEST_F(SquareTest, PixelsBehindAreHiddenExactlyWhereCovered) {
  // A pixel is covered when its centre is inside the square.
  for (int x = 195; x <= 405; ++x)
    for (int y : {150, 151, 250, 350, 351}) {
      bool inside = x > kLeft && x < kRight && y > kTop && y < kBottom;
      EXPECT_EQ(hidden.visible(x, y, 99.0f), !inside) << x << "," << y;
      EXPECT_TRUE(hidden.visible(x, y, kDepth)) << "on the square at " << x << "," << y;
    }
  // The walker drops exactly the covered pixels of a line behind it.
  std::vector<int> xs;
  hidden.forEachVisiblePixel(-20, 300, 40.0f, 700, 300, 60.0f, [&](int x, int y) {
    EXPECT_EQ(y, 300);
    xs.push_back(x);
  });
  ASSERT_EQ(xs.size(), 640u - (400 - 201 + 1));
  EXPECT_EQ(xs.front(), 0);
  EXPECT_EQ(xs[200], 200);
  EXPECT_EQ(xs[201], 401);
  EXPECT_EQ(xs.back(), 639);
}

TEST_F(SquareTest, AFreshFrameHidesNothingAndReusesTheBuffer) {
  ASSERT_FALSE(hidden.visible(300, 250, 0.0f));
  hidden.begin(320, 240);  // smaller: the old contents must not show through
  for (int y = 0; y < 240; y += 7)
    for (int x = 0; x < 320; x += 7) ASSERT_TRUE(hidden.visible(x, y, -1e30f)) << x << "," << y;
  std::vector<HiddenSpan> spans;
  hidden.visibleSpans({0, 0, -1e6f}, {319, 239, -1e6f}, spans);
  ASSERT_EQ(spans.size(), 1u);
  EXPECT_EQ(spans[0].t0, 0.0f);
  EXPECT_EQ(spans[0].t1, 1.0f);
}

TEST(HiddenLines, OffTheRasterNothingIsHidden) {
  HiddenLines hidden;
  hidden.begin(100, 80);
  // A triangle far larger than the raster covers all of it.
  hidden.addTriangle({-5000, -5000, 10}, {5000, -5000, 10}, {0, 5000, 10});
  EXPECT_FALSE(hidden.visible(0, 0, 0));
  EXPECT_FALSE(hidden.visible(99, 79, 0));
  for (auto [x, y] : {std::pair{-1, 0}, {100, 0}, {0, -1}, {0, 80}, {-1000000, 5}})
    EXPECT_TRUE(hidden.visible(x, y, 0)) << x << "," << y;
  // The walker skips off-raster pixels rather than plotting them.
  int plotted = 0;
  hidden.forEachVisiblePixel(-50, 40, 20, 150, 40, 20, [&](int x, int) {
    EXPECT_TRUE(x >= 0 && x < 100);
    ++plotted;
  });
  EXPECT_EQ(plotted, 100);
  hidden.forEachVisiblePixel(-50, 40, 0, 150, 40, 0, [&](int, int) { ADD_FAILURE() << "hidden pixel plotted"; });

  // A triangle narrowing to the last pixel of the last row, within a box as
  // wide as the raster: each row is filled as far as its widest needs.
  hidden.begin(100, 80);
  hidden.addTriangle({-0.5f, 0, 10}, {99, 0, 10}, {99, 79, 10});
  EXPECT_FALSE(hidden.visible(99, 79, 0));
  EXPECT_FALSE(hidden.visible(5, 0, 0));
  EXPECT_TRUE(hidden.visible(0, 79, 0));
  EXPECT_TRUE(hidden.visible(50, 60, 0));
  // The same at the narrowest raster there is, in a buffer of its own size.
  HiddenLines narrow;
  narrow.begin(1, 3);
  narrow.addTriangle({-5, -5, 10}, {5, -5, 10}, {0, 10, 10});
  for (int y = 0; y < 3; ++y) EXPECT_FALSE(narrow.visible(0, y, 0)) << y;
}

// One grid cell a b c d (nodes (0,0), (1,0), (1,1), (0,1)) hides as its
// triangles a b c and a c d do: where a point is well inside either, a line
// there is seen at the nearer triangle's depth and hidden 10 behind it;
// well outside both, nothing is hidden. The corners' depths make the two
// triangles' planes differ by up to 100, so taking the wrong one shows.
struct CellCase {
  const char *name;
  HiddenVertex a, b, c, d;
};

class CellTest : public testing::TestWithParam<CellCase> {};

// Depth of triangle p q r at (x, y), or NaN if (x, y) is not at least
// margin pixels inside it.
float depthInside(HiddenVertex p, HiddenVertex q, HiddenVertex r, float x, float y, float margin) {
  float area = (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
  if (std::fabs(area) < 1e-3f) return kGap;
  auto edge = [&](HiddenVertex u, HiddenVertex v) {  // signed distance, positive inside
    float ex = v.x - u.x, ey = v.y - u.y;
    return ((ex * (y - u.y) - ey * (x - u.x)) / std::sqrt(ex * ex + ey * ey)) * (area > 0 ? 1.0f : -1.0f);
  };
  if (edge(p, q) < margin || edge(q, r) < margin || edge(r, p) < margin) return kGap;
  float wq = ((x - p.x) * (r.y - p.y) - (y - p.y) * (r.x - p.x)) / area;
  float wr = ((q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x)) / area;
  return p.depth + wq * (q.depth - p.depth) + wr * (r.depth - p.depth);
}

TEST_P(CellTest, HidesAsItsTwoTriangles) {
  const CellCase &c = GetParam();
  std::vector<float> sx = {c.a.x, c.d.x, c.b.x, c.c.x}, sy = {c.a.y, c.d.y, c.b.y, c.c.y},
                     depth = {c.a.depth, c.d.depth, c.b.depth, c.c.depth};
  HiddenLines hidden;
  hidden.begin(kWidth, kHeight);
  hidden.addGrid(sx.data(), sy.data(), depth.data(), 2, 2, 2);
  int inside = 0, outside = 0;
  for (int y = 50; y <= 350; y += 3)
    for (int x = 50; x <= 350; x += 3) {
      float fx = static_cast<float>(x), fy = static_cast<float>(y);
      // Points within 1.5 pixels of either triangle's outline are left out.
      float one = depthInside(c.a, c.b, c.c, fx, fy, 1.5f), two = depthInside(c.a, c.c, c.d, fx, fy, 1.5f);
      bool offOne = std::isnan(depthInside(c.a, c.b, c.c, fx, fy, -1.5f));
      bool offTwo = std::isnan(depthInside(c.a, c.c, c.d, fx, fy, -1.5f));
      if ((std::isnan(one) && !offOne) || (std::isnan(two) && !offTwo)) continue;
      if (offOne && offTwo) {
        ++outside;
        EXPECT_TRUE(hidden.visible(x, y, -1e6f)) << "off the cell at " << x << "," << y;
      } else {
        float nearest = std::isnan(one) ? two : std::isnan(two) ? one : std::max(one, two);
        ++inside;
        EXPECT_TRUE(hidden.visible(x, y, nearest)) << "on the cell at " << x << "," << y;
        EXPECT_FALSE(hidden.visible(x, y, nearest - 10.0f)) << "behind the cell at " << x << "," << y;
      }
    }
  EXPECT_GT(inside, 300);
  EXPECT_GT(outside, 300);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, CellTest,
    testing::Values(
        // Convex, the diagonal a c a valley (b and d nearer) and a ridge.
        CellCase{"convexValley", {100, 100, 0}, {120, 300, 100}, {300, 280, 0}, {290, 110, 100}},
        CellCase{"convexRidge", {100, 100, 100}, {120, 300, 0}, {300, 280, 100}, {290, 110, 0}},
        // The same turning the other way round on the screen.
        CellCase{"convexValleyMirrored", {300, 100, 0}, {280, 300, 100}, {100, 280, 0}, {110, 110, 100}},
        // c bent inward: the triangles turn the same way and do not
        // overlap, but their outline is not convex.
        CellCase{"dart", {100, 100, 0}, {340, 150, 60}, {170, 170, 30}, {150, 340, 100}},
        // Folded over: a b c and a c d overlap between (100,100), (300,100), (200,200).
        CellCase{"bowTie", {100, 100, 0}, {300, 300, 100}, {300, 100, 50}, {100, 300, 0}},
        // Two corners on one point, as at a pole: only a b c is left.
        CellCase{"pole", {100, 100, 20}, {150, 330, 80}, {330, 250, 0}, {100, 100, 20}}),
    [](const testing::TestParamInfo<CellCase> &param) { return std::string(param.param.name); });

TEST(HiddenLines, WalkerStartingOffTheRasterKeepsThePlainLine) {
  // Nothing is hidden, so the walker must give exactly the plain line's
  // on-raster pixels, picking up the minor offset where the raster begins.
  HiddenLines hidden;
  hidden.begin(kWidth, kHeight);
  for (Segment s : {Segment{-300, 17, 900, 530, 0, 0, {}, {}}, Segment{700, -40, -25, 301, 0, 0, {}, {}},
                    Segment{100, -900, 333, 700, 0, 0, {}, {}}, Segment{-7, 500, 650, -3, 0, 0, {}, {}}}) {
    auto plain = plainPixels(s);
    ASSERT_GT(plain.size(), 100u);
    EXPECT_EQ(hiddenPixels(hidden, s), plain) << s.x1 << "," << s.y1 << " - " << s.x2 << "," << s.y2;
  }
}

TEST(HiddenLines, GapsMakeNoOccluders) {
  // A 3 x 3 grid of nodes over the whole raster at depth 10, its centre a
  // gap: all four cells touch it, so nothing is hidden.
  std::vector<float> sx, sy, depth;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      sx.push_back(-10.0f + 330.0f * static_cast<float>(j));
      sy.push_back(-10.0f + 250.0f * static_cast<float>(i));
      depth.push_back(10.0f);
    }
  HiddenLines hidden;
  hidden.begin(kWidth, kHeight);
  hidden.addGrid(sx.data(), sy.data(), depth.data(), 3, 3, 3);
  EXPECT_FALSE(hidden.visible(320, 240, 0.0f));

  sx[4] = kGap;
  hidden.begin(kWidth, kHeight);
  hidden.addGrid(sx.data(), sy.data(), depth.data(), 3, 3, 3);
  for (int y = 0; y < kHeight; y += 13)
    for (int x = 0; x < kWidth; x += 13) ASSERT_TRUE(hidden.visible(x, y, 0.0f)) << x << "," << y;

  // With only a corner node a gap, the three other cells still hide.
  sx[4] = 320.0f;
  sx[0] = kGap;
  hidden.begin(kWidth, kHeight);
  hidden.addGrid(sx.data(), sy.data(), depth.data(), 3, 3, 3);
  EXPECT_TRUE(hidden.visible(100, 100, 0.0f));
  EXPECT_FALSE(hidden.visible(500, 100, 0.0f));
  EXPECT_FALSE(hidden.visible(100, 400, 0.0f));
  EXPECT_FALSE(hidden.visible(500, 400, 0.0f));

  // A node given on a wider row (stride 5) reads only the first three.
  std::vector<float> wideX(15, kGap), wideY(15, 0.0f), wideD(15, 10.0f);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      wideX[static_cast<size_t>(i * 5 + j)] = -10.0f + 330.0f * static_cast<float>(j);
      wideY[static_cast<size_t>(i * 5 + j)] = -10.0f + 250.0f * static_cast<float>(i);
    }
  hidden.begin(kWidth, kHeight);
  hidden.addGrid(wideX.data(), wideY.data(), wideD.data(), 5, 3, 3);
  EXPECT_FALSE(hidden.visible(100, 100, 0.0f));
  EXPECT_FALSE(hidden.visible(600, 450, 0.0f));
}

TEST(HiddenLines, DepthAlongTheMajorAxis) {
  // x major: t = (x - x1) / (x2 - x1) whatever y is.
  EXPECT_FLOAT_EQ(HiddenLines::depthAt(10, 10, 0.0f, 20, 14, 10.0f, 15, 12), 5.0f);
  EXPECT_FLOAT_EQ(HiddenLines::depthAt(20, 14, 10.0f, 10, 10, 0.0f, 12, 11), 2.0f);
  // y major, running upward.
  EXPECT_FLOAT_EQ(HiddenLines::depthAt(0, 40, 4.0f, 3, 0, 8.0f, 2, 10), 7.0f);
  // Ends exact; a single point has its own depth.
  EXPECT_EQ(HiddenLines::depthAt(0, 0, 1.5f, 7, 3, -2.25f, 7, 3), -2.25f);
  EXPECT_EQ(HiddenLines::depthAt(5, 5, 3.0f, 5, 5, 9.0f, 5, 5), 3.0f);
}

}  // namespace

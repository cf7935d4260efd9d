// bench_hidden.cpp - how much hidden-line removal costs a frame: six 41 x 41
// surfaces (four z = f(x, y), a torus and an ellipsoid) on a 640 x 480
// raster, drawn plain (every segment stepped into a byte buffer) and with
// hidden lines (the depth raster built, then every pixel of every segment
// tested), each alone and both timed side by side in one loop with their
// ratio; and the vector path cutting every segment into visible spans.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "view/hidden_lines.h"

namespace {

constexpr int kWidth = 640, kHeight = 480, kNodes = 41;
constexpr float kPi = 3.14159265358979f;

struct World {
  float x, y, z;
};

// One surface's projected nodes, planes of kNodes x kNodes.
struct Surface {
  std::vector<float> sx, sy, depth;
};

struct Segment {
  int x1, y1, x2, y2;
  float d1, d2;
};

struct Scene {
  std::vector<Surface> surfaces;
  std::vector<Segment> segments;
};

World surfacePoint(int which, float u, float v) {
  float x = 4.0f * u - 2.0f, y = 4.0f * v - 2.0f;
  switch (which) {
    case 0: return {x, y, 0.5f * std::sin(1.5f * x) * std::cos(1.5f * y)};
    case 1: return {x, y, 0.12f * (x * x - y * y) + 0.8f};
    case 2: return {x, y, std::exp(-(x * x + y * y)) - 0.9f};
    case 3: return {x, y, 0.15f * x * y - 0.3f};
    case 4: {  // torus about the z axis
      float a = 2.0f * kPi * u, b = 2.0f * kPi * v, r = 1.3f + 0.45f * std::cos(b);
      return {r * std::cos(a), r * std::sin(a), 0.45f * std::sin(b)};
    }
    default: {  // ellipsoid
      float theta = kPi * u, phi = 2.0f * kPi * v;
      return {1.6f * std::sin(theta) * std::cos(phi), 1.1f * std::sin(theta) * std::sin(phi), 0.7f * std::cos(theta)};
    }
  }
}

// The scene seen from azimuth 35 and elevation 55 degrees, 95 pixels a unit.
Scene makeScene() {
  const float a = 35.0f * kPi / 180.0f, e = 55.0f * kPi / 180.0f, s = 95.0f, asp = 0.95f, cx = 320.0f, cy = 240.0f;
  const float sa = std::sin(a), ca = std::cos(a), se = std::sin(e), ce = std::cos(e);
  Scene scene;
  for (int which = 0; which < 6; ++which) {
    Surface surface;
    for (int i = 0; i < kNodes; ++i)
      for (int j = 0; j < kNodes; ++j) {
        World p = surfacePoint(which, static_cast<float>(i) / (kNodes - 1), static_cast<float>(j) / (kNodes - 1));
        surface.sx.push_back(cx - p.x * sa * s * asp + p.y * ca * s * asp);
        surface.sy.push_back(cy + p.x * ca * ce * s + p.y * sa * ce * s - p.z * se * s);
        surface.depth.push_back(s * (p.x * ca * se + p.y * sa * se + p.z * ce));
      }
    auto node = [&](int i, int j) { return static_cast<size_t>(i * kNodes + j); };
    auto add = [&](size_t k1, size_t k2) {
      scene.segments.push_back({static_cast<int>(std::lround(surface.sx[k1])),
                                static_cast<int>(std::lround(surface.sy[k1])),
                                static_cast<int>(std::lround(surface.sx[k2])),
                                static_cast<int>(std::lround(surface.sy[k2])), surface.depth[k1], surface.depth[k2]});
    };
    for (int i = 0; i < kNodes; ++i)
      for (int j = 0; j + 1 < kNodes; ++j) {
        add(node(i, j), node(i, j + 1));
        add(node(j, i), node(j + 1, i));
      }
    scene.surfaces.push_back(std::move(surface));
  }
  return scene;
}

const Scene &scene() {
  static const Scene s = makeScene();
  return s;
}

// The plain line: the minor offset of step i is i m / n rounded, halves
// away from the start, kept by an error term; off-raster pixels clipped.
void plainLine(uint8_t *page, const Segment &s) {
  int dx = std::abs(s.x2 - s.x1), dy = std::abs(s.y2 - s.y1);
  int sx = s.x2 < s.x1 ? -1 : 1, sy = s.y2 < s.y1 ? -1 : 1;
  bool xMajor = dx >= dy;
  int n = xMajor ? dx : dy, m = xMajor ? dy : dx;
  int x = s.x1, y = s.y1, error = n;
  for (int i = 0; i <= n; ++i) {
    if (static_cast<unsigned>(x) < kWidth && static_cast<unsigned>(y) < kHeight) page[y * kWidth + x] = 15;
    error += 2 * m;
    bool minorStep = error >= 2 * n;
    if (minorStep) error -= 2 * n;
    if (xMajor) {
      x += sx;
      y += minorStep ? sy : 0;
    } else {
      y += sy;
      x += minorStep ? sx : 0;
    }
  }
}

void plainFrame(uint8_t *page) {
  std::memset(page, 0, kWidth * kHeight);
  for (const Segment &s : scene().segments) plainLine(page, s);
}

void buildRaster(HiddenLines &hidden) {
  hidden.begin(kWidth, kHeight);
  for (const Surface &surface : scene().surfaces)
    hidden.addGrid(surface.sx.data(), surface.sy.data(), surface.depth.data(), kNodes, kNodes, kNodes);
}

void drawVisible(const HiddenLines &hidden, uint8_t *page) {
  std::memset(page, 0, kWidth * kHeight);
  for (const Segment &s : scene().segments)
    hidden.forEachVisiblePixel(s.x1, s.y1, s.d1, s.x2, s.y2, s.d2, [page](int x, int y) { page[y * kWidth + x] = 15; });
}

void hiddenFrame(HiddenLines &hidden, uint8_t *page) {
  buildRaster(hidden);
  drawVisible(hidden, page);
}

int litPixels(const std::vector<uint8_t> &page) {
  int count = 0;
  for (uint8_t p : page) count += p != 0;
  return count;
}

void BM_PlainFrame(benchmark::State &state) {
  std::vector<uint8_t> page(kWidth * kHeight);
  for (auto _ : state) {
    plainFrame(page.data());
    benchmark::DoNotOptimize(page.data());
  }
  state.counters["segments"] = static_cast<double>(scene().segments.size());
  state.counters["lit"] = litPixels(page);
}
BENCHMARK(BM_PlainFrame)->Unit(benchmark::kMicrosecond);

void BM_HiddenFrame(benchmark::State &state) {
  std::vector<uint8_t> page(kWidth * kHeight);
  HiddenLines hidden;
  for (auto _ : state) {
    hiddenFrame(hidden, page.data());
    benchmark::DoNotOptimize(page.data());
  }
  state.counters["lit"] = litPixels(page);
}
BENCHMARK(BM_HiddenFrame)->Unit(benchmark::kMicrosecond);

// Plain and hidden frames alternately in the same loop, so both see the
// same machine load; reports the mean processor time of each (the machine
// is shared, so wall time says more about the others), the hidden frame
// split into building the raster and drawing the visible pixels, and
// hidden / plain.
void BM_HiddenBesidePlain(benchmark::State &state) {
  std::vector<uint8_t> page(kWidth * kHeight);
  HiddenLines hidden;
  std::clock_t plain = 0, raster = 0, lines = 0;
  for (auto _ : state) {
    std::clock_t t0 = std::clock();
    plainFrame(page.data());
    benchmark::DoNotOptimize(page.data());
    std::clock_t t1 = std::clock();
    buildRaster(hidden);
    std::clock_t t2 = std::clock();
    drawVisible(hidden, page.data());
    benchmark::DoNotOptimize(page.data());
    std::clock_t t3 = std::clock();
    plain += t1 - t0;
    raster += t2 - t1;
    lines += t3 - t2;
  }
  auto us = [&](std::clock_t ticks) {
    return 1e6 * static_cast<double>(ticks) / CLOCKS_PER_SEC / static_cast<double>(state.iterations());
  };
  state.counters["plain_us"] = us(plain);
  state.counters["raster_us"] = us(raster);
  state.counters["lines_us"] = us(lines);
  state.counters["hidden_us"] = us(raster + lines);
  state.counters["hidden/plain"] = us(raster + lines) / us(plain);
}
BENCHMARK(BM_HiddenBesidePlain)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The vector path: every segment, at float precision, cut into spans.
void BM_VisibleSpansAllSegments(benchmark::State &state) {
  HiddenLines hidden;
  buildRaster(hidden);
  std::vector<HiddenSpan> spans;
  size_t total = 0;
  for (auto _ : state) {
    total = 0;
    for (const Surface &surface : scene().surfaces)
      for (int i = 0; i < kNodes; ++i)
        for (int j = 0; j + 1 < kNodes; ++j)
          for (int across = 0; across < 2; ++across) {
            size_t k1 = across ? static_cast<size_t>(j * kNodes + i) : static_cast<size_t>(i * kNodes + j);
            size_t k2 = k1 + (across ? kNodes : 1);
            hidden.visibleSpans({surface.sx[k1], surface.sy[k1], surface.depth[k1]},
                                {surface.sx[k2], surface.sy[k2], surface.depth[k2]}, spans);
            total += spans.size();
          }
    benchmark::DoNotOptimize(total);
  }
  state.counters["spans"] = static_cast<double>(total);
}
BENCHMARK(BM_VisibleSpansAllSegments)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

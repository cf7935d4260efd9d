// export_png_test.cpp - PNG pictures read back: the letterboxed fit, colours
// as drawn on each background, text in its cells, and lines that run off the
// raster or through points that are not numbers.
#include <cmath>
#include <limits>

#include "export/export.h"
#include "export_test_support.h"

namespace {

const SceneRgb black{0, 0, 0}, white{255, 255, 255};

// The brightest pixel within one pixel of (x, y): antialiased lines spread
// over neighbouring pixels, so the exact one carrying most colour may vary.
SceneRgb strongestNear(const PngPicture &png, int x, int y, SceneRgb background) {
  SceneRgb best = background;
  int bestDistance = -1;
  for (int dy = -1; dy <= 1; dy++) {
    for (int dx = -1; dx <= 1; dx++) {
      if (x + dx < 0 || y + dy < 0 || x + dx >= png.width || y + dy >= png.height) continue;
      SceneRgb c = png.at(x + dx, y + dy);
      int distance = std::abs(c.r - background.r) + std::abs(c.g - background.g) + std::abs(c.b - background.b);
      if (distance > bestDistance) {
        bestDistance = distance;
        best = c;
      }
    }
  }
  return best;
}

TEST(ExportPng, RasterIsScaledUniformlyAndCentredInTheOutput) {
  // A light green vertical line at x = 160 and a light red horizontal one at
  // y = 120, both across the whole 640x480 raster.
  Scene scene;
  scene.polylines = {{10, {{160, 0}, {160, 479}}}, {12, {{0, 120}, {639, 120}}}};
  struct Probe {
    int x, y;
    bool line;  // a line's colour expected within a pixel, else background
    int colour;
  };
  struct Row {
    int line;
    int width, height;
    std::vector<Probe> probes;
  } rows[] = {
      // Scale 0.625, bars left and right of a 400x300 raster at x = 200.
      {__LINE__,
       800,
       300,
       {{300, 20, true, 10},
        {300, 280, true, 10},
        {205, 75, true, 12},
        {590, 75, true, 12},
        {195, 75, false, 0},
        {605, 75, false, 0},
        {296, 20, false, 0}}},
      // Scale 0.46875, bars above and below a 300x225 raster at y = 287.5.
      {__LINE__,
       300,
       800,
       {{75, 300, true, 10},
        {75, 500, true, 10},
        {150, 344, true, 12},
        {75, 280, false, 0},
        {75, 520, false, 0},
        {150, 350, false, 0}}},
      // Scale 2, no bars.
      {__LINE__,
       1280,
       960,
       {{320, 5, true, 10},
        {320, 954, true, 10},
        {5, 240, true, 12},
        {1274, 240, true, 12},
        {316, 5, false, 0},
        {5, 236, false, 0}}},
  };
  ExportTempDir dir;
  for (const Row &r : rows) {
    SCOPED_TRACE(testing::Message() << "line " << r.line);
    std::string path = dir / "fit.png", error;
    ASSERT_EQ(renderScene(scene, {r.width, r.height}, path.c_str(), &error), 1) << error;
    PngPicture png(path);
    ASSERT_EQ(png.width, r.width);
    ASSERT_EQ(png.height, r.height);
    EXPECT_EQ(png.at(0, 0), black);
    EXPECT_EQ(png.at(r.width - 1, r.height - 1), black);
    for (const Probe &p : r.probes) {
      SCOPED_TRACE(testing::Message() << "probe " << p.x << "," << p.y);
      if (!p.line) {
        EXPECT_EQ(png.at(p.x, p.y), black);
        continue;
      }
      // The line's own colour, at least half strength, nothing else mixed in.
      SceneRgb want = vgaColours[p.colour], got = strongestNear(png, p.x, p.y, black);
      EXPECT_GE(got.r * 2 + 1, want.r) << got;
      EXPECT_GE(got.g * 2 + 1, want.g) << got;
      EXPECT_EQ(got.r > got.g, want.r > want.g) << got;
      EXPECT_EQ(got.g > got.b, want.g > want.b) << got;
    }
  }
}

// At 640x480 a whole-pixel line covers its pixels exactly, so colours can be
// checked to the bit.
TEST(ExportPng, ColoursAreDrawnAsTheBackgroundRequires) {
  struct Row {
    int line;
    SceneBackground background;
    int colour;
    SceneRgb expected;
  } rows[] = {
      {__LINE__, SceneBackground::Black, 15, white},
      {__LINE__, SceneBackground::Black, 7, {0xAA, 0xAA, 0xAA}},
      {__LINE__, SceneBackground::Black, 14, {0xFF, 0xFF, 0x55}},
      {__LINE__, SceneBackground::Black, 6, {0xAA, 0x55, 0x00}},
      {__LINE__, SceneBackground::White, 15, black},
      {__LINE__, SceneBackground::White, 7, black},
      {__LINE__, SceneBackground::White, 14, {0xB8, 0xA0, 0x00}},
      {__LINE__, SceneBackground::White, 12, {0xFF, 0x55, 0x55}},
      {__LINE__, SceneBackground::White, 8, {0x55, 0x55, 0x55}},
  };
  ExportTempDir dir;
  for (const Row &r : rows) {
    SCOPED_TRACE(testing::Message() << "line " << r.line);
    Scene scene;
    scene.background = r.background;
    scene.polylines = {{r.colour, {{100, 200}, {500, 200}, {500, 300}}}};
    std::string path = dir / "colour.png", error;
    ASSERT_EQ(renderScene(scene, {640, 480}, path.c_str(), &error), 1) << error;
    PngPicture png(path);
    ASSERT_EQ(png.width, 640);
    SceneRgb background = r.background == SceneBackground::White ? white : black;
    EXPECT_EQ(png.at(0, 0), background);
    EXPECT_EQ(png.at(300, 200), r.expected);
    EXPECT_EQ(png.at(500, 250), r.expected);
    EXPECT_EQ(png.at(300, 199), background);
    EXPECT_EQ(png.at(300, 201), background);
  }
}

TEST(ExportPng, TextInksOnlyItsOwnCells) {
  Scene scene;
  scene.texts = {{96, 104, "MWMW", 14}};
  ExportTempDir dir;
  std::string path = dir / "text.png", error;
  ASSERT_EQ(renderScene(scene, {640, 480}, path.c_str(), &error), 1) << error;
  PngPicture png(path);
  ASSERT_EQ(png.width, 640);
  auto inked = [&](int left, int top, int right, int bottom) {
    int count = 0;
    for (int y = top; y < bottom; y++)
      for (int x = left; x < right; x++) count += png.at(x, y) != black;
    return count;
  };
  for (int cell = 0; cell < 4; cell++) EXPECT_GT(inked(96 + 8 * cell, 104, 104 + 8 * cell, 112), 4) << cell;
  EXPECT_EQ(inked(0, 0, 640, 103), 0);
  EXPECT_EQ(inked(0, 113, 640, 480), 0);
  EXPECT_EQ(inked(0, 103, 95, 113), 0);
  EXPECT_EQ(inked(129, 103, 640, 113), 0);
}

// Points far off the raster, or not numbers at all, are what a surface with a
// pole produces; lines keep their direction and the rest still draws.
TEST(ExportPng, LinesThroughFarAndBrokenPointsStillDraw) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  Scene scene;
  scene.polylines = {
      {15, {{320, 100}, {1e30f, 100}}},                                  // runs off to the right
      {15, {{100, 200}, {200, 200}, {nan, 5}, {300, 200}, {400, 200}}},  // a gap between 200 and 300
      {15, {{-inf, 300}, {320, 300}}},
  };
  scene.texts = {{10, 10, "bad \xC3( and \x01 bytes", 15}};
  ExportTempDir dir;
  std::string path = dir / "far.png", error;
  ASSERT_EQ(renderScene(scene, {640, 480}, path.c_str(), &error), 1) << error;
  PngPicture png(path);
  ASSERT_EQ(png.width, 640);
  EXPECT_EQ(png.at(321, 100), white);
  EXPECT_EQ(png.at(639, 100), white);
  EXPECT_EQ(png.at(319, 100), black);
  EXPECT_EQ(png.at(150, 200), white);
  EXPECT_EQ(png.at(250, 200), black);
  EXPECT_EQ(png.at(350, 200), white);
  EXPECT_EQ(png.at(10, 300), black);
  EXPECT_EQ(png.at(0, 0), black);
  int textInk = 0;
  for (int x = 10; x < 10 + 8 * 20; x++) textInk += png.at(x, 15) != black;
  EXPECT_GT(textInk, 10);
}

}  // namespace

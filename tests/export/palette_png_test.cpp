// palette_png_test.cpp - the PNG encoder that paints a picture a band of rows
// at a time on two threads: every row arrives once and in place, whatever
// the picture's height; a painter's failure leaves no picture; and a scene
// drawn in bands matches the same scene drawn on one whole surface.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "../png_pixels.h"
#include "export/cairo_scene.h"
#include "export/export.h"
#include "export/gif_palette.h"
#include "export/palette_png.h"
#include "export_test_support.h"

namespace {

// Entry (x * 7 + y * 13) % 256 of the palette at (x, y): a pattern in which
// a row painted in the wrong place, or twice shifted, shows.
int patternEntry(int x, int y) { return (x * 7 + y * 13) % 256; }

TEST(PalettePng, EveryRowIsPaintedInItsPlaceAtAnyHeight) {
  const GifPalette palette = gifPalette(SceneBackground::Black);
  ExportTempDir dir;
  // Heights below the two-thread threshold, at and around band multiples,
  // and a picture one pixel each way.
  const struct { int width, height; } sizes[] = {{1, 1}, {5, 63}, {33, 64}, {40, 129}, {17, 200}, {301, 961}};
  for (const auto &size : sizes) {
    SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
    std::mutex lock;
    std::vector<int> painted(static_cast<size_t>(size.height), 0);
    bool outside = false;
    auto paint = [&](int y0, int y1, uint8_t *pixels, int stride) {
      {
        std::lock_guard<std::mutex> hold(lock);
        if (y0 < 0 || y1 > size.height || y0 >= y1) outside = true;
        for (int y = std::max(y0, 0); y < std::min(y1, size.height); y++) painted[static_cast<size_t>(y)]++;
      }
      for (int y = y0; y < y1; y++) {
        auto *row = reinterpret_cast<uint32_t *>(pixels + static_cast<size_t>(y - y0) * static_cast<size_t>(stride));
        for (int x = 0; x < size.width; x++) {
          const SceneRgb c = palette.colours[patternEntry(x, y)];
          row[x] = uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b;
        }
      }
      return true;
    };
    const std::string png = palettePng(size.width, size.height, palette, paint);
    ASSERT_FALSE(png.empty());
    EXPECT_FALSE(outside);
    EXPECT_EQ(std::count(painted.begin(), painted.end(), 0), 0) << "rows never painted";
    writeWholeFile(dir / "p.png", png);
    const std::vector<uint8_t> rgb = pngPixels(dir / "p.png");
    ASSERT_EQ(rgb.size(), static_cast<size_t>(size.width) * static_cast<size_t>(size.height) * 3);
    int wrong = 0;
    for (int y = 0; y < size.height; y++)
      for (int x = 0; x < size.width; x++) {
        // Palette entries may repeat a colour, so compare colours.
        const SceneRgb c = palette.colours[patternEntry(x, y)];
        const uint8_t *p =
            &rgb[(static_cast<size_t>(y) * static_cast<size_t>(size.width) + static_cast<size_t>(x)) * 3];
        wrong += p[0] != c.r || p[1] != c.g || p[2] != c.b;
      }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(PalettePng, APainterThatFailsLeavesNoPicture) {
  const GifPalette palette = gifPalette(SceneBackground::Black);
  // A failure in the top half, in the bottom half, and in the first band.
  for (int failingRow : {100, 700, 0}) {
    SCOPED_TRACE(failingRow);
    auto paint = [&](int y0, int y1, uint8_t *pixels, int stride) {
      for (int y = y0; y < y1; y++)
        std::fill_n(pixels + static_cast<size_t>(y - y0) * static_cast<size_t>(stride), stride, 0);
      return !(y0 <= failingRow && failingRow < y1);
    };
    EXPECT_TRUE(palettePng(200, 800, palette, paint).empty());
  }
}

// The scene's drawing on one whole surface, mapped to palette colours as
// the PNG's are.
std::vector<uint8_t> drawnWhole(const Scene &scene, int width, int height) {
  SceneFit fit;
  std::string why;
  EXPECT_TRUE(fitScene(scene, width, height, &fit, &why)) << why;
  cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t *cr = cairo_create(surface);
  drawScene(cr, scene, fit, CAIRO_ANTIALIAS_FAST);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  const GifPalette palette = gifPalette(scene.background);
  PaletteMapper mapper(palette);
  std::vector<uint8_t> rgb;
  std::vector<uint8_t> indexes(static_cast<size_t>(width));
  for (int y = 0; y < height; y++) {
    const auto *row = reinterpret_cast<const uint32_t *>(
        cairo_image_surface_get_data(surface) + static_cast<size_t>(y) * cairo_image_surface_get_stride(surface));
    mapper.mapPixels(row, static_cast<size_t>(width), indexes.data());
    for (uint8_t index : indexes)
      rgb.insert(rgb.end(), {palette.colours[index].r, palette.colours[index].g, palette.colours[index].b});
  }
  cairo_surface_destroy(surface);
  return rgb;
}

TEST(PalettePng, ASceneDrawnInBandsMatchesItDrawnWhole) {
  // Long lines in every direction that cross many bands, short ones that
  // sit inside one, lines along a band's first and last rows, a circle, a
  // box and text.
  Scene scene;
  scene.polylines = {{15, {{0, 0}, {639, 479}}},       {14, {{639, 0}, {0, 479}, {320, 10}}},
                     {10, {{100, 63.5}, {500, 63.5}}}, {12, {{100, 64}, {500, 64.2}, {510, 70}}},
                     {9, {{300, 200}, {305, 203}}},    {11, {{50, 470}, {600, 20}}}};
  for (int k = 0; k < 40; k++)
    scene.polylines.push_back(
        {k % 15 + 1, {{10.0f + 15.0f * k, 30}, {20.0f + 15.0f * k, 450}, {30.0f + 15.0f * k, 30}}});
  scene.circles = {{200, 240, 30, 13}};
  scene.boxes = {{400, 300, 460, 340, 2, false}};
  scene.texts = {{40, 400, "Z", 15}};
  ExportTempDir dir;
  for (const auto &size : {std::pair{1280, 960}, std::pair{640, 480}, std::pair{333, 250}}) {
    SCOPED_TRACE(testing::Message() << size.first << "x" << size.second);
    ExportOptions options;
    options.width = size.first;
    options.height = size.second;
    std::string error;
    ASSERT_EQ(renderScene(scene, options, (dir / "s.png").c_str(), &error), 1) << error;
    const std::vector<uint8_t> banded = pngPixels(dir / "s.png"), whole = drawnWhole(scene, size.first, size.second);
    ASSERT_EQ(banded.size(), whole.size());

    // cairo's rasteriser may shade a pixel a step differently when the
    // edges around it differ (other bands' pieces are left out), never more.
    int differing = 0, largest = 0;
    for (size_t i = 0; i < banded.size(); i++)
      if (banded[i] != whole[i]) {
        differing++;
        largest = std::max(largest, std::abs(banded[i] - whole[i]));
      }
    EXPECT_LE(differing, 12);
    EXPECT_LE(largest, 24);
  }
}

}  // namespace

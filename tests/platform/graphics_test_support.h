// graphics_test_support.h - what the graphics kit's tests share: a fixture
// that starts a graphics mode, and pages read back as point sets or as small
// text pictures.
#pragma once
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "platform/graphics/graphics.h"
#include "platform/graphics/graphics_braille.h"
#include "platform/graphics/graphics_detect.h"
#include "platform/graphics/graphics_draw.h"
#include "platform/graphics/graphics_font.h"
#include "platform/graphics/graphics_kitty.h"
#include "platform/graphics/graphics_png.h"
#include "platform/graphics/graphics_sixel.h"

using PixelSet = std::set<std::pair<int, int>>;

// Starts the kit afresh in the given adapter's mode.
inline void startMode(int16_t driver, int16_t mode) {
  resetGraphics();
  initgraph(&driver, &mode, "");
}

struct GraphicsTest : testing::Test {
  void SetUp() override { startMode(VGA, 1); }
};

// The lit pixels of the active page.
inline PixelSet litPixels() {
  PixelSet lit;
  for (int y = 0; y <= getmaxy(); y++)
    for (int x = 0; x <= getmaxx(); x++)
      if (getpixel(x, y) > 0) lit.insert({x, y});
  return lit;
}

// A w x h part of the active page from (x0, y0) as rows of text: '.' for
// colour 0, otherwise the colour number in hex.
inline std::string pagePicture(int x0, int y0, int w, int h) {
  std::string text;
  for (int y = y0; y < y0 + h; y++) {
    for (int x = x0; x < x0 + w; x++) {
      int c = getpixel(x, y);
      text += c == 0 ? '.' : "0123456789abcdef"[c & 15];
    }
    text += '\n';
  }
  return text;
}

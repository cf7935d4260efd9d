// graphics_draw_test.cpp - the graphics kit's drawing: lines in every
// direction and clipped exactly, circles, filled bars, our font's text,
// pages, the modes of every adapter and the adapter names of the command line.
#include <algorithm>
#include <cstdlib>
#include <random>

#include "graphics_test_support.h"

namespace {

// Checks that pixels form the line from (x1, y1) to (x2, y2): both end
// points, one pixel per step along the major axis, each step moving at most
// one pixel across it, all inside the bounding box.
void expectUnbrokenLine(const PixelSet &pixels, int x1, int y1, int x2, int y2) {
  int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  EXPECT_EQ(pixels.size(), static_cast<size_t>(std::max(dx, dy) + 1));
  EXPECT_TRUE(pixels.count({x1, y1})) << "start";
  EXPECT_TRUE(pixels.count({x2, y2})) << "end";
  int majorIsX = dx >= dy;
  std::vector<std::pair<int, int>> byMajor(pixels.begin(), pixels.end());
  if (!majorIsX) std::sort(byMajor.begin(), byMajor.end(), [](auto a, auto b) { return a.second < b.second; });
  for (size_t k = 0; k < byMajor.size(); k++) {
    auto [x, y] = byMajor[k];
    EXPECT_TRUE(x >= std::min(x1, x2) && x <= std::max(x1, x2) && y >= std::min(y1, y2) && y <= std::max(y1, y2));
    if (k == 0) continue;
    auto [px, py] = byMajor[k - 1];
    EXPECT_EQ(majorIsX ? x - px : y - py, 1) << "one pixel per step at " << x << "," << y;
    EXPECT_LE(std::abs(majorIsX ? y - py : x - px), 1) << "no gap at " << x << "," << y;
  }
}

TEST_F(GraphicsTest, LinesInAllOctantsDrawBothEndsUnbroken) {
  struct Row {
    int line, x1, y1, x2, y2;
  } rows[] = {
      {__LINE__, 100, 100, 140, 110},  // shallow, right and down
      {__LINE__, 100, 100, 110, 140},  // steep, down and right
      {__LINE__, 100, 100, 90, 140},   // steep, down and left
      {__LINE__, 100, 100, 60, 110},   // shallow, left and down
      {__LINE__, 100, 100, 60, 90},    // shallow, left and up
      {__LINE__, 100, 100, 90, 60},    // steep, up and left
      {__LINE__, 100, 100, 110, 60},   // steep, up and right
      {__LINE__, 100, 100, 140, 90},   // shallow, right and up
      {__LINE__, 100, 100, 150, 150},  // diagonal
      {__LINE__, 100, 100, 100, 100},  // a single point
      {__LINE__, 0, 5, 639, 5},        // across the screen
      {__LINE__, 7, 0, 7, 349},        // down the screen
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(testing::Message() << "line " << r.line);
    cleardevice();
    line(r.x1, r.y1, r.x2, r.y2);
    PixelSet forward = litPixels();
    expectUnbrokenLine(forward, r.x1, r.y1, r.x2, r.y2);
    cleardevice();
    line(r.x2, r.y2, r.x1, r.y1);
    EXPECT_EQ(litPixels(), forward) << "the same pixels either way round";
  }
}

TEST_F(GraphicsTest, LineRoundsToTheNearestPixel) {
  line(0, 0, 4, 2);
  EXPECT_EQ(pagePicture(0, 0, 5, 3),
            "f....\n"
            ".ff..\n"
            "...ff\n");
}

// What a line draws on the 640x350 screen is exactly the on-screen part of
// the whole line, drawn where it fits on a larger screen.
TEST(GraphicsClip, ClippedLineIsThePartOfTheWholeLineOnScreen) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> xs(-300, 700), ys(-300, 450);
  const int shift = 300;
  for (int k = 0; k < 200; k++) {
    int x1 = xs(random), y1 = ys(random), x2 = xs(random), y2 = ys(random);
    SCOPED_TRACE(testing::Message() << "(" << x1 << "," << y1 << ")-(" << x2 << "," << y2 << ")");
    startMode(IBM8514, 1);  // 1024x768: the whole line fits once shifted
    line(x1 + shift, y1 + shift, x2 + shift, y2 + shift);
    PixelSet expected;
    for (auto [x, y] : litPixels())
      if (x - shift >= 0 && x - shift < 640 && y - shift >= 0 && y - shift < 350)
        expected.insert({x - shift, y - shift});
    startMode(VGA, 1);
    line(x1, y1, x2, y2);
    ASSERT_EQ(litPixels(), expected);
  }
}

TEST_F(GraphicsTest, FarOffScreenEndsNeitherWrapNorMissThePixels) {
  struct Row {
    int line, x1, y1, x2, y2;
    int expectedCount;
    int rowChecked, firstLitInRow, lastLitInRow;  // one row that must be lit from..to
  } rows[] = {
      {__LINE__, -32768, -32768, 32767, 32767, 350, 200, 200, 200},
      {__LINE__, -30000, 175, 30000, 175, 640, 175, 0, 639},
      // One step down at the line's middle, x = 0: all of row 101, none of 100.
      {__LINE__, -32768, 100, 32767, 101, 640, 101, 0, 639},
      {__LINE__, 320, -32768, 320, 32767, 350, 10, 320, 320},
      {__LINE__, -32418, 32767, 32767, -32418, 350, 0, 349, 349},  // y = 349 - x
      {__LINE__, -32768, -32768, -1, 32767, 0, 0, -1, -1},         // passes left of the screen
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(testing::Message() << "line " << r.line);
    cleardevice();
    line(r.x1, r.y1, r.x2, r.y2);
    PixelSet lit = litPixels();
    EXPECT_EQ(lit.size(), static_cast<size_t>(r.expectedCount));
    for (int x = r.firstLitInRow; x >= 0 && x <= r.lastLitInRow; x++) EXPECT_TRUE(lit.count({x, r.rowChecked})) << x;
  }
}

TEST_F(GraphicsTest, LinetoDrawsFromAndMovesTheCurrentPosition) {
  EXPECT_EQ(getx(), 0);
  EXPECT_EQ(gety(), 0);
  moveto(10, 10);
  lineto(20, 10);
  lineto(20, 15);
  EXPECT_EQ(getx(), 20);
  EXPECT_EQ(gety(), 15);
  EXPECT_EQ(litPixels().size(), 11u + 5u);
  line(30, 30, 40, 40);
  EXPECT_EQ(getx(), 20) << "line leaves the current position alone";
  moveto(-5000, 10);
  lineto(5000, 10);
  EXPECT_EQ(getx(), 5000) << "the current position may lie off the screen";
}

TEST_F(GraphicsTest, CircleIsRoundAndClippedPixelByPixel) {
  circle(5, 5, 3);
  EXPECT_EQ(pagePicture(2, 2, 7, 7),
            "..fff..\n"
            ".f...f.\n"
            "f.....f\n"
            "f.....f\n"
            "f.....f\n"
            ".f...f.\n"
            "..fff..\n");
  cleardevice();
  circle(0, 0, 3);  // only the lower right quarter is on the screen
  EXPECT_EQ(litPixels(), (PixelSet{{3, 0}, {3, 1}, {2, 2}, {1, 3}, {0, 3}}));
  cleardevice();
  circle(639, 349, 3);
  EXPECT_EQ(litPixels(), (PixelSet{{636, 349}, {636, 348}, {637, 347}, {638, 346}, {639, 346}}));
  cleardevice();
  circle(-4, 100, 3);
  circle(100, 354, 3);
  EXPECT_TRUE(litPixels().empty());
  circle(50, 50, 0);
  EXPECT_EQ(litPixels(), (PixelSet{{50, 50}}));
}

TEST_F(GraphicsTest, BarFillsItsCornersInTheDrawingColourAndIsClipped) {
  setcolor(4);
  bar(3, 2, 5, 4);
  EXPECT_EQ(pagePicture(2, 1, 5, 5),
            ".....\n"
            ".444.\n"
            ".444.\n"
            ".444.\n"
            ".....\n");
  setcolor(0);
  bar(4, 3, 4, 3);  // colour 0 clears
  EXPECT_EQ(getpixel(4, 3), 0);
  EXPECT_EQ(litPixels().size(), 8u);
  cleardevice();
  setcolor(15);
  bar(5, 4, 3, 2);  // corners either way round
  EXPECT_EQ(litPixels().size(), 9u);
  cleardevice();
  bar(-40000, 348, 1, 40000);  // far off the screen on three sides
  EXPECT_EQ(litPixels(), (PixelSet{{0, 348}, {1, 348}, {0, 349}, {1, 349}}));
  cleardevice();
  bar(640, 0, 700, 10);
  bar(0, -10, 10, -1);
  EXPECT_TRUE(litPixels().empty());
}

TEST_F(GraphicsTest, TextIsPlacedByItsTopLeftCorner) {
  outtextxy(1, 1, "x");
  EXPECT_EQ(pagePicture(0, 0, 9, 10),
            ".........\n"
            ".........\n"
            ".........\n"
            "..f...f..\n"
            "...f.f...\n"
            "....f....\n"
            "...f.f...\n"
            "..f...f..\n"
            ".........\n"
            ".........\n");
  EXPECT_EQ(getx(), 0) << "outtextxy leaves the current position alone";
  cleardevice();
  outtextxy(100, 100, "AB");
  PixelSet two = litPixels();
  cleardevice();
  outtextxy(100, 100, "A");
  outtextxy(108, 100, "B");
  EXPECT_EQ(litPixels(), two) << "each character takes an 8-pixel cell";
}

// Text partly or wholly off the screen draws exactly its on-screen part of
// the same text drawn fully on the screen.
TEST_F(GraphicsTest, TextIsClippedPixelByPixel) {
  struct Row {
    int line, x, y;
  } rows[] = {
      {__LINE__, 300, -10},  // the axis letter above the screen: nothing
      {__LINE__, 300, -4},   // lower half
      {__LINE__, 300, 346},  // upper half
      {__LINE__, -12, 100},  // first character and a half gone
      {__LINE__, 630, 100},  // runs off the right edge: no wrap to the next row
      {__LINE__, -3000, -3000}, {__LINE__, 32000, 100},
  };
  const char *text = "xyz";
  for (const Row &r : rows) {
    SCOPED_TRACE(testing::Message() << "line " << r.line);
    startMode(IBM8514, 1);
    outtextxy(r.x + 200, r.y + 200, text);
    PixelSet expected;
    for (auto [x, y] : litPixels())
      if (x - 200 >= 0 && x - 200 < 640 && y - 200 >= 0 && y - 200 < 350) expected.insert({x - 200, y - 200});
    startMode(VGA, 1);
    outtextxy(r.x, r.y, text);
    EXPECT_EQ(litPixels(), expected);
  }
}

TEST(GraphicsFont, EveryPrintableCharacterHasItsOwnGlyph) {
  std::set<std::string> seen;
  for (int ch = 33; ch < 127; ch++) {
    std::string rows;
    for (int r = 0; r < 8; r++) rows += static_cast<char>(graphicsGlyphRow(ch, r));
    EXPECT_NE(rows, std::string(8, '\0')) << "glyph of '" << static_cast<char>(ch) << "' is empty";
    EXPECT_TRUE(seen.insert(rows).second) << "glyph of '" << static_cast<char>(ch) << "' repeats another";
  }
  for (int r = 0; r < 8; r++) {
    EXPECT_EQ(graphicsGlyphRow(' ', r), 0);
    EXPECT_EQ(graphicsGlyphRow(127, r), 0);
    EXPECT_EQ(graphicsGlyphRow(200, r), 0);
  }
}

TEST_F(GraphicsTest, DrawingOnTheHiddenPageShowsOnlyAfterTheFlip) {
  ASSERT_EQ(graphicsPageCount(), 2);
  unsigned shown = gfx.visibleGeneration;
  setactivepage(1);
  line(0, 0, 639, 349);
  outtextxy(10, 10, "hidden");
  circle(320, 175, 50);
  EXPECT_EQ(gfx.visibleGeneration, shown) << "nothing new to present";
  const uint8_t *visible = graphicsVisiblePage();
  EXPECT_TRUE(std::all_of(visible, visible + 640 * 350, [](uint8_t p) { return p == 0; }));
  setvisualpage(1);
  EXPECT_NE(gfx.visibleGeneration, shown);
  EXPECT_EQ(graphicsVisiblePage()[0], 15);
  setactivepage(0);
  shown = gfx.visibleGeneration;
  cleardevice();
  EXPECT_EQ(gfx.visibleGeneration, shown) << "clearing the hidden page";
  EXPECT_EQ(graphicsVisiblePage()[0], 15);
  setactivepage(1);
  cleardevice();
  EXPECT_NE(gfx.visibleGeneration, shown) << "clearing the visible page";
  EXPECT_EQ(graphicsVisiblePage()[0], 0);
  setactivepage(2);
  setvisualpage(5);
  EXPECT_EQ(graphicsActivePageNumber(), 1) << "pages the mode does not have are refused";
  EXPECT_EQ(graphicsVisiblePageNumber(), 1);
}

// Entering a mode again blanks both pages, whatever drew on them; pages
// are cleared only when something was drawn, so each kind of drawing must
// be noticed. A smaller mode and back reuses the memory it had.
TEST_F(GraphicsTest, EnteringAModeAgainBlanksWhateverWasDrawn) {
  auto blank = [](int page) {
    const uint8_t *p = gfx.pages[page].data();
    return std::all_of(p, p + gfx.pages[page].size(), [](uint8_t v) { return v == 0; });
  };
  const std::pair<const char *, void (*)()> draws[] = {
      {"line", [] { line(0, 0, 639, 349); }},      {"circle", [] { circle(320, 175, 50); }},
      {"bar", [] { bar(10, 10, 20, 20); }},        {"putpixel", [] { putpixel(5, 5, 9); }},
      {"text", [] { outtextxy(10, 10, "text"); }},
  };
  for (const auto &[name, draw] : draws) {
    for (int page : {0, 1}) {
      SCOPED_TRACE(testing::Message() << name << " on page " << page);
      startMode(VGA, 1);
      setactivepage(page);
      draw();
      ASSERT_FALSE(blank(page));
      setgraphmode(1);
      EXPECT_TRUE(blank(0) && blank(1));
    }
  }
  // Cleared by hand, then drawn on again, then a smaller mode and back.
  startMode(VGA, 1);
  line(0, 0, 100, 100);
  cleardevice();
  EXPECT_TRUE(blank(0));
  line(0, 0, 100, 100);
  int16_t driver = CGA, mode = 0;
  initgraph(&driver, &mode, "");
  EXPECT_TRUE(blank(0));
  line(0, 0, 100, 100);
  driver = VGA, mode = 1;
  initgraph(&driver, &mode, "");
  EXPECT_TRUE(blank(0) && blank(1));
  EXPECT_EQ(gfx.pages[0].size(), 640u * 350u);
}

TEST(GraphicsModes, EachStartUpModeHasItsSizeColoursAndPages) {
  struct Row {
    int line, driver, mode, maxX, maxY, maxColour, pages;
  } rows[] = {
      {__LINE__, CGA, 4, 639, 199, 1, 1},        {__LINE__, MCGA, 5, 639, 479, 1, 1},
      {__LINE__, EGA, 1, 639, 349, 15, 2},       {__LINE__, EGA64, 1, 639, 349, 3, 1},
      {__LINE__, EGAMONO, 0, 639, 349, 1, 1},    {__LINE__, IBM8514, 0, 639, 479, 255, 1},
      {__LINE__, HERCMONO, 0, 719, 347, 1, 2},   {__LINE__, ATT400, 5, 639, 399, 1, 1},
      {__LINE__, VGA, 1, 639, 349, 15, 2},       {__LINE__, PC3270, 0, 719, 349, 1, 1},
      {__LINE__, CGA, 0, 319, 199, 3, 1},        {__LINE__, VGA, 2, 639, 479, 15, 1},
      {__LINE__, IBM8514, 1, 1023, 767, 255, 1},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(testing::Message() << "line " << r.line);
    resetGraphics();
    int16_t driver = static_cast<int16_t>(r.driver), mode = static_cast<int16_t>(r.mode);
    initgraph(&driver, &mode, "");
    EXPECT_EQ(driver, r.driver);
    EXPECT_EQ(mode, r.mode);
    EXPECT_EQ(graphicsActive(), 1);
    EXPECT_EQ(getmaxx(), r.maxX);
    EXPECT_EQ(getmaxy(), r.maxY);
    EXPECT_EQ(getmaxcolor(), r.maxColour);
    EXPECT_EQ(graphicsPageCount(), r.pages);
    // The state after a mode switch: highest colour, position (0, 0), blank.
    EXPECT_EQ(getcolor(), r.maxColour);
    moveto(5, 5);
    lineto(r.maxX, r.maxY);
    setcolor(1);
    restorecrtmode();
    EXPECT_EQ(graphicsActive(), 0);
    setgraphmode(r.mode);
    EXPECT_EQ(getcolor(), r.maxColour);
    EXPECT_EQ(getx(), 0);
    EXPECT_EQ(gety(), 0);
    EXPECT_TRUE(litPixels().empty());
    EXPECT_EQ(getmaxx(), r.maxX);
  }
}

TEST(GraphicsModes, ColoursKeepOnlyTheBitsTheModeHas) {
  struct Row {
    int line, driver, mode, colour, kept;
  } rows[] = {
      {__LINE__, VGA, 1, 4, 4},       {__LINE__, VGA, 1, 15, 15},       {__LINE__, VGA, 1, 20, 4},
      {__LINE__, CGA, 4, 15, 1},      {__LINE__, CGA, 4, 4, 0},         {__LINE__, EGA64, 1, 15, 3},
      {__LINE__, IBM8514, 0, 15, 15}, {__LINE__, IBM8514, 0, 200, 200},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(testing::Message() << "line " << r.line);
    startMode(static_cast<int16_t>(r.driver), static_cast<int16_t>(r.mode));
    setcolor(r.colour);
    EXPECT_EQ(getcolor(), r.kept);
    line(0, 0, 0, 0);
    EXPECT_EQ(getpixel(0, 0), r.kept);
  }
}

TEST(GraphicsModes, PalettesOfTheModes) {
  struct Row {
    int line, driver, mode, colour;
    uint8_t r, g, b;
    int standard;
  } rows[] = {
      {__LINE__, VGA, 1, 4, 0xAA, 0x00, 0x00, 4},      {__LINE__, VGA, 1, 14, 0xFF, 0xFF, 0x55, 14},
      {__LINE__, CGA, 4, 1, 0xFF, 0xFF, 0xFF, 15},     {__LINE__, HERCMONO, 0, 0, 0, 0, 0, 0},
      {__LINE__, IBM8514, 0, 9, 0x55, 0x55, 0xFF, 9},  {__LINE__, IBM8514, 0, 231, 0xFF, 0xFF, 0xFF, 15},
      {__LINE__, IBM8514, 0, 16, 0x00, 0x00, 0x00, 8},  // a lit colour never shows as black
      {__LINE__, CGA, 1, 3, 0xFF, 0xFF, 0xFF, 15},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(testing::Message() << "line " << r.line);
    startMode(static_cast<int16_t>(r.driver), static_cast<int16_t>(r.mode));
    uint8_t rgb[3];
    graphicsPaletteColour(r.colour, rgb);
    EXPECT_EQ(rgb[0], r.r);
    EXPECT_EQ(rgb[1], r.g);
    EXPECT_EQ(rgb[2], r.b);
    EXPECT_EQ(standardColourOf(r.colour), r.standard);
  }
}

TEST(GraphicsAdapters, CommandLineNamesReachEveryAdapter) {
  struct Row {
    int line;
    const char *name;
    int known, driver;
  } rows[] = {
      {__LINE__, "cga", 1, CGA},
      {__LINE__, "mcga", 1, MCGA},
      {__LINE__, "ega", 1, EGA},
      {__LINE__, "ega64", 1, EGA64},
      {__LINE__, "egamono", 1, EGAMONO},
      {__LINE__, "ibm8514", 1, IBM8514},
      {__LINE__, "herc", 1, HERCMONO},
      {__LINE__, "att400", 1, ATT400},
      {__LINE__, "vga", 1, VGA},
      {__LINE__, "pc3270", 1, PC3270},
      {__LINE__, "none", 1, NO_GRAPHICS_HARDWARE},
      {__LINE__, "VGA", 0, VGA},
      {__LINE__, "", 0, VGA},
      {__LINE__, "hercules", 0, VGA},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(testing::Message() << "line " << r.line);
    resetGraphics();
    EXPECT_EQ(setAdapterByName(r.name), r.known);
    int16_t driver = 0, mode = 0;
    detectgraph(&driver, &mode);
    EXPECT_EQ(driver, r.driver);
    if (r.driver > 0) {
      EXPECT_NE(findGraphicsMode(driver, mode), nullptr) << "detection reports a real mode";
    }
  }
}

TEST(GraphicsAdapters, InitgraphRefusesAnAdapterWithoutModes) {
  resetGraphics();
  int16_t driver = NO_GRAPHICS_HARDWARE, mode = 0;
  initgraph(&driver, &mode, "");
  EXPECT_EQ(driver, NO_GRAPHICS_HARDWARE);
  EXPECT_EQ(graphicsActive(), 0);
  driver = DETECT;
  initgraph(&driver, &mode, "");
  EXPECT_EQ(driver, VGA);
  EXPECT_EQ(graphicsActive(), 1);
  driver = EGA, mode = 7;  // no such mode: the adapter's best
  initgraph(&driver, &mode, "");
  EXPECT_EQ(mode, 1);
  EXPECT_EQ(getmaxy(), 349);
}

}  // namespace

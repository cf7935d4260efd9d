// preview_test.cpp - the print preview: pages printed band by band in every
// mode come back dot for dot at their raster positions, dots land at their
// place on paper, commands it does not know are reported with their offset,
// and pages are written as PNG pictures.
#include <png.h>

#include <filesystem>
#include <vector>

#include "print/preview.h"
#include "print_fixture.h"

namespace {
struct Segment {
  int x1, y1, x2, y2;
};

// The picture's dots (column, row - 1) on a preview page.
Dots pageDots(const PreviewPage &page) {
  Dots dots;
  for (int y = 0; y < page.height; y++)
    for (int x = 0; x < page.width; x++)
      if (page.dots[static_cast<size_t>(y) * page.width + x]) dots.insert({x, y + 1});
  return dots;
}

// A grey PNG file read back: its size and pixels.
struct GreyPicture {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
};
GreyPicture readGreyPng(const std::string &path) {
  GreyPicture picture;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return picture;
  image.format = PNG_FORMAT_GRAY;
  picture.pixels.resize(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr)) {
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
  }
  png_image_free(&image);
  return picture;
}
}  // namespace

class PreviewTest : public PrintFixture {};

TEST_F(PreviewTest, APagePrintedInEachModeComesBackDotForDot) {
  for (int mode = 0; mode < PRINT_MODE_COUNT; mode++) {
    SCOPED_TRACE(mode);
    useMode(mode);
    const PrintMode &m = *printState.printJob.mode;
    int w = m.rasterWidth - 1, h = m.rasterHeight;
    // A frame round the raster, its diagonals and a few short strokes.
    const Segment segments[] = {{0, 1, w, 1},
                                {0, h, w, h},
                                {0, 1, 0, h},
                                {w, 1, w, h},
                                {0, 1, w, h},
                                {w, 1, 0, h},
                                {5, 7, 9, 30},
                                {w / 2, 2, w / 2 + 3, 2},
                                {100, h / 2, 101, h / 2 + 40}};
    ASSERT_EQ(initPrinter(), 0);
    Dots printed;
    int rows = 8 * m.passes;
    for (int b = 0; b < PAGE_BANDS; b++) {
      clearBand();
      for (const Segment &s : segments) bandLine(s.x1, s.y1, s.x2, s.y2, b * rows + 1, b * rows + rows);
      Dots band = bandDots(b * rows + 1);
      printed.insert(band.begin(), band.end());
      ASSERT_EQ(m.sendBand(), 0);
    }
    ejectPage();
    int printer = PREVIEW_UNKNOWN_PRINTER;
    std::vector<PreviewPage> pages;
    std::string error;
    EXPECT_EQ(previewStream(received(0), &printer, &pages, &error), 1) << error;
    EXPECT_EQ(printer, m.printerType == Star9Pin ? PREVIEW_9_PIN : PREVIEW_24_PIN);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].width, m.rasterWidth);
    EXPECT_EQ(pages[0].height, m.rasterHeight);
    EXPECT_DOUBLE_EQ(pages[0].widthInches, 8.0);
    EXPECT_DOUBLE_EQ(pages[0].heightInches, m.printerType == Star9Pin ? 6.0 : 7.2);
    Dots shown = pageDots(pages[0]);
    EXPECT_EQ(shown.size(), printed.size());
    EXPECT_TRUE(shown == printed);
    EXPECT_TRUE(shown.count({0, 1}) && shown.count({w, h}) && shown.count({w / 2 + 3, 2}));
    std::filesystem::remove(portFile(0));
  }
}

TEST_F(PreviewTest, DotsLandAtTheirPlaceOnPaper) {
  std::string line480(480, '\0'), line1920(1920, '\0');
  line480[0] = '\x80';   // top dot of column 0
  line1920[1] = '\x81';  // top and bottom dots of column 1
  // 9-pin: a draft line at 60 dots an inch, the line end feeds 1/216 inch,
  // then a quadruple-density line at 240: the page's pixels are 1/240 inch
  // across and 1/216 inch down.
  std::string stream =
      hexBytes("1B 33 01 1B 2A 00 E0 01") + line480 + hexBytes("1B 2A 03 80 07") + line1920 + hexBytes("1B 4A 20 0C");
  int printer = PREVIEW_UNKNOWN_PRINTER;
  std::vector<PreviewPage> pages;
  std::string error;
  ASSERT_EQ(previewStream(stream, &printer, &pages, &error), 1) << error;
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].width, 1920);
  EXPECT_EQ(pages[0].height, 34);                                         // 1 + 1 + 32 feeds of 1/216 inch
  EXPECT_EQ(pageDots(pages[0]), (Dots{{0, 1}, {1, 2}, {1, 2 + 7 * 3}}));  // pins 1/72 inch apart
  // The same bytes on a 24-pin printer: ESC 3 and ESC J count 1/180 inch,
  // 8-dot pins are 1/60 inch apart.
  printer = PREVIEW_24_PIN;
  ASSERT_EQ(previewStream(stream, &printer, &pages, &error), 1) << error;
  EXPECT_EQ(pageDots(pages[0]), (Dots{{0, 1}, {1, 2}, {1, 2 + 7 * 3}}));
  EXPECT_DOUBLE_EQ(pages[0].heightInches, 34.0 / 180);
}

TEST_F(PreviewTest, PagesOfSuccessiveJobsAndAnUnfinishedOne) {
  std::string band = hexBytes("1B 2A 28 40 0B") + std::string(8640, '\x01');
  std::string job = hexBytes("1B 41 08") + band + band + hexBytes("1B 1B 0C");
  int printer = PREVIEW_UNKNOWN_PRINTER;
  std::vector<PreviewPage> pages;
  std::string error;
  ASSERT_EQ(previewStream(job + job + hexBytes("1B 41 08") + band, &printer, &pages, &error), 1) << error;
  ASSERT_EQ(pages.size(), 3u);
  for (const PreviewPage &page : pages) {
    EXPECT_EQ(page.width, 2880);
    EXPECT_EQ(pageDots(page).size(), 3 * 2880u * (&page == &pages[2] ? 1 : 2));  // pins 8, 16, 24
  }
  EXPECT_EQ(pages[0].height, 48);
  // Set-up bytes alone print no page.
  ASSERT_EQ(previewStream(hexBytes("1B 41 08 1B 41 08"), &printer, &pages, &error), 1);
  EXPECT_TRUE(pages.empty());
}

TEST_F(PreviewTest, WhatItDoesNotKnowIsReportedWithItsOffset) {
  struct Case {
    int line;
    std::string bytes;
    const char *error;
    size_t pages;
  } cases[] = {
      {__LINE__, hexBytes("41"), "unknown byte 41 at byte 0", 0},
      {__LINE__, hexBytes("1B 33 01 1B 40"), "unknown command 1B 40 at byte 3", 0},
      {__LINE__, hexBytes("1B 1B 41"), "unknown command 1B 1B at byte 0", 0},
      {__LINE__, hexBytes("1B 41 08 1B 2A 05 01 00 FF"), "ESC * 5 is not a bit-image mode of this printer at byte 3",
       0},
      {__LINE__, hexBytes("1B 33 01 1B 2A 27 01 00 FF FF FF"),
       "ESC * 39 is not a bit-image mode of this printer at byte 3", 0},
      {__LINE__, hexBytes("1B 2A 00 01 00 FF"),
       "ESC * 0 does not say which printer it is for (give --printer 9 or 24) at byte 0", 0},
      {__LINE__, hexBytes("1B 4A 05"), "ESC J does not say which printer it is for (give --printer 9 or 24) at byte 0",
       0},
      {__LINE__, hexBytes("1B 33 01 1B 2A 00 E1 01") + std::string(481, 'x'),
       "the bit image runs past the 8-inch line at byte 3", 0},
      {__LINE__, hexBytes("1B 33 01 1B 4A 18 1B 2A 00 E0 01 00 00"), "the stream ends inside the bit image at byte 6",
       1},
      {__LINE__, hexBytes("1B 41 08 1B 2A 28"), "the stream ends inside the bit image at byte 3", 0},
      {__LINE__, hexBytes("1B 41 08 1B"), "the stream ends inside an ESC command at byte 3", 0},
      {__LINE__, hexBytes("1B 41"), "the stream ends inside an ESC command at byte 0", 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    int printer = PREVIEW_UNKNOWN_PRINTER;
    std::vector<PreviewPage> pages;
    std::string error;
    EXPECT_EQ(previewStream(c.bytes, &printer, &pages, &error), 0);
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(pages.size(), c.pages);
  }
}

TEST_F(PreviewTest, PagesAreWrittenAsPngPictures) {
  // A 24-pin high page: 2880 x 1296 dots on 8 x 7.2 inches.
  useMode(4);
  ASSERT_EQ(initPrinter(), 0);
  for (int b = 0; b < PAGE_BANDS; b++) {
    clearBand();
    bandLine(0, 1, 2879, 1296, b * 24 + 1, b * 24 + 24);
    ASSERT_EQ(printState.printJob.mode->sendBand(), 0);
  }
  ejectPage();
  closePrinterPort();
  std::string prn = portFile(0), prefix = (dir / "page").string();
  std::string nativeArgs[] = {"meshview-preview", "--out", prefix, prn};
  std::string scaledArgs[] = {"meshview-preview", "--width", "720", "--out", prefix + "-small", prn};
  std::vector<char *> native, scaled;
  for (std::string &a : nativeArgs) native.push_back(a.data());
  for (std::string &a : scaledArgs) scaled.push_back(a.data());
  EXPECT_EQ(previewMain(static_cast<int>(native.size()), native.data()), 0);
  EXPECT_EQ(previewMain(static_cast<int>(scaled.size()), scaled.data()), 0);
  GreyPicture full = readGreyPng(prefix + "-1.png");
  ASSERT_EQ(full.width, 2880);
  ASSERT_EQ(full.height, 1296);
  EXPECT_EQ(full.pixels[0], 0);       // the diagonal's first dot, black
  EXPECT_EQ(full.pixels[2879], 255);  // paper
  EXPECT_EQ(full.pixels[static_cast<size_t>(1295) * 2880 + 2879], 0);
  GreyPicture small = readGreyPng(prefix + "-small-1.png");
  ASSERT_EQ(small.width, 720);
  ASSERT_EQ(small.height, 648);  // 7.2 / 8 of the width
  int black = 0;
  for (uint8_t p : small.pixels) black += p == 0;
  EXPECT_GE(black, 648);  // the diagonal stays unbroken when shrunk
  EXPECT_LE(black, 720 * 2);
}

TEST_F(PreviewTest, TheProgramsExitStatus) {
  std::filesystem::path bad = dir / "bad.prn";
  std::ofstream(bad, std::ios::binary) << hexBytes("1B 41 08 1B 2A 28 01 00 80 00 00 1B 40");
  std::string badArgs[] = {"meshview-preview", bad.string()};
  std::string missingArgs[] = {"meshview-preview", (dir / "missing.prn").string()};
  std::string usageArgs[] = {"meshview-preview", "--width", "0", bad.string()};
  struct Case {
    int line;
    std::string *args;
    int count, status;
  } cases[] = {
      {__LINE__, badArgs, 2, 1},
      {__LINE__, missingArgs, 2, 1},
      {__LINE__, usageArgs, 4, 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<char *> argv;
    for (int i = 0; i < c.count; i++) argv.push_back(c.args[i].data());
    EXPECT_EQ(previewMain(c.count, argv.data()), c.status);
  }
  // The page before the unknown command is still written.
  EXPECT_TRUE(std::filesystem::exists(dir / "bad-1.png"));
}

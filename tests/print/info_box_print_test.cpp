// info_box_print_test.cpp - the information box on the printed page: the
// page with the box differs from the page without it only inside the box,
// which holds its outline, the ramp's cells outlined and the texts in the
// 8x8 font scaled to the printer's dots; without 'I' the stream is as before.
#include <filesystem>

#include "graphing/graphing_mode.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/graphics_font.h"
#include "print/preview.h"
#include "print_fixture.h"
#include "view/info_overlay.h"
#include "view/view_fixture.h"
#include "model/model_state.h"
#include "view/view_state.h"

namespace {

class InfoBoxPrintTest : public ViewFixture {
 protected:
  void SetUp() override {
    ViewFixture::SetUp();
    resetPrinterPorts();  // lpt1.prn in the test's directory
    resetPrintState();
  }
  void TearDown() override {
    resetPrinterPorts();
    ViewFixture::TearDown();
  }
  // Prints the saddle from graphing mode after the keys, in quality entry
  // `entry` of the printer type; the page as the preview reads it.
  PreviewPage print(const std::string &keysBefore, int printerType, int entry, std::string *bytes) {
    std::filesystem::remove(dir / "lpt1.prn");
    startScript(keysBefore + "p" + keys("<Down>", entry) + "<Enter><Esc>");
    loadCurrent(graphLines({explicitSurface("X*Y")}));
    modelState.settings.printerType = static_cast<int16_t>(printerType);
    modelState.settings.printerPort = 0;
    modelState.settings.graphInColor = 1;
    graphingMode();
    *bytes = readWholeFile(dir / "lpt1.prn");
    int printer = PREVIEW_UNKNOWN_PRINTER;
    std::vector<PreviewPage> pages;
    std::string error;
    EXPECT_EQ(previewStream(*bytes, &printer, &pages, &error), 1) << error;
    releaseAllGraphs();
    return pages.empty() ? PreviewPage{} : pages[0];
  }
  // The box as the printed page has it: the raster's view of the saddle at
  // the angles the keys left.
  InfoBox printedBox(int printerType, int entry, int azimuth) {
    startScript("");
    loadCurrent(graphLines({explicitSurface("X*Y")}));
    prepareGraph();
    graph()->azimuth = static_cast<int16_t>(azimuth);
    selectPrintMode(findPrintMode(printerType, entry));
    viewLayerState.view.maxX = printState.printJob.mode->rasterWidth;
    viewLayerState.view.maxY = printState.printJob.mode->rasterHeight;
    computeView();
    int scaleX, scaleY;
    infoBoxScale(&scaleX, &scaleY);
    InfoBox box = layoutInfoBox(scaleX, scaleY, 1);
    releaseAllGraphs();
    return box;
  }
};

// The preview's pixel (x, y) is the dot of raster row y + 1.
bool dotAt(const PreviewPage &page, int x, int rasterY) {
  int y = rasterY - 1;
  return x >= 0 && y >= 0 && x < page.width && y < page.height && page.dots[size_t(y) * page.width + x];
}

TEST_F(InfoBoxPrintTest, ThePageWithTheBoxDiffersOnlyInsideItAndHoldsTheTextsInTheFont) {
  struct Case {
    int line, printerType, entry, scaleX, scaleY;
  } cases[] = {
      {__LINE__, Star9Pin, 0, 1, 1},   // 480 x 432
      {__LINE__, Star9Pin, 1, 3, 4},   // 1920 x 1296
      {__LINE__, Star24Pin, 2, 5, 4},  // 2880 x 1296
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    std::string plain, boxed, boxedTwice;
    PreviewPage without = print("<Right>", c.printerType, c.entry, &plain);
    PreviewPage with = print("<Right>i", c.printerType, c.entry, &boxed);
    print("<Right>ii", c.printerType, c.entry, &boxedTwice);
    EXPECT_EQ(boxedTwice, plain) << "without the box the stream is as before";
    ASSERT_EQ(with.width, without.width);
    ASSERT_EQ(with.height, without.height);

    InfoBox box = printedBox(c.printerType, c.entry, 48);
    EXPECT_EQ(box.scaleX, c.scaleX);
    EXPECT_EQ(box.scaleY, c.scaleY);
    EXPECT_STREQ(box.lines[0], "Azimuth   48");
    int outside = 0;
    for (int y = 0; y < with.height; y++)
      for (int x = 0; x < with.width; x++) {
        size_t at = size_t(y) * with.width + x;
        bool in = x >= box.left && x <= box.right && y + 1 >= box.top && y + 1 <= box.bottom;
        if (!in) outside += with.dots[at] != without.dots[at];
      }
    EXPECT_EQ(outside, 0);

    int missing = 0, extra = 0;
    for (int x = box.left; x <= box.right; x++) missing += !dotAt(with, x, box.top) + !dotAt(with, x, box.bottom);
    for (int y = box.top; y <= box.bottom; y++) missing += !dotAt(with, box.left, y) + !dotAt(with, box.right, y);
    for (int k = 0; k <= HEIGHT_COLOUR_COUNT; k++)
      missing += !dotAt(with, box.rampX + k * box.cellWidth, box.rampY + 1);  // the cells' sides
    // Every font pixel of the texts a full block of dots, every other place
    // of their cells empty.
    auto checkText = [&](int x0, int y0, const char *text) {
      for (int i = 0; text[i]; i++)
        for (int r = 0; r < 8; r++)
          for (int col = 0; col < 8; col++) {
            bool lit = graphicsGlyphRow(static_cast<unsigned char>(text[i]), r) & (0x80 >> col);
            for (int dy = 0; dy < box.scaleY; dy++)
              for (int dx = 0; dx < box.scaleX; dx++) {
                bool dot = dotAt(with, x0 + (8 * i + col) * box.scaleX + dx, y0 + r * box.scaleY + dy);
                missing += lit && !dot;
                extra += !lit && dot;
              }
          }
    };
    for (int i = 0; i < INFO_LINES; i++) checkText(box.textX, box.lineY[i], box.lines[i]);
    checkText(box.lowX, box.labelY, box.low);
    checkText(box.highX, box.labelY, box.high);
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(extra, 0);
  }
}

}  // namespace

// info_overlay_test.cpp - the information box of graphing mode: 'I' shows it
// in one corner and takes it away again leaving the picture as it was; its
// texts and ramp are the font's and the height colours' pixels; the corner
// keeps clear of the axis letters; the key ends continuous motion; the help
// screen gives its state.
#include <cstdio>
#include <set>

#include "graphing/graphing_mode.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/graphics_font.h"
#include "tui/field_screen.h"
#include "view/info_overlay.h"
#include "view/view_fixture.h"
#include "model/model_state.h"
#include "view/view_state.h"

namespace {

class InfoOverlayTest : public ViewFixture {
 protected:
  Dumps dumps;
  void run(const std::string &script, const std::vector<std::string> &lines = graphLines({explicitSurface("X*Y")})) {
    startScript(script);
    loadCurrent(lines);
    recordDrawing();
    graphingMode();
  }
  std::string picture(const std::string &name) const { return "<picture:" + (dumps.dir / name).string() + ">"; }
  Picture readBack(const std::string &name) const { return readPicture((dumps.dir / name).string()); }
};

bool inside(const InfoBox &box, int x, int y) {
  return x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
}

// Pixels of text drawn at (x, y) against the font: set bits white, the rest
// of each 8x8 cell black. Returns the number of mismatches.
int textMismatches(const Picture &p, int x, int y, const char *text) {
  int wrong = 0;
  for (int i = 0; text[i]; i++)
    for (int r = 0; r < 8; r++)
      for (int c = 0; c < 8; c++) {
        bool lit = graphicsGlyphRow(static_cast<unsigned char>(text[i]), r) & (0x80 >> c);
        wrong += p.at(x + 8 * i + c, y + r) != (lit ? 15 : 0);
      }
  return wrong;
}

TEST_F(InfoOverlayTest, TheBoxComesAndGoesInOneCornerWithTheAnglesFactorsAndRamp) {
  modelState.settings.graphInColor = 1;
  run("<Right><Right><Down>lzz" + picture("off.png") + "i" + picture("on.png") + "i" + picture("again.png") + "<Esc>");
  Picture off = readBack("off.png"), on = readBack("on.png"), again = readBack("again.png");
  ASSERT_EQ(off.width, 640);
  EXPECT_EQ(again.colours, off.colours) << "the second 'I' gives the picture back";

  InfoBox box = layoutInfoBox(1, 1, 1);
  EXPECT_STREQ(box.lines[0], "Azimuth   51");
  EXPECT_STREQ(box.lines[1], "Elevation 48");
  EXPECT_STREQ(box.lines[2], "x 1.0 y 1.0 z 0.8");
  EXPECT_STREQ(box.low, "-1");
  EXPECT_STREQ(box.high, "1");
  int outside = 0, insideChanged = 0;
  for (int y = 0; y < off.height; y++)
    for (int x = 0; x < off.width; x++) {
      bool changed = on.at(x, y) != off.at(x, y);
      if (inside(box, x, y))
        insideChanged += changed;
      else
        outside += changed;
    }
  EXPECT_EQ(outside, 0) << "only the box's corner changes";
  EXPECT_GT(insideChanged, 200);

  // The outline, the texts in the font, the ramp cells in the height colours.
  for (int x = box.left; x <= box.right; x++) EXPECT_TRUE(on.at(x, box.top) == 15 && on.at(x, box.bottom) == 15) << x;
  for (int y = box.top; y <= box.bottom; y++) EXPECT_TRUE(on.at(box.left, y) == 15 && on.at(box.right, y) == 15) << y;
  for (int i = 0; i < INFO_LINES; i++) EXPECT_EQ(textMismatches(on, box.textX, box.lineY[i], box.lines[i]), 0) << i;
  EXPECT_EQ(textMismatches(on, box.lowX, box.labelY, "-1"), 0);
  EXPECT_EQ(textMismatches(on, box.highX, box.labelY, "1"), 0);
  for (int k = 0; k < HEIGHT_COLOUR_COUNT; k++) {
    int x = box.rampX + k * box.cellWidth;
    for (int dx = 0; dx < box.cellWidth; dx++)
      for (int dy = 0; dy < box.cellHeight; dy++) ASSERT_EQ(on.at(x + dx, box.rampY + dy), heightColours[k]) << k;
  }
  EXPECT_LT(box.rampX + HEIGHT_COLOUR_COUNT * box.cellWidth, box.right);
  EXPECT_LT(box.labelY + 8, box.bottom);
}

TEST_F(InfoOverlayTest, WithoutColourTheBoxHoldsTheTextsAlone) {
  modelState.settings.graphInColor = 0;
  run("i" + picture("on.png") + "<Esc>");
  Picture on = readBack("on.png");
  InfoBox box = layoutInfoBox(1, 1, 0);
  EXPECT_EQ(box.ramp, 0);
  EXPECT_STREQ(box.lines[0], "Azimuth   45");
  for (int i = 0; i < INFO_LINES; i++) EXPECT_EQ(textMismatches(on, box.textX, box.lineY[i], box.lines[i]), 0) << i;
  for (int y = box.top; y <= box.bottom; y++)
    for (int x = box.left; x <= box.right; x++) ASSERT_TRUE(on.at(x, y) == 0 || on.at(x, y) == 15);
  EXPECT_LT(box.lineY[INFO_LINES - 1] + 8, box.bottom);
  EXPECT_LT(box.bottom - box.top, layoutInfoBox(1, 1, 1).bottom - layoutInfoBox(1, 1, 1).top);
}

// The axis letters drawn with labels on never fall in the box, whichever
// way the graph is turned; the box moves between corners as the tips do.
TEST_F(InfoOverlayTest, TheBoxKeepsClearOfTheAxisLettersAsTheGraphTurns) {
  std::set<int> corners;
  for (int turns = 0; turns < 120; turns += 6) {
    SCOPED_TRACE(turns);
    run("l" + keys("<Right>", turns) + keys("<Down>", turns / 3) + "i<Esc>");
    InfoBox box = layoutInfoBox(1, 1, viewLayerState.view.useColour);
    corners.insert(box.corner);
    // The letters of the last frame: the last three texts that are "x", "y" or "z".
    std::vector<std::pair<int, int>> cells;
    for (const std::string &call : drawingLog.calls) {
      int x, y, used = 0;
      if (std::sscanf(call.c_str(), "text %d,%d %n", &x, &y, &used) != 2 || used == 0) continue;
      std::string text = call.substr(static_cast<size_t>(used));
      if (text == "x" || text == "y" || text == "z") cells.push_back({x, y});
    }
    ASSERT_GE(cells.size(), 3u);
    for (size_t k = cells.size() - 3; k < cells.size(); k++) {
      auto [x, y] = cells[k];
      bool overlaps = x + 7 >= box.left && x <= box.right && y + 7 >= box.top && y <= box.bottom;
      EXPECT_FALSE(overlaps) << "letter at " << x << "," << y;
    }
    releaseAllGraphs();
  }
  EXPECT_GE(corners.size(), 2u);
}

TEST_F(InfoOverlayTest, TheKeyRedrawsAndEndsContinuousMotion) {
  struct Case {
    int line;
    const char *script;
    int azimuth, frames, continuous, showInfo;
  } cases[] = {
      {__LINE__, "i<Esc>", 45, 2, 0, 1},
      {__LINE__, "iI<Esc>", 45, 3, 0, 0},
      {__LINE__, "c<Right><idle:5>i<Esc>", 60, 8, 0, 1},
      {__LINE__, "ic<Left><idle:2>I<Esc>", 39, 6, 0, 0},
  };
  modelState.settings.graphInColor = 0;  // one bar a box: its background
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    run(c.script);
    EXPECT_EQ(graph()->azimuth, c.azimuth);
    EXPECT_EQ(countCalls("line ") - 4 * countCalls("bar "), 3 * c.frames) << "three axes a frame, four sides a box";
    EXPECT_EQ(viewLayerState.view.continuous, c.continuous);
    EXPECT_EQ(viewLayerState.view.showInfo, c.showInfo);
    releaseAllGraphs();
  }
  // The next visit starts without the box.
  run("i<Esc><Esc>");
  recordDrawing();
  graphingMode();
  EXPECT_EQ(viewLayerState.view.showInfo, 0);
  EXPECT_EQ(countCalls("bar "), 0);
}

TEST_F(InfoOverlayTest, HelpGivesTheStateOfTheBox) {
  struct Case {
    int line;
    const char *keys;
    const char *text;
  } cases[] = {
      {__LINE__, "", "'i'   - information box (off)"},
      {__LINE__, "i", "'i'   - information box (on) "},
      {__LINE__, "ii", "'i'   - information box (off)"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    run(std::string(c.keys) + "h" + dumps.at("help") + " <Esc>");
    EXPECT_EQ(cells(dumps["help"], 45, 7, 29), c.text);
    releaseAllGraphs();
  }
}

}  // namespace

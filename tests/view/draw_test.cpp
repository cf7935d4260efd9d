// draw_test.cpp - the wire frame as drawing calls: which rows and columns
// the skips draw, the colour of each segment from its higher end, lines
// broken at nodes left out, the axes with their circled and lettered tips,
// and the order of a whole frame.
#include <cmath>
#include <sstream>

#include "view/view_fixture.h"
#include "view/view_state.h"

namespace {

// One surface whose mesh nodes sit at screen (j, i), so that every recorded
// point names its node.
class DrawTest : public ViewFixture {
 protected:
  void SetUp() override {
    ViewFixture::SetUp();
    loadCurrent(graphLines({explicitSurface("X*Y", 40)}));
    recordDrawing();
  }
  void setGrid(int lastI, int lastJ, int xSkip, int ySkip) {
    Surface *s = surface(0);
    s->dataPoints = static_cast<int8_t>(lastI);
    s->yDataPoints = static_cast<int8_t>(lastJ);
    s->xSkip = static_cast<int16_t>(xSkip);
    s->ySkip = static_cast<int16_t>(ySkip);
    MeshBuffer *m = meshBuffer(0);
    for (int i = 0; i < MESH_NODES; i++)
      for (int j = 0; j < MESH_NODES; j++) {
        m->sx[i][j] = static_cast<int16_t>(j);
        m->sy[i][j] = static_cast<int16_t>(i);
      }
  }
};

// The recorded polylines: "row i" for one through nodes (i, 0..lastJ) in
// order, "col j" for one through nodes (0..lastI, j), "?" for anything else.
std::string describeLines(int lastI, int lastJ) {
  std::vector<std::vector<std::pair<int, int>>> lines;
  for (const std::string &call : drawingLog.calls) {
    int x, y;
    if (std::sscanf(call.c_str() + 2, "%d,%d", &x, &y) != 2) continue;
    if (call[0] == 'M') lines.emplace_back();
    if (call[0] == 'M' || call[0] == 'L') lines.back().push_back({x, y});
  }
  std::string rows = "rows", cols = "cols";
  for (const auto &points : lines) {
    int isRow = static_cast<int>(points.size()) == lastJ + 1, isCol = static_cast<int>(points.size()) == lastI + 1;
    for (size_t k = 0; k < points.size(); k++) {
      isRow = isRow && points[k].first == static_cast<int>(k) && points[k].second == points[0].second;
      isCol = isCol && points[k].second == static_cast<int>(k) && points[k].first == points[0].first;
    }
    if (isRow && (rows.size() > 4 || cols.size() == 4))
      rows += " " + std::to_string(points[0].second);
    else if (isCol)
      cols += " " + std::to_string(points[0].first);
    else
      rows += " ?";
  }
  return rows + " | " + cols;
}

TEST_F(DrawTest, SkipsDrawEveryNthRowAndColumnAndAlwaysTheLast) {
  struct Case {
    int line;
    int lastI, lastJ, xSkip, ySkip;
    const char *expected;
  } cases[] = {
      {__LINE__, 10, 10, 3, 1, "rows 0 3 6 9 10 | cols 0 1 2 3 4 5 6 7 8 9 10"},
      {__LINE__, 10, 10, 9, 9, "rows 0 9 10 | cols 0 9 10"},
      {__LINE__, 10, 4, 1, 2, "rows 0 1 2 3 4 5 6 7 8 9 10 | cols 0 2 4"},
      {__LINE__, 40, 40, 7, 40, "rows 0 7 14 21 28 35 40 | cols 0 40"},
      {__LINE__, 3, 5, 2, 4, "rows 0 2 3 | cols 0 4 5"},
      {__LINE__, 1, 1, 9, 9, "rows 0 1 | cols 0 1"},
      // A curve: its rows are single points, its one column the whole curve.
      {__LINE__, 10, 0, 40, 1, "rows 0 10 | cols 0"},
      {__LINE__, 10, 0, 1, 1, "rows 0 1 2 3 4 5 6 7 8 9 10 | cols 0"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    setGrid(c.lastI, c.lastJ, c.xSkip, c.ySkip);
    drawingLog = DrawingLog{};
    drawSurface(graph(), 0);
    EXPECT_EQ(describeLines(c.lastI, c.lastJ), c.expected);
  }
}

TEST_F(DrawTest, ACurveIsOnePolylineAndItsRowsAreBareMoves) {
  setGrid(10, 0, 3, 1);
  drawSurface(graph(), 0);
  EXPECT_EQ(countCalls("M "), 5 + 1);
  EXPECT_EQ(countCalls("L "), 10);
  EXPECT_EQ(countCalls("C "), 0);
}

TEST_F(DrawTest, HeightColoursRunFromRedAtTheBottomToWhiteAtTheTop) {
  struct Case {
    int line;
    float zLow, colourFactor, h;
    int colour;
  } cases[] = {
      {__LINE__, -1, 4, -1, 4},           {__LINE__, -1, 4, -0.76f, 4}, {__LINE__, -1, 4, -0.74f, 12},
      {__LINE__, -1, 4, 0.5f, 11},        {__LINE__, -1, 4, 1.74f, 13}, {__LINE__, -1, 4, 1.76f, 15},
      {__LINE__, -1, 4, 2, 15},           {__LINE__, -1, 4, 1000, 15},  {__LINE__, -1, 4, -3, 4},
      {__LINE__, -1, 4, NAN, 4},          {__LINE__, 3, 1, 3, 4},       {__LINE__, 3, 1, 3.04f, 4},
      {__LINE__, 0, 12.0f / 7, 3.5f, 11},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    viewLayerState.view.zLow = c.zLow;
    viewLayerState.view.colourFactor = c.colourFactor;
    EXPECT_EQ(heightColour(c.h), c.colour);
  }
}

TEST_F(DrawTest, EachSegmentTakesTheColourOfItsHigherEnd) {
  setGrid(1, 2, 1, 1);
  const float heights[2][3] = {{0, 3, 1}, {2, 0.5f, 0}};
  for (int i = 0; i < 2; i++)
    for (int j = 0; j < 3; j++) meshBuffer(0)->z[i][j] = heights[i][j];
  viewLayerState.view.zLow = 0;
  viewLayerState.view.colourFactor = 4;  // heights 0..3
  viewLayerState.view.useColour = 1;
  drawSurface(graph(), 0);
  EXPECT_EQ(drawingLog.calls, (std::vector<std::string>{
                                  "M 0,0", "C 15", "L 1,0", "C 15", "L 2,0",  // row 0: 0 3 1
                                  "M 0,1", "C 1",  "L 1,1", "C 14", "L 2,1",  // row 1: 2 0.5 0
                                  "M 0,0", "C 1",  "L 0,1",                   // columns
                                  "M 1,0", "C 15", "L 1,1",                   //
                                  "M 2,0", "C 2",  "L 2,1",                   //
                              }));

  drawingLog = DrawingLog{};
  viewLayerState.view.useColour = 0;
  drawSurface(graph(), 0);
  EXPECT_EQ(countCalls("C "), 0);
  EXPECT_EQ(countCalls("L "), 7);
}

TEST_F(DrawTest, ANodeLeftOutBreaksItsRowAndItsColumn) {
  setGrid(2, 4, 1, 1);
  meshBuffer(0)->sx[0][2] = MESH_GAP;
  meshBuffer(0)->sx[2][4] = MESH_GAP;
  drawSurface(graph(), 0);
  EXPECT_EQ(drawingLog.calls, (std::vector<std::string>{
                                  "M 0,0", "L 1,0", "M 3,0", "L 4,0",           // row 0, broken at node 2
                                  "M 0,1", "L 1,1", "L 2,1", "L 3,1", "L 4,1",  // row 1
                                  "M 0,2", "L 1,2", "L 2,2", "L 3,2",           // row 2, its last node left out
                                  "M 0,0", "L 0,1", "L 0,2",                    // column 0
                                  "M 1,0", "L 1,1", "L 1,2",                    // column 1
                                  "M 2,1", "L 2,2",                             // column 2 from node 1
                                  "M 3,0", "L 3,1", "L 3,2",                    // column 3
                                  "M 4,0", "L 4,1",                             // column 4 without node 2
                              }));
}

// The axes of a graph of radius 1 on the 640 x 350 screen: the origin is at
// (320, 174), one unit is 174 pixels, stretched by 1.29997 across.
TEST_F(DrawTest, AxesRunFromTheOriginToTheTipsWithCirclesAndLetters) {
  struct Case {
    int line;
    int elevation, azimuth, labels;
    std::vector<std::string> calls;
  } cases[] = {
      // Face on: x to the right, y up, z seen end-on at the origin.
      {__LINE__,
       0,
       270,
       1,
       {"C 15", "line 320,174 547,174", "line 320,174 320,0", "line 320,174 320,174",  //
        "circle 320,174 3", "circle 320,0 3", "circle 547,174 3",                      //
        "text 560,174 x", "text 320,-10 y", "text 320,174 z"}},
      // From above at 45/45: x down to the left, y down to the right, z up.
      {__LINE__, 45, 45, 0, {"C 15", "line 320,174 161,260", "line 320,174 480,260", "line 320,174 320,50"}},
      {__LINE__,
       45,
       45,
       1,
       {"C 15", "line 320,174 161,260", "line 320,174 480,260", "line 320,174 320,50",  //
        "circle 320,50 3", "circle 480,260 3", "circle 161,260 3",                      //
        "text 150,264 x", "text 492,264 y", "text 320,40 z"}},
  };
  graph()->radius = 1.0f;
  viewLayerState.view.maxX = 639;
  viewLayerState.view.maxY = 349;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    graph()->elevation = static_cast<int16_t>(c.elevation);
    graph()->azimuth = static_cast<int16_t>(c.azimuth);
    viewLayerState.view.showLabels = static_cast<int16_t>(c.labels);
    computeView();
    computeCoefficients();
    drawingLog = DrawingLog{};
    drawAxes();
    EXPECT_EQ(drawingLog.calls, c.calls);
  }
}

TEST_F(DrawTest, AFrameDrawsTheAxesThenEverySurfaceAndProjectsOnlyWhenAsked) {
  releaseAllGraphs();
  loadCurrent(graphLines({explicitSurface("X", 1), explicitSurface("Y", 2)}));
  prepareGraph();
  viewLayerState.view.maxX = 639;
  viewLayerState.view.maxY = 349;
  computeView();
  viewLayerState.view.reproject = 1;
  drawFrame();
  std::vector<std::string> first = drawingLog.calls;
  ASSERT_EQ(first.size(), 4u + 2 * 2 * 2 + 2 * 3 * 3);  // axes; 2 rows and 2 columns of 2 nodes; 3 and 3 of 3
  EXPECT_EQ(first[0], "C 15");
  EXPECT_EQ(first[4].substr(0, 2), "M ");
  char moved[40];
  std::snprintf(moved, sizeof moved, "M %d,%d", meshBuffer(1)->sx[0][0], meshBuffer(1)->sy[0][0]);
  EXPECT_EQ(first[4 + 8], moved) << "surface 1 follows surface 0";

  // Without reproject the stored positions are drawn as they are.
  meshBuffer(0)->sx[0][0] = 7;
  viewLayerState.view.reproject = 0;
  drawingLog = DrawingLog{};
  drawFrame();
  EXPECT_EQ(drawingLog.calls[4].substr(0, 4), "M 7,");
  viewLayerState.view.reproject = 1;
  drawingLog = DrawingLog{};
  drawFrame();
  EXPECT_EQ(drawingLog.calls, first);

  // Monochrome with the axes hidden sets no colour at all; hidden surfaces
  // draw nothing of their own.
  viewLayerState.view.showAxes = 0;
  drawingLog = DrawingLog{};
  drawFrame();
  EXPECT_EQ(countCalls("C "), 0);
  EXPECT_EQ(drawingLog.calls.size(), first.size() - 4);
  viewLayerState.view.showAxes = 1;
  viewLayerState.view.showGraph = 0;
  drawingLog = DrawingLog{};
  drawFrame();
  EXPECT_EQ(drawingLog.calls, std::vector<std::string>(first.begin(), first.begin() + 4));
}

}  // namespace

// hidden_frame_test.cpp - hidden lines in the picture of a graph: a closed
// surface loses its far side and gains no pixel, lines on a surface seen
// face on all stay, what lies in front of a surface is drawn and what lies
// behind it is not, and the axes are hidden like the rest.
#include "view/hidden_frame.h"
#include "view/view_fixture.h"
#include "view/view_state.h"

namespace {

// A graph loaded, evaluated and drawn on the screen of VGA mode 1.
class HiddenFrameTest : public ViewFixture {
 protected:
  void show(const std::vector<std::string> &lines, int azimuth, int elevation, int showAxes = 0) {
    releaseAllGraphs();
    loadCurrent(lines);
    prepareGraph();
    graph()->azimuth = static_cast<int16_t>(azimuth);
    graph()->elevation = static_cast<int16_t>(elevation);
    setgraphmode(viewLayerState.graphMode);
    viewLayerState.view.maxX = static_cast<int16_t>(getmaxx());
    viewLayerState.view.maxY = static_cast<int16_t>(getmaxy());
    computeView();
    viewLayerState.view.showAxes = static_cast<int16_t>(showAxes);
  }
  // The lit pixels of a frame drawn with hidden lines on or off.
  std::vector<bool> frame(int hidden) {
    viewLayerState.view.hiddenLines = static_cast<int16_t>(hidden);
    viewLayerState.view.reproject = 1;
    cleardevice();
    drawFrame();
    const GraphicsModeInfo &mode = graphicsMode();
    std::vector<bool> lit;
    for (int y = 0; y < mode.height; y++)
      for (int x = 0; x < mode.width; x++) lit.push_back(getpixel(x, y) != 0);
    return lit;
  }
  static int count(const std::vector<bool> &lit) { return static_cast<int>(std::count(lit.begin(), lit.end(), true)); }
  // Pixels lit in `a` but not in `b`.
  static int extra(const std::vector<bool> &a, const std::vector<bool> &b) {
    int n = 0;
    for (size_t k = 0; k < a.size(); k++) n += a[k] && !b[k];
    return n;
  }
};

// A sphere as a parametric surface of 40 x 40 intervals.
std::vector<std::string> sphere() {
  return {"0",     "0",    "0",  "s", "6", "COS(X)*COS(Y)", "SIN(X)*COS(Y)", "SIN(Y)", "0", "2PI",
          "-PI/2", "PI/2", "40", "1", "1"};
}
// A space curve: a circle of radius r at height z.
std::vector<std::string> ring(const char *r, const char *z) {
  return {"0", "0", "0", "c", "3", std::string(r) + "*COS(X)", std::string(r) + "*SIN(X)", z, "0", "2PI", "40"};
}

TEST_F(HiddenFrameTest, ASphereLosesItsFarSideAndGainsNothing) {
  for (int view : {0, 1, 2}) {
    SCOPED_TRACE(view);
    static const int angles[3][2] = {{45, 45}, {200, 30}, {10, 300}};
    show(graphLines({sphere()}), angles[view][0], angles[view][1], 1);
    std::vector<bool> plain = frame(0), hidden = frame(1);
    EXPECT_LT(count(hidden), count(plain) * 3 / 4);
    EXPECT_GT(count(hidden), count(plain) / 3);
    EXPECT_EQ(extra(hidden, plain), 0);
  }
}

// A plane seen face on, from above and from below: every line is on it.
TEST_F(HiddenFrameTest, APlaneSeenFaceOnLosesNothing) {
  for (int elevation : {0, 180}) {
    SCOPED_TRACE(elevation);
    show(graphLines({explicitSurface("0", 20)}), 270, elevation);
    std::vector<bool> plain = frame(0);
    EXPECT_GT(count(plain), 1000);
    EXPECT_EQ(frame(1), plain);
  }
  show(graphLines({explicitSurface("X/2+Y/3", 20)}), 30, 40);  // tilted, seen at an angle
  EXPECT_EQ(frame(1), frame(0));
}

// Seen from above (elevation 0 looks down the Z axis), a ring over the
// plane is drawn whole and a ring under it not at all; from below, the
// other way round. The two rings of radius 0.5 lie inside the plane's square.
TEST_F(HiddenFrameTest, WhatIsInFrontIsDrawnAndWhatIsBehindIsNot) {
  for (int elevation : {0, 180}) {
    SCOPED_TRACE(elevation);
    show(graphLines({explicitSurface("0", 20), ring("0.5", "0.5")}), 270, elevation);
    std::vector<bool> aboveWith = frame(1);
    show(graphLines({explicitSurface("0", 20)}), 270, elevation);
    std::vector<bool> planeOnly = frame(1);
    show(graphLines({explicitSurface("0", 20), ring("0.5", "-0.5")}), 270, elevation);
    std::vector<bool> belowWith = frame(1);
    std::vector<bool> &front = elevation == 0 ? aboveWith : belowWith;
    std::vector<bool> &back = elevation == 0 ? belowWith : aboveWith;
    EXPECT_GT(extra(front, planeOnly), 100);  // the ring in front shows
    EXPECT_EQ(back, planeOnly);               // the ring behind does not
  }
}

// The axes run from the centre of the sphere: inside it they are hidden,
// beyond its surface they show.
TEST_F(HiddenFrameTest, AxesAreHiddenBySurfaces) {
  show(graphLines({sphere()}), 45, 45, 1);
  viewLayerState.view.showGraph = 0;
  std::vector<bool> axesOnly = frame(0);
  viewLayerState.view.showGraph = 1;
  std::vector<bool> both = frame(1);
  viewLayerState.view.showAxes = 0;
  std::vector<bool> sphereOnly = frame(1);
  int axisPixels = 0, axisShown = 0;
  for (size_t k = 0; k < axesOnly.size(); k++) {
    if (!axesOnly[k] || sphereOnly[k]) continue;
    axisPixels++;
    axisShown += both[k];
  }
  EXPECT_GT(axisPixels, 100);
  EXPECT_LT(axisShown, axisPixels / 2);  // the radius is 1: most of each axis is inside
}

// The graphics kit's page is drawn on two cores, each taking the pixels of
// every segment in its half of the screen; through any other kit the
// segments go one by one. Both give the same page, colour for colour, and
// leave the same drawing colour: with overlapping surfaces and a curve, in
// height colours and without, and with the graph at the screen's edge.
TEST_F(HiddenFrameTest, OnTwoCoresThePageIsAsDrawnSegmentBySegment) {
  WireFrameKit oneByOne = graphicsWireFrameKit;
  oneByOne.plot = [](int x, int y) { putpixel(x, y, getcolor()); };
  auto page = [&](const WireFrameKit &kit, int *colourAfter) {
    viewLayerState.wireFrameKit = kit;
    viewLayerState.view.hiddenLines = 1;
    viewLayerState.view.reproject = 1;
    setcolor(7);
    cleardevice();
    drawFrame();
    *colourAfter = getcolor();
    const GraphicsModeInfo &mode = graphicsMode();
    std::vector<int> pixels;
    for (int y = 0; y < mode.height; y++)
      for (int x = 0; x < mode.width; x++) pixels.push_back(getpixel(x, y));
    return pixels;
  };
  const std::vector<std::string> graph =
      graphLines({sphere(), explicitSurface("SIN(3X)*COS(2Y)", 40), ring("1.2", "0.3")});
  for (int colour : {0, 1})
    for (int view : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << "colour " << colour << ", view " << view);
      static const int angles[3][2] = {{45, 45}, {200, 30}, {10, 300}};
      show(graph, angles[view][0], angles[view][1], 1);
      viewLayerState.view.useColour = static_cast<int16_t>(colour);
      if (view == 2) viewLayerState.view.centreY = static_cast<int16_t>(viewLayerState.view.maxY - 20);  // half off
      int colourTwo = 0, colourOne = 0;
      std::vector<int> two = page(graphicsWireFrameKit, &colourTwo), one = page(oneByOne, &colourOne);
      EXPECT_GT(std::count_if(one.begin(), one.end(), [](int p) { return p != 0; }), 2000);
      EXPECT_TRUE(two == one);
      EXPECT_EQ(colourTwo, colourOne);
    }
  resetWireFrameKit();
}

}  // namespace

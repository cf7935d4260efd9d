// graphing_mouse_test.cpp - the mouse in graphing mode, driven by key
// scripts: a left-button drag turns the picture exactly as the arrow keys
// would, motion typed ahead is drawn in one frame, the wheel scales all
// three axes within the keys' limits, and a mouse event ends continuous
// motion.
#include "graphing/graphing_mode.h"
#include "tui/field_screen.h"
#include "view/view_fixture.h"
#include "view/view_state.h"

namespace {

// A z = f(x,y) graph seen at 45/45, made current; graphing mode runs on a key script.
class MouseModeTest : public ViewFixture {
 protected:
  Dumps dumps;

  void run(const std::string &script, int times = 1) {
    startScript(script);
    loadCurrent(graphLines({explicitSurface("X*Y")}));
    recordDrawing();
    for (int i = 0; i < times; i++) graphingMode();
  }
  // Frames drawn with the axes on: each draws its three axis lines.
  static int axisFrames() { return countCalls("line ") / 3; }
  std::string picture(const std::string &name) const { return "<picture:" + (dumps.dir / name).string() + ">"; }
  std::string pictureBytes(const std::string &name) const { return readWholeFile(dumps.dir / name); }
};

TEST_F(MouseModeTest, ADragTurnsThePictureAsTheArrowKeysDo) {
  struct Case {
    int line;
    const char *mouse, *keys;
    int elevation, azimuth;
  } cases[] = {
      // Three columns right and two rows down, one column or row at a time and in a jump.
      {__LINE__, "<mouse:press:40,12><mouse:drag:41,12><mouse:drag:43,13><mouse:drag:43,14><mouse:release:43,14>",
       "<Right><Right><Right><Down><Down>", 51, 54},
      {__LINE__, "<mouse:press:40,12><mouse:drag:38,12><mouse:drag:38,9><mouse:release:38,9>",
       "<Left><Left><Up><Up><Up>", 36, 39},
      // A terminal that reports no drags: the release carries the motion.
      {__LINE__, "<mouse:press:0,0><mouse:release:3,2>", "<Right><Right><Right><Down><Down>", 51, 54},
      // The whole width of the screen: 79 steps of 3 degrees, past 360.
      {__LINE__, "<mouse:press:0,5><mouse:drag:79,5><mouse:release:79,5>", "", 45, (45 + 79 * 3) % 360},
      // No press in graphing mode, or a press that was let go: no turn.
      {__LINE__, "<mouse:drag:50,12><mouse:release:55,14>", "", 45, 45},
      {__LINE__, "<mouse:press:1,1><mouse:release:1,1><mouse:drag:9,9>", "", 45, 45},
      // The wheel between does not end the drag.
      {__LINE__, "<mouse:press:10,10><wheel:up:10,10><mouse:drag:11,10>", "<Right>", 45, 48},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    run(std::string(c.mouse) + picture("mouse.png") + "<Esc>");
    EXPECT_EQ(graph()->elevation, c.elevation);
    EXPECT_EQ(graph()->azimuth, c.azimuth);
    releaseAllGraphs();
    if (!*c.keys) continue;
    run(std::string(c.keys) + picture("keys.png") + "<Esc>");
    EXPECT_EQ(graph()->elevation, c.elevation);
    EXPECT_EQ(graph()->azimuth, c.azimuth);
    EXPECT_FALSE(pictureBytes("keys.png").empty());
    EXPECT_EQ(pictureBytes("mouse.png"), pictureBytes("keys.png"));
    releaseAllGraphs();
  }
}

TEST_F(MouseModeTest, MotionAlreadyWaitingIsDrawnInOneFrame) {
  struct Case {
    int line;
    const char *script;
    int frames, azimuth, elevation;
  } cases[] = {
      // One frame on entry, then one per event that turned.
      {__LINE__, "<mouse:press:40,12><mouse:drag:41,12><mouse:drag:42,13><mouse:release:43,14><Esc>", 4, 54, 51},
      // Typed ahead (as during a frame in the terminal): taken together.
      {__LINE__, "<mouse:press:40,12><ahead:3><mouse:drag:41,12><mouse:drag:42,13><mouse:release:43,14><Esc>", 2, 54,
       51},
      {__LINE__, "<ahead:4><mouse:press:40,12><mouse:drag:41,12><wheel:down:0,0><mouse:drag:42,12><Esc>", 2, 51, 45},
      // A key ends the gathering and is carried out on its own.
      {__LINE__, "<mouse:press:40,12><ahead:2><mouse:drag:41,12><Right><mouse:release:42,12><Esc>", 4, 54, 45},
      // Events that change nothing draw nothing.
      {__LINE__, "<mouse:press:40,12><mouse:drag:40,12><mouse:release:40,12><wheel:up:0,0><Esc>", 1, 45, 45},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    run(c.script);
    EXPECT_EQ(axisFrames(), c.frames);
    EXPECT_EQ(graph()->azimuth, c.azimuth);
    EXPECT_EQ(graph()->elevation, c.elevation);
    releaseAllGraphs();
  }
}

TEST_F(MouseModeTest, TheWheelScalesAllThreeAxesWithinTheKeysLimits) {
  // The factors the x key reaches with labels on, shrinking n times and then
  // growing m times, are what the wheel must give all three axes.
  auto keysFactor = [&](int shrink, int grow) {
    run("l" + std::string(static_cast<size_t>(shrink), 'x') + "<Enter>" + std::string(static_cast<size_t>(grow), 'x') +
        "<Esc>");
    float factor = viewLayerState.view.axisFactor[AXIS_X];
    releaseAllGraphs();
    return factor;
  };
  auto wheel = [](const char *direction, int n) {
    std::string s;
    for (int i = 0; i < n; i++) s += std::string("<wheel:") + direction + ":30,10>";
    return s;
  };
  struct Case {
    int line;
    std::string script;
    int shrink, grow;  // the same on the x key
    int frames, decrease;
  } cases[] = {
      {__LINE__, wheel("down", 1), 1, 0, 2, 1},
      {__LINE__, wheel("up", 1), 0, 0, 1, 1},  // already at 1.0: no change, no frame
      {__LINE__, wheel("down", 3) + wheel("up", 1), 3, 1, 5, 1},
      // Down to the bottom in nine steps; the tenth changes nothing.
      {__LINE__, wheel("down", 10), 10, 0, 10, 1},
      {__LINE__, wheel("down", 12) + wheel("up", 12), 12, 12, 19, 1},
      // The x/y/z keys' direction is neither used nor changed.
      {__LINE__, "l<Enter>" + wheel("down", 2), 2, 0, 4, 0},
      {__LINE__, "l<Enter>" + wheel("down", 2) + "<Enter>" + wheel("up", 1), 2, 1, 5, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    float expected = keysFactor(c.shrink, c.grow);
    run(c.script + "<Esc>");
    EXPECT_EQ(viewLayerState.view.axisFactor[AXIS_X], expected);
    EXPECT_EQ(viewLayerState.view.axisFactor[AXIS_Y], expected);
    EXPECT_EQ(viewLayerState.view.axisFactor[AXIS_Z], expected);
    EXPECT_GE(viewLayerState.view.axisFactor[AXIS_X], 0.09f);
    EXPECT_LE(viewLayerState.view.axisFactor[AXIS_X], 1.0f);
    EXPECT_EQ(viewLayerState.view.decrease, c.decrease);
    EXPECT_EQ(axisFrames(), c.frames);
    releaseAllGraphs();
  }
}

TEST_F(MouseModeTest, AMouseEventEndsContinuousMotion) {
  // Twenty turns of continuous motion, then the event; the Esc comes five
  // tests later, which would be five more turns if the motion went on.
  for (const char *event : {"<wheel:up:0,0>", "<mouse:release:0,0>", "<mouse:press:3,3>"}) {
    SCOPED_TRACE(event);
    run(std::string("c<Right><idle:20>") + event + "<idle:5><Esc>");
    EXPECT_EQ(graph()->azimuth, 105);
    EXPECT_EQ(viewLayerState.view.continuous, 0);
    releaseAllGraphs();
  }
}

TEST_F(MouseModeTest, ADragDoesNotOutliveGraphingMode) {
  // Esc while the button is held; back in graphing mode, motion without a
  // new press does not turn.
  run("<mouse:press:40,12><mouse:drag:41,12><Esc><mouse:drag:50,12><Esc>", 2);
  EXPECT_EQ(graph()->azimuth, 48);
}

}  // namespace

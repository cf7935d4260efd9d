// graphing_mode_test.cpp - graphing mode driven by key scripts: what every
// key does to the view and the toggles, which keys redraw, continuous motion
// across frames, the help screen, double buffering, the pictures, the text
// screen given back exactly, the refusals, and a deleted surface's slot
// evaluated afresh in the whole program.
#include <unistd.h>

#include <cmath>

#include "graphing/graphing_mode.h"
#include "platform/graphics/graphics.h"
#include "tui/field_screen.h"
#include "view/view_fixture.h"
#include "model/model_state.h"
#include "view/view_state.h"

namespace {

// A z = f(x,y) graph (seen at 45/45) current over a desktop with a bar
// and a status row; graphing mode runs on a key script.
class ModeTest : public ViewFixture {
 protected:
  Dumps dumps;
  std::string before, beforeAttrs;

  void start(const std::string &script, const std::vector<std::string> &lines) {
    startScript(script);
    setWindow(1, 1, 80, 25);
    setAttribute(ATTR_DESKTOP);
    drawDesktop();
    setWindow(1, 1, 80, 25);
    setAttribute(ATTR_MENU);
    consolePrint(" About    Surface    Graphs");
    loadCurrent(lines);
    before = screenText();
    beforeAttrs = screenAttributes();
    recordDrawing();
  }
  void run(const std::string &script, const std::vector<std::string> &lines = graphLines({explicitSurface("X*Y")})) {
    start(script, lines);
    graphingMode();
  }
  // Frames drawn with the axes on: each draws its three axis lines.
  static int axisFrames() { return countCalls("line ") / 3; }
  std::string picture(const std::string &name) const { return "<picture:" + (dumps.dir / name).string() + ">"; }
  Picture readBack(const std::string &name) const { return readPicture((dumps.dir / name).string()); }
};

TEST_F(ModeTest, KeysTurnScaleAndToggleAsTheySay) {
  struct Case {
    int line;
    const char *script;
    int elevation, azimuth;
    float factorX, factorY, factorZ;
    int showAxes, showLabels, showGraph, decrease;
  } cases[] = {
      {__LINE__, "<Esc>", 45, 45, 1, 1, 1, 1, 0, 1, 1},
      {__LINE__, "<Right><Esc>", 45, 48, 1, 1, 1, 1, 0, 1, 1},
      {__LINE__, "<Left><Up><Esc>", 42, 42, 1, 1, 1, 1, 0, 1, 1},
      {__LINE__, "<Down><Down><Esc>", 51, 45, 1, 1, 1, 1, 0, 1, 1},
      // Corner keys turn both angles.
      {__LINE__, "<Home><Esc>", 42, 42, 1, 1, 1, 1, 0, 1, 1},
      {__LINE__, "<PgUp><Esc>", 42, 48, 1, 1, 1, 1, 0, 1, 1},
      {__LINE__, "<End><Esc>", 48, 42, 1, 1, 1, 1, 0, 1, 1},
      {__LINE__, "<PgDn><Esc>", 48, 48, 1, 1, 1, 1, 0, 1, 1},
      // Axis scaling and its direction only with labels on.
      {__LINE__, "xyz<Enter><Esc>", 45, 45, 1, 1, 1, 1, 0, 1, 1},
      {__LINE__, "lx<Esc>", 45, 45, 0.9f, 1, 1, 1, 1, 1, 1},
      {__LINE__, "LYYzZZ<Esc>", 45, 45, 1, 0.8f, 0.7f, 1, 1, 1, 1},
      {__LINE__, "l<Enter>x<Esc>", 45, 45, 1, 1, 1, 1, 1, 1, 0},
      {__LINE__, "lxx<Enter>x<Esc>", 45, 45, 0.9f, 1, 1, 1, 1, 1, 0},
      {__LINE__, "l<Enter><Enter><Esc>", 45, 45, 1, 1, 1, 1, 1, 1, 1},
      {__LINE__, "lxxxxxxxxxxxx<Esc>", 45, 45, 0.099999927f, 1, 1, 1, 1, 1, 1},  // nine steps, just below 0.1
      // 'r' puts back the angles and the scaling.
      {__LINE__, "<Right><Down>lxzr<Esc>", 45, 45, 1, 1, 1, 1, 1, 1, 1},
      {__LINE__, "a<Esc>", 45, 45, 1, 1, 1, 0, 0, 1, 1},
      {__LINE__, "aA<Esc>", 45, 45, 1, 1, 1, 1, 0, 1, 1},
      // Hiding the surfaces forces labelled axes; showing them takes back
      // only what was forced.
      {__LINE__, "d<Esc>", 45, 45, 1, 1, 1, 1, 1, 0, 1},
      {__LINE__, "dd<Esc>", 45, 45, 1, 1, 1, 1, 0, 1, 1},
      {__LINE__, "add<Esc>", 45, 45, 1, 1, 1, 0, 0, 1, 1},
      {__LINE__, "ldd<Esc>", 45, 45, 1, 1, 1, 1, 1, 1, 1},
      {__LINE__, "da<Esc>", 45, 45, 1, 1, 1, 1, 1, 0, 1},
      {__LINE__, "dld<Esc>", 45, 45, 1, 1, 1, 1, 0, 1, 1},  // labels forced on, turned off, taken back
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    run(c.script);
    EXPECT_EQ(graph()->elevation, c.elevation);
    EXPECT_EQ(graph()->azimuth, c.azimuth);
    EXPECT_FLOAT_EQ(viewLayerState.view.axisFactor[AXIS_X], c.factorX);
    EXPECT_FLOAT_EQ(viewLayerState.view.axisFactor[AXIS_Y], c.factorY);
    EXPECT_FLOAT_EQ(viewLayerState.view.axisFactor[AXIS_Z], c.factorZ);
    EXPECT_EQ(viewLayerState.view.showAxes, c.showAxes);
    EXPECT_EQ(viewLayerState.view.showLabels, c.showLabels);
    EXPECT_EQ(viewLayerState.view.showGraph, c.showGraph);
    EXPECT_EQ(viewLayerState.view.decrease, c.decrease);
    releaseAllGraphs();
  }
}

// 'f' sets each axis factor so the graph is as long along x, y and z as
// tenths from 0.1 to 1.0 allow, labels on or off, and draws again; the axis
// keys go on from there and 'r' takes it back.
TEST_F(ModeTest, FFitsTheAxesToACubeWithinTheirRange) {
  struct Case {
    int line;
    const char *function, *script;
    float factorX, factorY, factorZ;
    int frames;
  } cases[] = {
      {__LINE__, "X*Y", "f<Esc>", 1, 1, 1, 2},                           // already a cube
      {__LINE__, "10SIN(3X)", "f<Esc>", 1, 1, 0.099999927f, 2},          // a wall: z a tenth, as nine z keys give it
      {__LINE__, "100X", "f<Esc>", 1, 1, 0.099999927f, 2},               // a hundredth, as near as 0.1 allows
      {__LINE__, "X*Y/3", "f<Esc>", 0.29999992f, 0.29999992f, 1, 2},     // x and y a third: the nearest tenth
      {__LINE__, "3", "f<Esc>", 1, 1, 1, 2},                             // flat: z keeps its factor
      {__LINE__, "10SIN(3X)", "fl<Enter>z<Esc>", 1, 1, 0.19999993f, 4},  // the z key goes on from there
      {__LINE__, "10SIN(3X)", "fr<Esc>", 1, 1, 1, 3},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    run(c.script, graphLines({explicitSurface(c.function)}));
    EXPECT_FLOAT_EQ(viewLayerState.view.axisFactor[AXIS_X], c.factorX);
    EXPECT_FLOAT_EQ(viewLayerState.view.axisFactor[AXIS_Y], c.factorY);
    EXPECT_FLOAT_EQ(viewLayerState.view.axisFactor[AXIS_Z], c.factorZ);
    EXPECT_EQ(axisFrames(), c.frames);
    releaseAllGraphs();
  }
}

TEST_F(ModeTest, OnlyCommandsThatChangeThePictureDrawItAgain) {
  struct Case {
    int line;
    const char *script;
    int frames;
  } cases[] = {
      {__LINE__, "<Esc>", 1},
      {__LINE__, "<Right><PgDn><Esc>", 3},
      {__LINE__, "x<Esc>", 1},
      {__LINE__, "lx<Esc>", 3},
      {__LINE__, "<Enter><Esc>", 1},
      {__LINE__, "l<Enter><Esc>", 2},
      {__LINE__, "q7<Tab><Del><Esc>", 1},
      {__LINE__, "c<Esc>", 2},
      {__LINE__, "r<Esc>", 2},
      {__LINE__, "p<Esc><Esc>", 2},
      {__LINE__, "<F1> <Esc>", 2},
      {__LINE__, "h<Right><Esc>", 2},
      {__LINE__, "aa<Esc>", 2},
      {__LINE__, "da<Esc>", 3},
      {__LINE__, "l<Esc>", 2},
      {__LINE__, "lxxxxxxxxxxxx<Esc>", 14},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    run(c.script);
    EXPECT_EQ(axisFrames(), c.frames);
    releaseAllGraphs();
  }
}

TEST_F(ModeTest, ContinuousMotionRepeatsTheLastCursorKeyEveryFrameUntilAKey) {
  struct Case {
    int line;
    const char *script;
    int elevation, azimuth, frames, continuous, showLabels;
  } cases[] = {
      // <idle:N>: the next key comes at the N-th test, after N turns in all;
      // a frame on entry, one after 'c' and one per turn.
      {__LINE__, "c<Right><idle:20>x<Esc>", 45, 105, 22, 0, 0},
      {__LINE__, "c<Right><idle:10><Up><idle:5>x<Esc>", 30, 75, 17, 0, 0},
      {__LINE__, "c<Right><idle:20>c<Esc>", 45, 105, 23, 0, 0},
      {__LINE__, "c<Right><idle:120><Esc>", 45, 45 + 360, 122, 1, 0},
      {__LINE__, "c<Left><idle:4>l<Esc>", 45, 33, 7, 0, 1},
      {__LINE__, "c<PgDn><idle:3><Esc>", 54, 54, 5, 1, 0},
      // Without 'c' a cursor key turns once; 'c' twice is off again.
      {__LINE__, "<Right><idle:20>x<Esc>", 45, 48, 2, 0, 0},
      {__LINE__, "cc<Right><idle:20>x<Esc>", 45, 48, 4, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    run(c.script);
    EXPECT_EQ(graph()->elevation, c.elevation % 360);
    EXPECT_EQ(graph()->azimuth, c.azimuth % 360);
    EXPECT_EQ(axisFrames(), c.frames);
    EXPECT_EQ(viewLayerState.view.continuous, c.continuous);
    EXPECT_EQ(viewLayerState.view.showLabels, c.showLabels);
    releaseAllGraphs();
  }
}

// A script that ends in continuous motion ends the program at the first
// frame's test for a key, with or without a key still to come after it; the
// alarm only guards against a run that would go on for ever.
TEST_F(ModeTest, ContinuousMotionAtTheScriptsEndEndsTheProgram) {
  for (const char *script : {"c<Right>", "<Right>c<PgDn>", "c<Left><idle:30>"}) {
    SCOPED_TRACE(script);
    EXPECT_EXIT(
        {
          alarm(120);
          run(script);
        },
        testing::ExitedWithCode(SCRIPT_EXHAUSTED_STATUS), "");
  }
}

TEST_F(ModeTest, HelpShowsTheCommandsAndTheTogglesOverTheMenuScreen) {
  run("<F1>" + dumps.at("help") + " <Esc>");
  ScreenDump help = dumps["help"];
  struct Row {
    int line, col, row;
    const char *text;
  } rows[] = {
      {__LINE__, 3, 4, "                         Meshview Help                                    "},
      {__LINE__, 3, 5, "__________________________________________________________________________"},
      {__LINE__, 3, 6, "Graphing Mode Commands:                                                   "},
      {__LINE__, 3, 7, "    'a'   - toggle drawing of axes (on)   'i'   - information box (off)   "},
      {__LINE__, 3, 8, "    'c'   - continuous motion mode (off)  'v'   - hidden lines (off)      "},
      {__LINE__, 3, 9, "    'd'   - toggle drawing of graph (on)  's'   - save picture (PNG, SVG) "},
      {__LINE__, 3, 10, "    'l'   - label the axes (off)          arrows - turn and tilt          "},
      {__LINE__, 3, 11, "    'p'   - print graph                   Home PgUp End PgDn - both       "},
      {__LINE__, 3, 12, "    'r'   - restore default settings      drag   - turn (left button)     "},
      {__LINE__, 3, 13, "    'x'   - increase or decrease x axis scaling, with labels on           "},
      {__LINE__, 3, 14, "    'y'   - increase or decrease y axis scaling, with labels on           "},
      {__LINE__, 3, 15, "    'z'   - increase or decrease z axis scaling, with labels on           "},
      {__LINE__, 3, 16, "  <enter> - toggle increase/decrease effect (decrease)                    "},
      {__LINE__, 3, 17, "  <F1/h>  - display this help screen      wheel  - grow/shrink axes       "},
      {__LINE__, 3, 18, "   <esc>  - return to the main menu       'f'   - fit the axes to a cube  "},
      {__LINE__, 3, 19, "                                                                          "},
      {__LINE__, 3, 20, "Press any key to return to Graphing Mode                                  "},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.line);
    EXPECT_EQ(cells(help, r.col, r.row, 74), r.text);
    EXPECT_EQ(attrAt(help, r.col, r.row), 0x1F);
    EXPECT_EQ(attrAt(help, r.col + 73, r.row), 0x1F);
  }
  // Around the window the menu screen stays as it was.
  for (int row = 1; row <= 25; row++) {
    SCOPED_TRACE(row);
    if (row < 4 || row > 20)
      EXPECT_EQ(screenRow(help.text, row), screenRow(before, row));
    else
      EXPECT_EQ(cells(help, 77, row, 4), cells(before, 77, row, 4));
  }
  EXPECT_EQ(axisFrames(), 2) << "the picture is drawn again after the help";
}

TEST_F(ModeTest, HelpReportsTheTogglesAsTheyStand) {
  struct Case {
    int line;
    const char *keys;  // before the help key
    const char *axes, *continuous, *graph, *labels, *effect;
  } cases[] = {
      {__LINE__, "", "(on)", "(off)", "(on)", "(off)", "(decrease)"},
      {__LINE__, "al<Enter>", "(off)", "(off)", "(on)", "(on)", "(increase)"},
      {__LINE__, "ad", "(on)", "(off)", "(off)", "(on)", "(decrease)"},
      // The help key ends continuous motion before the help is shown.
      {__LINE__, "c<Right><idle:3>", "(on)", "(off)", "(on)", "(off)", "(decrease)"},
  };
  for (const std::string key : {"<F1>", "h", "H"}) {
    for (const Case &c : cases) {
      SCOPED_TRACE(testing::Message() << "line " << c.line << " key " << key);
      run(c.keys + key + dumps.at("help") + " <Esc>");
      ScreenDump help = dumps["help"];
      EXPECT_EQ(cells(help, 38, 7, 6).find(c.axes), 0u);
      EXPECT_EQ(cells(help, 38, 8, 6).find(c.continuous), 0u);
      EXPECT_EQ(cells(help, 39, 9, 6).find(c.graph), 0u);
      EXPECT_EQ(cells(help, 30, 10, 6).find(c.labels), 0u);
      EXPECT_EQ(cells(help, 47, 16, 11).find(c.effect), 0u);
      releaseAllGraphs();
    }
  }
}

TEST_F(ModeTest, EscGivesTheTextScreenBackExactly) {
  const char *scripts[] = {
      "<Esc>",
      "<F1> p<Esc><Right>dlc<Down><idle:5>xaH<Home><Esc>",
      "c<PgUp><idle:30><Esc>",
  };
  for (const char *script : scripts) {
    SCOPED_TRACE(script);
    start(script, graphLines({explicitSurface("X*Y")}));
    long used = usedMemory();
    graphingMode();
    EXPECT_EQ(screenText(), before);
    EXPECT_EQ(screenAttributes(), beforeAttrs);
    EXPECT_EQ(graphicsActive(), 0);
    EXPECT_EQ(usedMemory(), used) << "the saved text screen is released";
    EXPECT_EQ(viewLayerState.view.textScreenCopy, nullptr);
    releaseAllGraphs();
  }
}

TEST_F(ModeTest, WithoutAGraphOrMemoryItRefusesWithAMessage) {
  struct Case {
    int line;
    int current;  // current graph
    long spare;   // memory left free, or 0 for plenty
    const char *message;
  } cases[] = {
      {__LINE__, -1, 0, "No current graph"},
      {__LINE__, 0, 1000, "Out of memory"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    start("<wait>" + dumps.at("box"), graphLines({explicitSurface("X*Y")}));
    modelState.graphTable.currentGraph = static_cast<int16_t>(c.current);
    if (c.spare) setPoolCapacity(usedMemory() + c.spare);
    long used = usedMemory();
    graphingMode();
    setPoolCapacity(DEFAULT_POOL_CAPACITY);
    EXPECT_NE(screenRow(dumps["box"].text, 5).find(c.message), std::string::npos);
    EXPECT_EQ(screenText(), before);
    EXPECT_EQ(usedMemory(), used);
    EXPECT_EQ(surface(0)->meshValid, 0) << "nothing is evaluated";
    EXPECT_TRUE(drawingLog.calls.empty());
    releaseAllGraphs();
  }
}

TEST_F(ModeTest, DoubleBufferingDrawsEveryFrameAfterTheFirstOnTheHiddenPage) {
  struct Case {
    int line;
    int useDoubleBuffering, twoPages;
    const char *script;
    int visibleFrames, hiddenFrames;
  } cases[] = {
      {__LINE__, 1, 1, "<Right><Right><Esc>", 1, 2},
      {__LINE__, 0, 1, "<Right><Right><Esc>", 3, 0},
      {__LINE__, 1, 0, "<Right><Right><Esc>", 3, 0},
      {__LINE__, 1, 1, "c<Left><idle:10>x<Esc>", 1, 11},
      // After printing (here given up at the quality list) and help the next
      // frame goes on the shown page, and the one after it on the hidden page.
      {__LINE__, 1, 1, "p<Esc><Right><Esc>", 2, 1},
      {__LINE__, 1, 1, "<Right>p<Esc><Right><Esc>", 2, 2},
      {__LINE__, 1, 1, "<Right><F1> <Right><Esc>", 2, 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    modelState.settings.useDoubleBuffering = static_cast<int16_t>(c.useDoubleBuffering);
    viewLayerState.twoPages = static_cast<int16_t>(c.twoPages);
    run(c.script);
    int perFrame = static_cast<int>(drawingLog.calls.size()) / (c.visibleFrames + c.hiddenFrames);
    EXPECT_EQ(drawingLog.onVisiblePage, c.visibleFrames * perFrame);
    EXPECT_EQ(drawingLog.onHiddenPage, c.hiddenFrames * perFrame);
    releaseAllGraphs();
  }
}

TEST_F(ModeTest, TheShownPictureIsTheSameWithAndWithoutDoubleBuffering) {
  std::string shown[2];
  for (int buffered = 0; buffered < 2; buffered++) {
    modelState.settings.useDoubleBuffering = static_cast<int16_t>(buffered);
    run("<Right><Right>" + picture("frame.png") + "<Esc>");
    shown[buffered] = readWholeFile(dumps.dir / "frame.png");
    releaseAllGraphs();
  }
  EXPECT_FALSE(shown[0].empty());
  EXPECT_EQ(shown[0], shown[1]);
}

// A flat curve inside the unit sphere seen face on: the origin at (320, 174),
// x to the right up to 547, y up to the top row, z end-on at the origin.
TEST_F(ModeTest, ThePictureShowsTheAxesTheirTipsAndTheCurveInItsColour) {
  struct Case {
    int line;
    int inColour;
    int curveColour;
    int whiteAxisPixels;  // in colour the red curve covers one where it crosses the x axis
  } cases[] = {{__LINE__, 0, 15, 227 + 174}, {__LINE__, 1, 4, 227 + 174 - 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    modelState.settings.graphInColor = static_cast<int16_t>(c.inColour);
    run("l" + picture("axes.png") + "<Esc>", graphLines({{"0", "0", "0", "c", "1", "X", "-0.5", "0.5", "10"}}));
    Picture p = readBack("axes.png");
    ASSERT_EQ(p.width, 640);
    ASSERT_EQ(p.height, 350);
    int axisPixels = 0;
    for (int x = 321; x <= 547; x++) axisPixels += p.at(x, 174) == 15;
    for (int y = 0; y < 174; y++) axisPixels += p.at(320, y) == 15;
    EXPECT_EQ(axisPixels, c.whiteAxisPixels);
    EXPECT_EQ(p.at(550, 174), 15) << "circle round the x tip";
    EXPECT_EQ(p.at(323, 174), 15) << "circle round the z tip at the origin";
    int letters = 0;
    for (int y = 174; y < 182; y++)
      for (int x = 0; x < 8; x++) letters += (p.at(560 + x, y) == 15) + (p.at(320 + x, y) == 15);
    EXPECT_GT(letters, 10) << "x beyond its tip, z at the origin";
    EXPECT_EQ(p.at(433, 87), c.curveColour) << "the curve's end at (0.5, 0.5)";
    EXPECT_EQ(p.at(206, 261), c.curveColour) << "and at (-0.5, -0.5)";
    releaseAllGraphs();
  }
}

TEST_F(ModeTest, HeightColoursGoFromRedAtTheBottomToWhiteAtTheTop) {
  modelState.settings.graphInColor = 1;
  run("d" + picture("hidden.png") + "d" + picture("shown.png") + "<Esc>", graphLines({explicitSurface("X+Y")}));
  Picture hidden = readBack("hidden.png"), shown = readBack("shown.png");
  int counts[16] = {};
  for (int c : shown.colours) counts[c & 15]++;
  for (int colour : {4, 12, 14, 10, 2, 3, 11, 9, 1, 5, 13, 15}) EXPECT_GT(counts[colour], 0) << colour;
  EXPECT_EQ(counts[6] + counts[7] + counts[8], 0) << "colours not in the ramp";
  for (int c : hidden.colours) ASSERT_TRUE(c == 0 || c == 15) << "axes alone are white";
}

// In the whole program: deleting the first of two surfaces moves the second
// into slot 0, whose mesh is then evaluated afresh.
TEST(GraphingProgramTest, ASurfaceMovedDownByADeletionIsEvaluatedAfresh) {
  const std::string first = "0\n0\n0\na\n2\nX*Y\n-1.0\n1.0\n-1.0\n1.0\n10\n1\n1\n";
  const std::string second = "0\n0\n0\nb\n2\nX^2-Y\n-1.0\n1.0\n-1.0\n1.0\n10\n1\n1\n";
  TempDir two, one;
  std::ofstream(two / "graph.dat") << "G\n2\n" << first << second;
  std::ofstream(one / "graph.dat") << "G\n1\n" << second;
  RunResult deleted = runProgram(two.path, "gl<Enter>sg<Esc>sd<Enter>sg<picture:p.png><Esc>");
  RunResult alone = runProgram(one.path, "gl<Enter>sg<picture:p.png><Esc>");
  EXPECT_EQ(deleted.status, 3);
  EXPECT_EQ(alone.status, 3);
  std::string picture = readWholeFile(one / "p.png");
  EXPECT_FALSE(picture.empty());
  EXPECT_EQ(readWholeFile(two / "p.png"), picture);
}

}  // namespace

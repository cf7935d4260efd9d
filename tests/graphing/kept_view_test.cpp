// kept_view_test.cpp - views that persist: graphing mode left in a changed
// view writes graph.view, the next run (and the next visit) shows the graph
// so again, deleted graphs take no view with them, an unchanged view writes
// nothing, graph.dat is never touched, and a write that fails is reported.
#include <sys/stat.h>

#include "graphing/graphing_mode.h"
#include "model/model_state.h"
#include "model/graph_views.h"
#include "view/view_fixture.h"
#include "view/view_state.h"

namespace {

const std::string SADDLE = "0.000000\n0.000000\n0.000000\ns\n2\nX*Y\n-1.0\n1.0\n-1.0\n1.0\n10\n1\n1\n";
const std::string BOWL = "0.000000\n0.000000\n0.000000\nb\n2\nX^2+Y^2\n-1.0\n1.0\n-1.0\n1.0\n10\n1\n1\n";
const std::string WAVE = "0.000000\n0.000000\n0.000000\nw\n2\nSIN(3X)\n-1.0\n1.0\n-1.0\n1.0\n10\n1\n1\n";

// A graph of one surface block under a name.
std::string graphBlock(const std::string &name, const std::string &surface) { return name + "\n1\n" + surface; }

class KeptViewProgramTest : public testing::Test {
 protected:
  TempDir dir;
  void write(const std::string &name, const std::string &text) const {
    std::ofstream(dir / name, std::ios::binary) << text;
  }
  std::string read(const std::string &name) const { return readWholeFile(dir / name); }
  bool exists(const std::string &name) const { return std::filesystem::exists(dir / name); }
  int run(const std::string &script) const { return runProgram(dir.path, script).status; }
};

TEST_F(KeptViewProgramTest, ATurnedAndScaledViewComesBackInTheNextRun) {
  const std::string data = graphBlock("G", SADDLE);
  write("graph.dat", data);
  // Labels on to scale; the picture is taken with them on in both runs.
  EXPECT_EQ(run("gl<Enter>sg<Right><Right><Down>lzzx<picture:first.png><Esc>"), 3);
  EXPECT_EQ(read("graph.view"), "1\tG\t51 48 0.899999976 1 0.799999952 0\n");
  EXPECT_EQ(read("graph.dat"), data);

  EXPECT_EQ(run("gl<Enter>sgl<picture:second.png><Esc>"), 3);
  EXPECT_FALSE(read("first.png").empty());
  EXPECT_EQ(read("second.png"), read("first.png"));
  // Its default view is another picture.
  EXPECT_EQ(run("gl<Enter>sgrl<picture:default.png><Esc>"), 3);
  EXPECT_NE(read("default.png"), read("first.png"));
  EXPECT_EQ(read("graph.view"), "1\tG\t45 45 1 1 1 0\n") << "'r' is kept as well";
  EXPECT_EQ(read("graph.dat"), data);
}

TEST_F(KeptViewProgramTest, TheNextVisitInTheSameRunKeepsTheFactors) {
  write("graph.dat", graphBlock("G", SADDLE));
  EXPECT_EQ(run("gl<Enter>sglz<picture:first.png><Esc>sgl<picture:again.png><Esc>"), 3);
  EXPECT_EQ(read("again.png"), read("first.png"));
}

TEST_F(KeptViewProgramTest, AViewLeftAsItWasFoundWritesNothing) {
  const char *scripts[] = {
      "gl<Enter>sg<Esc>",
      "gl<Enter>sg<Right><Left><Esc>",
      "gl<Enter>sglx<Enter>x<Esc>",  // shrunk and grown back
      "gl<Enter>sg<Down>r<Esc>",
      "gl<Enter>sgadlcp<Esc>h <Esc>",  // toggles, printing and help are not the view
  };
  for (const char *script : scripts) {
    SCOPED_TRACE(script);
    write("graph.dat", graphBlock("G", SADDLE));
    EXPECT_EQ(run(script), 3);
    EXPECT_FALSE(exists("graph.view"));
    // A file in a hand-written form is not rewritten either.
    write("graph.view", "1\tG\t45 45 1.0 1 1 0\r\n");
    EXPECT_EQ(run(script), 3);
    EXPECT_EQ(read("graph.view"), "1\tG\t45 45 1.0 1 1 0\r\n");
    std::filesystem::remove(dir / "graph.view");
  }
}

TEST_F(KeptViewProgramTest, ADeletedGraphTakesNoViewWithItAndSavingRenumbersTheFile) {
  write("graph.dat", graphBlock("A", SADDLE) + graphBlock("B", BOWL) + graphBlock("C", WAVE));
  write("graph.view", "2\tB\t60 30 1 1 1 0\n3\tC\t90 10 0.5 1 1 0\n");
  // Graphs, Delete, A; then C (now second) shown; then Graphs, Save.
  EXPECT_EQ(run("gd<Enter>gl<Down><Enter>sg<picture:c1.png><Esc>gs"), 3);
  EXPECT_EQ(read("graph.view"), "1\tB\t60 30 1 1 1 0\n2\tC\t90 10 0.5 1 1 0\n");
  EXPECT_EQ(read("graph.dat"), graphBlock("B", BOWL) + graphBlock("C", WAVE));

  EXPECT_EQ(run("gl<Down><Enter>sg<picture:c2.png><Esc>gl<Enter>sg<picture:b.png><Esc>"), 3);
  EXPECT_EQ(read("c2.png"), read("c1.png"));

  // The same pictures from graphs that never moved.
  TempDir alone;
  std::ofstream(alone / "graph.dat") << graphBlock("C", WAVE) << graphBlock("B", BOWL);
  std::ofstream(alone / "graph.view") << "1\tC\t90 10 0.5 1 1 0\n2\tB\t60 30 1 1 1 0\n";
  EXPECT_EQ(runProgram(alone.path, "gl<Enter>sg<picture:c.png><Esc>gl<Down><Enter>sg<picture:b.png><Esc>").status, 3);
  EXPECT_FALSE(read("c1.png").empty());
  EXPECT_EQ(readWholeFile(alone / "c.png"), read("c1.png"));
  EXPECT_EQ(readWholeFile(alone / "b.png"), read("b.png"));
}

// Until graph.dat is saved the file keeps its positions and names, also
// when a view changes after a graph was deleted or renamed; the next run on
// the unchanged graph.dat finds every view.
TEST_F(KeptViewProgramTest, DeletingWithoutSavingLeavesTheFileForTheOldGraphData) {
  const std::string data = graphBlock("A", SADDLE) + graphBlock("B", BOWL) + graphBlock("C", WAVE);
  write("graph.dat", data);
  write("graph.view", "1\tA\t10 20 1 1 1 0\n2\tB\t60 30 1 1 1 0\n3\tC\t90 10 0.5 1 1 0\n");
  EXPECT_EQ(run("gd<Enter>"), 3);
  EXPECT_EQ(read("graph.view"), "1\tA\t10 20 1 1 1 0\n2\tB\t60 30 1 1 1 0\n3\tC\t90 10 0.5 1 1 0\n");
  // Delete A, turn B (now first) and end without saving.
  EXPECT_EQ(run("gd<Enter>gl<Enter>sg<Right><Esc>"), 3);
  EXPECT_EQ(read("graph.view"), "1\tA\t10 20 1 1 1 0\n2\tB\t63 30 1 1 1 0\n3\tC\t90 10 0.5 1 1 0\n");
  EXPECT_EQ(read("graph.dat"), data);
  // The next run shows C as it was kept: the same picture as a run of C alone.
  EXPECT_EQ(run("gl<Down><Down><Enter>sg<picture:c1.png><Esc>"), 3);
  TempDir alone;
  std::ofstream(alone / "graph.dat") << graphBlock("C", WAVE);
  std::ofstream(alone / "graph.view") << "1\tC\t90 10 0.5 1 1 0\n";
  EXPECT_EQ(runProgram(alone.path, "gl<Enter>sg<picture:c.png><Esc>").status, 3);
  EXPECT_FALSE(read("c1.png").empty());
  EXPECT_EQ(readWholeFile(alone / "c.png"), read("c1.png"));
  // Saving then renumbers it for the new graph.dat.
  EXPECT_EQ(run("gd<Enter>gs"), 3);
  EXPECT_EQ(read("graph.view"), "1\tB\t63 30 1 1 1 0\n2\tC\t90 10 0.5 1 1 0\n");
}

// A graph.view that is a FIFO (no writer: reading would wait for ever) or a
// device is passed over at start-up with a note; the graphs are usable.
TEST_F(KeptViewProgramTest, AGraphViewThatIsNotAFileIsPassedOverWithANote) {
  write("graph.dat", graphBlock("G", SADDLE));
  ASSERT_EQ(mkfifo((dir / "graph.view").c_str(), 0644), 0);
  EXPECT_EQ(run("<wait><screen:box.txt>gl<Enter>sg<picture:g.png><Esc>"), 3);
  EXPECT_NE(read("box.txt").find("Can't read graph.view: not a regular file"), std::string::npos);
  EXPECT_FALSE(read("g.png").empty());
  EXPECT_TRUE(std::filesystem::is_fifo(dir / "graph.view"));
}

TEST_F(KeptViewProgramTest, AViewThatCannotBeWrittenIsReported) {
  write("graph.dat", graphBlock("G", SADDLE));
  std::filesystem::create_directory(dir / "graph.view");
  EXPECT_EQ(run("gl<Enter>sg<Right><Esc><wait><screen:box.txt>"), 3);
  EXPECT_NE(read("box.txt").find("Can't write graph.view: Is a directory"), std::string::npos);
  EXPECT_EQ(read("graph.dat"), graphBlock("G", SADDLE));
}

// In the program's own process: what entering takes from a kept view.
class KeptViewModeTest : public ViewFixture {
 protected:
  void run(const std::string &script) {
    startScript(script);
    loadCurrent(graphLines({explicitSurface("X*Y")}));
  }
};

TEST_F(KeptViewModeTest, EnteringTakesTheKeptFactorsAndHiddenLinesOrLeavesThemAsToday) {
  struct Case {
    int line;
    int kept;
    float factor;
    int hidden;
  } cases[] = {{__LINE__, 1, 0.5f, 1}, {__LINE__, 1, 0.099999927f, 0}, {__LINE__, 0, 1.0f, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    run("<Esc>");
    modelState.graphViews.views[0] = GraphView{int8_t(c.kept), 45, 45, {c.factor, 1.0f, c.factor}, int16_t(c.hidden)};
    viewLayerState.view.axisFactor[AXIS_X] = 0.3f;  // a factor left from before is not taken over
    viewLayerState.view.hiddenLines = 0;
    ASSERT_EQ(enterGraphingMode(), 1);
    EXPECT_EQ(viewLayerState.view.axisFactor[AXIS_X], c.factor);
    EXPECT_EQ(viewLayerState.view.axisFactor[AXIS_Y], 1.0f);
    EXPECT_EQ(viewLayerState.view.axisFactor[AXIS_Z], c.factor);
    EXPECT_EQ(viewLayerState.view.axisPixels[AXIS_Z], c.factor * viewLayerState.view.unitScale);
    EXPECT_EQ(viewLayerState.view.hiddenLines, c.hidden);
    leaveGraphingMode();
    EXPECT_FALSE(std::filesystem::exists(dir / "graph.view")) << "nothing changed";
    releaseAllGraphs();
  }
}

}  // namespace

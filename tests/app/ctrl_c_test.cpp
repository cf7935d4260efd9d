// ctrl_c_test.cpp - Ctrl-C in key scripts: wherever it is typed, what is
// open closes as on Esc and Quit's question follows (or, with nothing
// changed, the program ends).
#include <fstream>

#include "test_support.h"

namespace {

const std::string SADDLE_GRAPH = "G\n1\n0.000000\n0.000000\n0.000000\ns\n2\nX*Y\n-1.0\n1.0\n-1.0\n1.0\n10\n1\n1\n";
const std::string QUESTION = "Save changes before exiting? (y/n)";
const std::string ADD_GRAPH = "ga<Enter>Line<Enter>l<Enter><Esc>";  // leaves the graphs changed

class CtrlCTest : public testing::Test {
 protected:
  TempDir dir;
  void SetUp() override { std::ofstream(dir / "graph.dat", std::ios::binary) << SADDLE_GRAPH; }
  RunResult run(const std::string &script) { return runProgram(dir.path, script); }
  std::string screen() { return readWholeFile(dir / "screen.txt"); }
};

// Where Ctrl-C is typed: with the graph loaded, nothing changed.
const struct Place {
  int line;
  const char *keys;
} PLACES[] = {
    {__LINE__, "gl<Enter>"},                   // the menu bar
    {__LINE__, "gl<Enter>s"},                  // a pull-down
    {__LINE__, "gl"},                          // a list (Graphs/Load)
    {__LINE__, "gl<Enter>sa"},                 // the list of surface types
    {__LINE__, "gl<Enter>sg"},                 // graphing mode
    {__LINE__, "gl<Enter>sg<Right><idle:5>"},  // graphing mode in motion
};

TEST_F(CtrlCTest, WithNothingChangedTheProgramEnds) {
  for (const Place &p : PLACES) {
    RunResult r = run(std::string(p.keys) + "<0x03>");
    EXPECT_EQ(r.status, 0) << p.line;
    EXPECT_EQ(r.output, "Meshview v1.0\n") << p.line;
  }
}

TEST_F(CtrlCTest, WithChangesQuitsQuestionIsAsked) {
  for (const Place &p : PLACES) {
    std::string keys = ADD_GRAPH + p.keys;
    RunResult r = run(keys + "<0x03><screen:screen.txt>");
    EXPECT_EQ(r.status, 3) << p.line;
    EXPECT_NE(screen().find(QUESTION), std::string::npos) << p.line;
    EXPECT_EQ(run(keys + "<0x03>n").status, 0) << p.line;
  }
}

// Leaving the surface editor marks the graphs changed: the question follows.
TEST_F(CtrlCTest, InAFieldOfTheSurfaceEditor) {
  RunResult r = run("gl<Enter>se<0x03><screen:screen.txt>");
  EXPECT_EQ(r.status, 3);
  EXPECT_NE(screen().find(QUESTION), std::string::npos);
  EXPECT_EQ(run("gl<Enter>se<Del><0x03>n").status, 0);
  EXPECT_EQ(readWholeFile(dir / "graph.dat"), SADDLE_GRAPH);  // the field's change was not saved
}

TEST_F(CtrlCTest, TheQuestionAnswered) {
  // y saves and ends.
  EXPECT_EQ(run(ADD_GRAPH + "<0x03>y").status, 0);
  EXPECT_NE(readWholeFile(dir / "graph.dat").find("Line"), std::string::npos);
  // Ctrl-C or Esc at the question closes it, back on the bar as before.
  for (const char *close : {"<0x03>", "<Esc>"}) {
    RunResult r = run(ADD_GRAPH + "<screen:before.txt><0x03>" + close + "<screen:screen.txt>");
    EXPECT_EQ(r.status, 3) << close;
    EXPECT_EQ(screen(), readWholeFile(dir / "before.txt")) << close;
  }
}

}  // namespace

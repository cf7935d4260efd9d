// surface_compile_test.cpp - the defaults a new surface gets for each
// equation type, and compileOrExit: the normalised text it hands back, and
// the two lines and exit status 1 that end the program on a bad equation.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <initializer_list>
#include <string>

#include "expr/compiled_expr.h"
#include "platform/memory.h"
#include "model/records.h"
#include "model/surface_compile.h"

namespace {

struct ChildResult {
  std::string output;  // what the child wrote on its standard output
  int status;          // its exit status, or -1 when it did not exit
};

// Runs body in a child process with standard output captured.
template <class Body>
ChildResult runInChild(Body body) {
  int pipeEnds[2];
  EXPECT_EQ(pipe(pipeEnds), 0);
  std::fflush(stdout);
  pid_t pid = fork();
  if (pid == 0) {
    close(pipeEnds[0]);
    dup2(pipeEnds[1], STDOUT_FILENO);
    body();
    _exit(99);  // body was expected to end the process itself
  }
  close(pipeEnds[1]);
  ChildResult result{"", -1};
  char chunk[256];
  for (ssize_t n; (n = read(pipeEnds[0], chunk, sizeof chunk)) > 0;) result.output.append(chunk, n);
  close(pipeEnds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
  return result;
}

class SurfaceCompileTest : public testing::Test {
 protected:
  void SetUp() override {
    resetCompiler();
    resetEvaluator();
    resetRecords();
    std::memset(&graph, 0, sizeof graph);
    std::memset(&surface, 0xA5, sizeof surface);  // a fresh record holds anything
    graph.surfaceCount = 3;
    graph.surfaces[2] = &surface;
    graphTable.graphs[0] = &graph;
    graphTable.graphCount = 1;
    graphTable.currentGraph = 0;
  }
  void TearDown() override { resetRecords(); }
  void releaseTexts() {
    for (char *text : {surface.fText, surface.gText, surface.hText, surface.xMinText, surface.xMaxText,
                       surface.yMinText, surface.yMaxText})
      freeBlock(text);
  }
  Graph graph;
  Surface surface;
};

TEST_F(SurfaceCompileTest, DefaultsOfEveryType) {
  const struct {
    int line;
    char type;
    const char *f, *g, *h, *yMin, *yMax;
    int yDataPoints;
  } cases[] = {
      {__LINE__, ExplicitCurve, "X", "0", "0", "0.0", "0.0", 0},
      {__LINE__, ExplicitSurface, "X", "Y", "0", "-1.0", "1.0", 10},
      {__LINE__, SpaceCurve, "0", "0", "0", "0.0", "0.0", 0},
      {__LINE__, PlaneCurve, "0", "0", "0", "0.0", "0.0", 0},
      {__LINE__, PlaneMap, "0", "0", "0", "-1.0", "1.0", 10},
      {__LINE__, ParametricSurface, "0", "0", "0", "-1.0", "1.0", 10},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": type " << c.type);
    std::memset(&surface, 0xA5, sizeof surface);
    surface.type = c.type;
    setSurfaceDefaults(2);
    EXPECT_STREQ(surface.fText, c.f);
    EXPECT_STREQ(surface.gText, c.g);
    EXPECT_STREQ(surface.hText, c.h);
    EXPECT_STREQ(surface.xMinText, "-1.0");
    EXPECT_STREQ(surface.xMaxText, "1.0");
    EXPECT_STREQ(surface.yMinText, c.yMin);
    EXPECT_STREQ(surface.yMaxText, c.yMax);
    EXPECT_EQ(surface.dataPoints, 10);
    EXPECT_EQ(surface.yDataPoints, c.yDataPoints);
    EXPECT_EQ(surface.xSkip, 1);
    EXPECT_EQ(surface.ySkip, 1);
    EXPECT_EQ(surface.type, c.type);
    for (float coordinate : surface.centre) EXPECT_EQ(coordinate, 0.0f);
    // The compiled forms hold what the texts say, at a node away from zero.
    const double x = 0.25, y = -0.75;
    EXPECT_EQ(evaluate(surface.fExpr.entries, surface.fExpr.count, x, y), c.f[0] == 'X' ? x : 0.0);
    EXPECT_EQ(evaluate(surface.gExpr.entries, surface.gExpr.count, x, y), c.g[0] == 'Y' ? y : 0.0);
    EXPECT_EQ(evaluate(surface.hExpr.entries, surface.hExpr.count, x, y), 0.0);
    EXPECT_EQ(evaluate(surface.xMinExpr.entries, surface.xMinExpr.count, 0, 0), -1.0);
    EXPECT_EQ(evaluate(surface.xMaxExpr.entries, surface.xMaxExpr.count, 0, 0), 1.0);
    EXPECT_EQ(evaluate(surface.yMinExpr.entries, surface.yMinExpr.count, 0, 0), c.yDataPoints ? -1.0 : 0.0);
    EXPECT_EQ(evaluate(surface.yMaxExpr.entries, surface.yMaxExpr.count, 0, 0), c.yDataPoints ? 1.0 : 0.0);
    releaseTexts();
  }
}

TEST_F(SurfaceCompileTest, CompileOrExitReturnsTheNormalisedText) {
  CompiledExpr e{};
  long before = usedMemory();
  char *text = compileOrExit("2 cos(x) + pi", 1, 0, &e);
  EXPECT_STREQ(text, "2COS(X)+PI");
  EXPECT_EQ(usedMemory() - before, static_cast<long>(std::strlen("2COS(X)+PI") + 1));
  EXPECT_EQ(e.count, 6);
  freeBlock(text);
}

TEST_F(SurfaceCompileTest, CompileOrExitEndsTheProgramOnFailure) {
  const struct {
    int line;
    const char *text;
    int16_t xAllowed, yAllowed;
    long poolBytes;  // capacity left for the text, or -1 for no limit
    const char *output;
  } cases[] = {
      {__LINE__, "2*Z", 1, 1, -1, "error parsing 2*Z\nerror string is Invalid token\n"},
      {__LINE__, "X+Y", 1, 0, -1, "error parsing X+Y\nerror string is Y not valid in equation\n"},
      {__LINE__, "(X", 1, 1, -1, "error parsing (X\nerror string is Missing right parenthesis\n"},
      {__LINE__, "X", 1, 1, 1, "Out of memory error!\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.text);
    ChildResult child = runInChild([&] {
      if (c.poolBytes >= 0) setPoolCapacity(usedMemory() + c.poolBytes);
      CompiledExpr e{};
      compileOrExit(c.text, c.xAllowed, c.yAllowed, &e);
    });
    EXPECT_EQ(child.output, c.output);
    EXPECT_EQ(child.status, 1);
  }
}

}  // namespace

// surface_compile_test.cpp - the defaults a new surface gets for each
// equation type, and compiling: the normalised text handed back, the lines
// that say why a text failed, given back to the caller rather than ending the
// program, and the program's own stop when Surface, Add meets one.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <initializer_list>
#include <string>

#include "expr/compiled_expr.h"
#include "platform/memory/memory.h"
#include "model/model_state.h"
#include "model/records.h"
#include "model/records_reset.h"
#include "model/surface_compile.h"
#include "app/app.h"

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
    resetExprState();
    resetRecords();
    std::memset(&graph, 0, sizeof graph);
    std::memset(&surface, 0xA5, sizeof surface);  // a fresh record holds anything
    graph.surfaceCount = 3;
    graph.surfaces[2] = &surface;
    modelState.graphTable.graphs[0] = &graph;
    modelState.graphTable.graphCount = 1;
    modelState.graphTable.currentGraph = 0;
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
    std::string failure;
    EXPECT_EQ(setSurfaceDefaults(2, &failure), 1);
    EXPECT_EQ(failure, "");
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

TEST_F(SurfaceCompileTest, CompileTextReturnsTheNormalisedTextOrWhyNot) {
  const struct {
    int line;
    const char *text;
    int16_t xAllowed, yAllowed;
    long poolBytes;  // capacity left for the text, or -1 for no limit
    const char *normalised, *failure;
  } cases[] = {
      {__LINE__, "2 cos(x) + pi", 1, 0, -1, "2COS(X)+PI", ""},
      {__LINE__, "2*Z", 1, 1, -1, nullptr, "error parsing 2*Z\nerror string is Invalid token\n"},
      {__LINE__, "X+Y", 1, 0, -1, nullptr, "error parsing X+Y\nerror string is Y not valid in equation\n"},
      {__LINE__, "(X", 1, 1, -1, nullptr, "error parsing (X\nerror string is Missing right parenthesis\n"},
      {__LINE__, "X", 1, 1, 1, nullptr, "Out of memory error!\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.text);
    resetMemoryPool();
    if (c.poolBytes >= 0) setPoolCapacity(usedMemory() + c.poolBytes);
    CompiledExpr e{};
    std::string failure;
    long before = usedMemory();
    char *text = compileText(c.text, c.xAllowed, c.yAllowed, &e, &failure);
    EXPECT_EQ(failure, c.failure);
    if (c.normalised) {
      ASSERT_NE(text, nullptr);
      EXPECT_STREQ(text, c.normalised);
      EXPECT_EQ(usedMemory() - before, static_cast<long>(std::strlen(c.normalised) + 1));
      freeBlock(text);
    } else {
      EXPECT_EQ(text, nullptr);
      EXPECT_EQ(usedMemory(), before);
    }
  }
  resetMemoryPool();
}

TEST_F(SurfaceCompileTest, DefaultsThatDoNotFitSayWhyAndSurfaceAddStopsTheProgram) {
  // With room for no text the first default fails: the model only says so.
  surface.type = ExplicitSurface;
  setPoolCapacity(usedMemory());
  std::string failure;
  EXPECT_EQ(setSurfaceDefaults(2, &failure), 0);
  EXPECT_EQ(failure, "Out of memory error!\n");
  EXPECT_EQ(surface.fText, nullptr);
  // The program decides to stop: the lines on standard output, status 1.
  ChildResult child = runInChild([] { stopWithMessage("Out of memory error!\n"); });
  EXPECT_EQ(child.output, "Out of memory error!\n");
  EXPECT_EQ(child.status, 1);
  resetMemoryPool();
}

}  // namespace

// mesh_test.cpp - sampling surfaces into the mesh buffers: the nodes each
// equation type fills, values exactly those of per-point evaluation with the
// centre added, the graph's radius and height range, meshes kept between
// entries, nodes with poles left out, and projection to the screen.
#include <cmath>
#include <cstring>

#include "graphing/graphing_mode.h"
#include "view/view_fixture.h"
#include "view/view_state.h"

namespace {

using MeshTest = ViewFixture;

constexpr float UNTOUCHED = 3.3961514e38f;  // 0x7F7F7F7F, what the buffer is filled with

// The node values as per-point evaluation gives them: both parameters
// stepped by repeated addition from the lower bounds, the centre added.
void expectNodesAsEvaluated(const Surface *s, const MeshBuffer *m) {
  double u = evaluate(s->xMinExpr.entries, s->xMinExpr.count, 0, 0);
  for (int i = 0; i <= s->dataPoints; i++) {
    double v = evaluate(s->yMinExpr.entries, s->yMinExpr.count, 0, 0);
    for (int j = 0; j <= s->yDataPoints; j++) {
      SCOPED_TRACE(testing::Message() << "node " << i << "," << j);
      EXPECT_EQ(m->x[i][j], static_cast<float>(evaluate(s->fExpr.entries, s->fExpr.count, u, v) + s->centre[0]));
      EXPECT_EQ(m->y[i][j], static_cast<float>(evaluate(s->gExpr.entries, s->gExpr.count, u, v) + s->centre[1]));
      EXPECT_EQ(m->z[i][j], static_cast<float>(evaluate(s->hExpr.entries, s->hExpr.count, u, v) + s->centre[2]));
      v = v + s->yStep;
    }
    u = u + s->xStep;
  }
}

TEST_F(MeshTest, EachTypeFillsItsGridWithTheValuesOfEvaluateAndTheCentre) {
  struct Case {
    int line;
    std::vector<std::string> block;  // the surface's lines in graph.dat
    int rows, columns;               // nodes along x and along y
  } cases[] = {
      {__LINE__, {"0.5", "2", "-1.25", "a", "1", "X^2", "-1.0", "1.0", "10"}, 11, 1},
      {__LINE__, {"0.5", "2", "-1.25", "a", "2", "SIN(X)*COS(Y)", "-2", "2", "-PI", "PI", "40", "1", "1"}, 41, 41},
      {__LINE__, {"0.5", "2", "-1.25", "a", "3", "COS(X)", "SIN(X)", "X/3", "0", "2PI", "5"}, 6, 1},
      {__LINE__, {"0.5", "2", "-1.25", "a", "4", "X", "1/X", "-1", "3", "1"}, 2, 1},
      {__LINE__, {"0.5", "2", "-1.25", "a", "5", "X*Y", "X-Y", "0", "1", "-3", "3", "3", "1", "1"}, 4, 4},
      {__LINE__,
       {"0.5", "2", "-1.25", "a", "6", "(3+COS(Y))COS(X)", "(3+COS(Y))SIN(X)", "SIN(Y)", "0", "2PI", "0", "2PI", "7",
        "1", "1"},
       8,
       8},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    loadCurrent(graphLines({c.block}));
    MeshBuffer *m = meshBuffer(0);
    std::memset(m, 0x7F, sizeof *m);
    evaluateSurface(surface(0), 0);

    EXPECT_EQ(surface(0)->meshValid, 1);
    int filled = 0, outside = 0;
    for (int i = 0; i < MESH_NODES; i++)
      for (int j = 0; j < MESH_NODES; j++) {
        int inGrid = i < c.rows && j < c.columns;
        int written = m->x[i][j] != UNTOUCHED || m->y[i][j] != UNTOUCHED || m->z[i][j] != UNTOUCHED;
        filled += inGrid && written;
        outside += !inGrid && written;
      }
    EXPECT_EQ(filled, c.rows * c.columns);
    EXPECT_EQ(outside, 0);
    expectNodesAsEvaluated(surface(0), m);
    if (surface(0)->type == ExplicitCurve) {
      for (int i = 0; i < c.rows; i++) EXPECT_EQ(m->z[i][0], -1.25f);
    }
    releaseAllGraphs();
  }
}

TEST_F(MeshTest, PreparingGivesRadiusAtLeastOneAndTheHeightRangeOfAllSurfaces) {
  struct Case {
    int line;
    std::vector<std::vector<std::string>> surfaces;
    float radius, zLow, zHigh, colourFactor;
  } cases[] = {
      // Inside the unit sphere: drawn at its scale.
      {__LINE__, {explicitSurface("X*Y", 10, "-0.3", "0.3")}, 1.0f, -0.09f, 0.09f, 12 / 0.18f},
      // Flat: one height, the first colour for all.
      {__LINE__, {explicitSurface("3")}, std::sqrt(11.0f), 3.0f, 3.0f, 1.0f},
      {__LINE__, {explicitSurface("X+Y")}, std::sqrt(6.0f), -2.0f, 2.0f, 3.0f},
      // A range of 0.05 or less counts as flat.
      {__LINE__, {explicitSurface("0.02*X")}, std::sqrt(2.0004f), -0.02f, 0.02f, 1.0f},
      {__LINE__, {explicitSurface("X+Y"), explicitSurface("3")}, std::sqrt(11.0f), -2.0f, 3.0f, 2.4f},
      // Wholly above 10000: the lowest height reported is the starting 10000.
      {__LINE__,
       {explicitSurface("20000+X")},
       std::sqrt(2.0f + 20001.0f * 20001.0f),
       10000.0f,
       20001.0f,
       12 / 10001.0f},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    loadCurrent(graphLines(c.surfaces));
    prepareGraph();
    EXPECT_FLOAT_EQ(graph()->radius, c.radius);
    EXPECT_FLOAT_EQ(viewLayerState.view.zLow, c.zLow);
    EXPECT_FLOAT_EQ(viewLayerState.view.zHigh, c.zHigh);
    EXPECT_FLOAT_EQ(viewLayerState.view.colourFactor, c.colourFactor);
    for (int k = 0; k < graph()->surfaceCount; k++) EXPECT_EQ(surface(k)->meshValid, 1);
    releaseAllGraphs();
  }
}

TEST_F(MeshTest, AValidMeshIsKeptAcrossEntriesUntilItsFlagIsCleared) {
  loadCurrent(graphLines({explicitSurface("X*Y"), explicitSurface("X-Y")}));
  prepareGraph();
  float first = meshBuffer(1)->z[0][0];
  meshBuffer(0)->z[3][4] = 99.0f;  // stands for a mesh that was not evaluated again
  meshBuffer(1)->z[0][0] = 99.0f;
  prepareGraph();
  EXPECT_EQ(meshBuffer(0)->z[3][4], 99.0f);
  EXPECT_EQ(meshBuffer(1)->z[0][0], 99.0f);

  surface(1)->meshValid = 0;
  prepareGraph();
  EXPECT_EQ(meshBuffer(0)->z[3][4], 99.0f);
  EXPECT_EQ(meshBuffer(1)->z[0][0], first);
}

TEST_F(MeshTest, NodesThatAreNotFiniteFloatsAreLeftOutAndTheRestDraws) {
  struct Case {
    int line;
    std::vector<std::string> block;
    int leftOut;   // nodes left out of the picture
    int segments;  // lines drawn to or between nodes kept
  } cases[] = {
      // The divisor floor keeps 1/X finite.
      {__LINE__, explicitSurface("1/X"), 0, 220},
      // LN(0) is minus infinity along the first row.
      {__LINE__, explicitSurface("LN(X)", 10, "0.0", "1.0"), 11, 199},
      // Huge near pi/2 but a float all the same.
      {__LINE__, {"0", "0", "0", "t", "1", "TAN(X)", "0", "PI/2", "40"}, 0, 40},
      // Beyond the float range from x = 0.2 on (1E20 at x = 0.1 is a float).
      {__LINE__, explicitSurface("10^(X*200)", 10, "0.0", "1.0"), 99, 31},
      // Beyond it from x = 0.1 on; what is left is the row at x = 0.
      {__LINE__, explicitSurface("EXP(X*1000)", 10, "0.0", "1.0"), 110, 10},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    loadCurrent(graphLines({c.block}));
    ASSERT_EQ(enterGraphingMode(), 1);
    const Surface *s = surface(0);
    int leftOut = 0;
    for (int i = 0; i <= s->dataPoints; i++)
      for (int j = 0; j <= s->yDataPoints; j++) leftOut += std::isnan(meshBuffer(0)->z[i][j]);
    EXPECT_EQ(leftOut, c.leftOut);
    EXPECT_TRUE(std::isfinite(graph()->radius));
    EXPECT_GE(graph()->radius, 1.0f);
    recordDrawing();
    drawFrame();
    EXPECT_EQ(countCalls("L "), c.segments);
    int gaps = 0;
    for (int i = 0; i <= s->dataPoints; i++)
      for (int j = 0; j <= s->yDataPoints; j++) gaps += meshBuffer(0)->sx[i][j] == MESH_GAP;
    EXPECT_EQ(gaps, c.leftOut);
    leaveGraphingMode();
    releaseAllGraphs();
  }
}

TEST_F(MeshTest, ProjectionPutsEveryNodeWhereTheViewTransformDoes) {
  loadCurrent(graphLines({explicitSurface("SIN(3X)*COS(2Y)", 20)}));
  prepareGraph();
  viewLayerState.view.maxX = 639;
  viewLayerState.view.maxY = 349;
  struct Case {
    int line;
    int elevation, azimuth;
    float factorZ;
  } cases[] = {
      {__LINE__, 45, 45, 1.0f},
      {__LINE__, 0, 270, 1.0f},
      {__LINE__, 123, 301, 0.3f},
      {__LINE__, 90, 0, 0.7f},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    graph()->elevation = static_cast<int16_t>(c.elevation);
    graph()->azimuth = static_cast<int16_t>(c.azimuth);
    viewLayerState.view.axisFactor[AXIS_Z] = c.factorZ;
    computeView();
    computeCoefficients();
    projectSurface(graph(), 0);
    const MeshBuffer *m = meshBuffer(0);
    int wrong = 0;
    for (int i = 0; i <= 20; i++)
      for (int j = 0; j <= 20; j++) {
        int sx, sy;
        projectPoint(m->x[i][j], m->y[i][j], m->z[i][j], &sx, &sy);
        wrong += sx != m->sx[i][j] || sy != m->sy[i][j];
      }
    EXPECT_EQ(wrong, 0);
  }
}

}  // namespace

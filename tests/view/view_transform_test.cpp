// view_transform_test.cpp - the view transform: default angles from the
// surface types, where the projection puts the origin and the axis tips,
// turning across 0 and 359, the ten levels of axis scaling, and the 'r' key.
#include <cmath>
#include <string>

#include "model/model_state.h"
#include "model/settings.h"
#include "model/records.h"
#include "model/records_reset.h"
#include "app/app.h"
#include "model/trig_tables.h"
#include "view/display_mode.h"
#include "view/mesh.h"
#include "test_support.h"
#include "view/mesh.h"
#include "view/view_state.h"
#include "view/wire_frame.h"

namespace {

// One graph of plain records (no heap) made current, with surfaces of the
// given types, on a 640 x 480 screen.
class ViewTest : public testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so the graph and surfaces start zeroed every
  // time.
  Graph graph{};
  Surface surfaces[MAX_SURFACES]{};

  // The resets come first because graphs[0] and the screen size are written into the same global
  // state they clear. The radius must not stay 0, since the view scale is divided by it.
  void SetUp() override {
    buildTrigTables();
    resetRecords();
    resetViewState();
    resetSettings();
    modelState.graphTable.graphs[0] = &graph;
    modelState.graphTable.graphCount = 1;
    modelState.graphTable.currentGraph = 0;
    graph.radius = 1.0f;
    // These are the highest pixel indices, not the width and height, hence 639 for 640 columns.
    viewLayerState.view.maxX = 639;
    viewLayerState.view.maxY = 479;
  }
  // modelState outlives the fixture while graphs[0] points into it, so the records are reset
  // before the graph goes away.
  void TearDown() override { resetRecords(); }

  // Each character becomes one surface's type as it stands, so '2' is stored as the character and
  // not the number 2. An empty string gives a graph without surfaces. The length must not exceed
  // MAX_SURFACES.
  void setTypes(const std::string &types) {
    graph.surfaceCount = static_cast<int8_t>(types.size());
    for (size_t i = 0; i < types.size(); i++) {
      surfaces[i].type = types[i];
      graph.surfaces[i] = &surfaces[i];
    }
  }
  // Returns both coordinates as a pair so that one EXPECT_EQ can compare them. Call computeView()
  // first whenever the angles, radius or screen size have changed.
  static std::pair<int, int> project(double x, double y, double z) {
    int sx, sy;
    projectPoint(x, y, z, &sx, &sy);
    return {sx, sy};
  }
};

// A single surface of type 2, 3 or 6 is enough for 45/45, wherever it stands: in "1452" the last
// one decides. Types 1, 4 and 5, or no surfaces, give 0/270.
TEST_F(ViewTest, DefaultAnglesFollowTheFirstThreeDimensionalSurface) {
  struct Case {
    int line;
    const char *types;
    int elevation, azimuth;
  } cases[] = {
      {__LINE__, "", 0, 270},     {__LINE__, "1", 0, 270},     {__LINE__, "145", 0, 270},
      {__LINE__, "1452", 45, 45}, {__LINE__, "3", 45, 45},     {__LINE__, "6", 45, 45},
      {__LINE__, "2", 45, 45},    {__LINE__, "44441", 0, 270}, {__LINE__, "53", 45, 45},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    // Neither value is an expected result, so a row passes only if setDefaultAngles() writes both
    // angles, even for an empty graph.
    graph.elevation = 123;
    graph.azimuth = 321;
    setTypes(c.types);
    setDefaultAngles(0);
    EXPECT_EQ(graph.elevation, c.elevation);
    EXPECT_EQ(graph.azimuth, c.azimuth);
  }
}

// The vertical origin is maxY / 2 in integers, while the horizontal one is maxX - maxX / 2: for
// 639 that is 639 - 319 = 320, not 319.
TEST_F(ViewTest, TheOriginSitsAtTheMirroredHalfWidth) {
  struct Case {
    int line;
    int16_t maxX, maxY;
    int originX, originY;
  } cases[] = {
      {__LINE__, 639, 479, 320, 239},
      {__LINE__, 640, 480, 320, 240},
      {__LINE__, 719, 347, 360, 173},
      {__LINE__, 319, 199, 160, 99},
  };
  setTypes("2");
  setDefaultAngles(0);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    viewLayerState.view.maxX = c.maxX;
    viewLayerState.view.maxY = c.maxY;
    computeView();
    EXPECT_EQ(project(0, 0, 0), std::make_pair(c.originX, c.originY));
    EXPECT_DOUBLE_EQ(viewLayerState.view.aspect, double(c.maxX) / double(c.maxY) * 0.71);
  }
}

TEST_F(ViewTest, FlatViewShowsXToTheRightAndYUp) {
  setTypes("14");
  setDefaultAngles(0);
  graph.radius = 2.0f;
  computeView();
  // The integer half of 479 over the radius.
  EXPECT_DOUBLE_EQ(viewLayerState.view.unitScale, 119.5);
  double across = 119.5 * (639.0 / 479.0 * 0.71);
  // The reach is about 113.19 pixels, so X = 1 lands on 433 and X = -1 on 206. The cast drops the
  // fraction after the origin is added, so the two sides are not equally far from 320.
  EXPECT_EQ(project(1, 0, 0), std::make_pair(static_cast<int>(320 + across), 239));
  EXPECT_EQ(project(0, 1, 0), std::make_pair(320, static_cast<int>(239 - 119.5)));
  EXPECT_EQ(project(0, 0, 5), std::make_pair(320, 239));  // Z is hidden
  EXPECT_EQ(project(-1, 0, 0), std::make_pair(static_cast<int>(320 - across), 239));
}

TEST_F(ViewTest, SolidViewShowsZUpXDownLeftAndYDownRight) {
  setTypes("6");
  setDefaultAngles(0);
  computeView();
  double s = std::sin(45 * DEG_TO_RAD);
  auto z = project(0, 0, 1), x = project(1, 0, 0), y = project(0, 1, 0);
  // With radius 1 the scale is 239, so the tip is at 239 - 169.0 = 70.
  EXPECT_EQ(z, std::make_pair(320, static_cast<int>(239 - 239 * s)));
  EXPECT_LT(x.first, 320);
  EXPECT_GT(x.second, 239);
  EXPECT_GT(y.first, 320);
  EXPECT_GT(y.second, 239);
  EXPECT_EQ(x.second, y.second);
  EXPECT_NEAR(x.first - 320, 320 - y.first, 1);  // mirror images, up to truncation
  // A sphere of the radius spans the whole screen height.
  EXPECT_NEAR(project(0, 0, -1).second - z.second, 2 * 239 * s, 1);
}

TEST_F(ViewTest, PerFrameCoefficientsUseSinglePrecisionTablesAndTheAxisPixelsAsTheyStand) {
  setTypes("2");
  setDefaultAngles(0);
  computeView();
  // Saved now because computeCoefficients() overwrites the same fields.
  double exactVZ = viewLayerState.view.vZ, exactHX = viewLayerState.view.hX;
  computeCoefficients();
  EXPECT_NE(viewLayerState.view.vZ, exactVZ);  // sin 45 is not a float
  EXPECT_NEAR(viewLayerState.view.vZ, exactVZ, 1e-4);
  EXPECT_NEAR(viewLayerState.view.hX, exactHX, 1e-4);

  // The step changes the Z axis from 1.0 to 0.9, and the coefficients follow at the next
  // computeCoefficients(). hX belongs to another axis and must not move.
  ASSERT_EQ(stepAxisFactor(AXIS_Z), 1);
  computeCoefficients();
  EXPECT_NEAR(viewLayerState.view.vZ, 0.9 * exactVZ, 1e-4);
  EXPECT_NEAR(viewLayerState.view.hX, exactHX, 1e-4);
}

// sin 45 and cos 45 differ in their last bits but round to the same float,
// so at 45 and 45 degrees the per-frame coefficients pair up exactly; a
// compiler that drops a rounding (g++ 12's straight-line vectorizer did)
// parts them and turns the picture by a pixel here and there.
TEST_F(ViewTest, PerFrameCoefficientsRoundEveryTableValue) {
  setTypes("2");
  graph.azimuth = 45;
  graph.elevation = 45;
  computeView();
  computeCoefficients();
  const ViewState &v = viewLayerState.view;
  EXPECT_EQ(v.hX, v.hY);
  EXPECT_EQ(v.vX, v.vY);
}

// Results stay within 0 to 359: 358 + 3 = 361 becomes 1, and 14 - 15 = -1 becomes 359.
TEST_F(ViewTest, TurningWrapsAcrossZeroAnd359) {
  struct Case {
    int line;
    int angle, direction, step, start, expected;
  } cases[] = {
      {__LINE__, TURN_AZIMUTH, TURN_ADD, 3, 358, 1},          {__LINE__, TURN_AZIMUTH, TURN_SUBTRACT, 3, 1, 358},
      {__LINE__, TURN_AZIMUTH, TURN_ADD, 3, 357, 0},          {__LINE__, TURN_AZIMUTH, TURN_SUBTRACT, 3, 3, 0},
      {__LINE__, TURN_ELEVATION, TURN_ADD, 1, 359, 0},        {__LINE__, TURN_ELEVATION, TURN_SUBTRACT, 1, 0, 359},
      {__LINE__, TURN_ELEVATION, TURN_SUBTRACT, 15, 14, 359}, {__LINE__, TURN_ELEVATION, TURN_ADD, 15, 45, 60},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    // turnView() takes only the angle and direction; the step size comes from the settings.
    modelState.settings.angleStep = static_cast<int16_t>(c.step);
    graph.azimuth = graph.elevation = 100;
    (c.angle == TURN_AZIMUTH ? graph.azimuth : graph.elevation) = static_cast<int16_t>(c.start);
    turnView(c.angle, c.direction);
    EXPECT_EQ(c.angle == TURN_AZIMUTH ? graph.azimuth : graph.elevation, c.expected);
    EXPECT_EQ(c.angle == TURN_AZIMUTH ? graph.elevation : graph.azimuth, 100);  // the other angle stays
  }
}

TEST_F(ViewTest, AxisFactorHasTenLevels) {
  setTypes("2");
  setDefaultAngles(0);
  computeView();
  double unit = viewLayerState.view.unitScale;

  int shrinks = 0;
  // Nine steps lead from 1.0 to 0.1; the tenth call must refuse, return 0 and leave reproject
  // clear.
  for (int i = 0; i < 10; i++) {
    viewLayerState.view.reproject = 0;
    int changed = stepAxisFactor(AXIS_Y);
    EXPECT_EQ(viewLayerState.view.reproject, changed);
    shrinks += changed;
  }
  EXPECT_EQ(shrinks, 9);
  EXPECT_LT(viewLayerState.view.axisFactor[AXIS_Y], 0.1);
  EXPECT_GT(viewLayerState.view.axisFactor[AXIS_Y], 0.0999);
  // With a unit of 239 this is 23.9 pixels, held far more tightly than the factor above.
  EXPECT_NEAR(viewLayerState.view.axisPixels[AXIS_Y], 0.1 * unit, 1e-9);
  EXPECT_EQ(viewLayerState.view.axisFactor[AXIS_X], 1.0f);  // other axes untouched
  EXPECT_EQ(viewLayerState.view.axisPixels[AXIS_Z], unit);

  // After resetViewState() steps shrink the axis; clearing decrease makes them grow it.
  viewLayerState.view.decrease = 0;
  // The loop ends only when stepAxisFactor() returns 0 at full size.
  int grows = 0;
  while (stepAxisFactor(AXIS_Y)) grows++;
  EXPECT_EQ(grows, 9);
  EXPECT_NEAR(viewLayerState.view.axisFactor[AXIS_Y], 1.0, 1e-6);
  EXPECT_NEAR(viewLayerState.view.axisPixels[AXIS_Y], unit, 1e-9);
  EXPECT_EQ(stepAxisFactor(AXIS_X), 0);  // already at 1.0
}

TEST_F(ViewTest, RestoreDefaultViewResetsAnglesAndScaling) {
  // The flat type 1 comes first, yet type 3 decides, so 45/45 is expected.
  setTypes("13");
  graph.azimuth = 10;
  graph.elevation = 200;
  computeView();
  stepAxisFactor(AXIS_X);
  stepAxisFactor(AXIS_Z);
  restoreDefaultView();
  EXPECT_EQ(graph.elevation, 45);
  EXPECT_EQ(graph.azimuth, 45);
  for (int k = AXIS_X; k <= AXIS_Z; k++) {
    EXPECT_EQ(viewLayerState.view.axisFactor[k], 1.0f);
    // Exact equality: the pixels must equal unitScale itself, not a value stepped back up with
    // rounding left in it.
    EXPECT_EQ(viewLayerState.view.axisPixels[k], viewLayerState.view.unitScale);
  }
  // This holds only for the double-precision result of computeView(); the single-precision table
  // value would differ.
  EXPECT_DOUBLE_EQ(viewLayerState.view.vZ, std::sin(45 * DEG_TO_RAD) * viewLayerState.view.unitScale);
}

}  // namespace

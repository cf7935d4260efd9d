// startup_test.cpp - the choices start-up makes once: the graphics mode per
// detected adapter and the sine and cosine tables.
#include <cmath>

#include "platform/graphics/graphics.h"
#include "test_support.h"
#include "app/app.h"
#include "model/model_state.h"
#include "model/trig_tables.h"
#include "view/display_mode.h"
#include "view/mesh.h"
#include "view/view_state.h"

namespace {

// Detected values outside 1 to 10 (here 0, -2 and 11) must end up as driver 9, mode 1 with two
// pages, the same result as a detected 9.
TEST(Startup, GraphicsModeByDetectedDriver) {
  struct Case {
    int line;
    int16_t detected;
    int16_t driver, mode, twoPages;
  } cases[] = {
      {__LINE__, 1, 1, 4, 0},  {__LINE__, 2, 2, 5, 0},   {__LINE__, 3, 3, 1, 1}, {__LINE__, 4, 4, 1, 0},
      {__LINE__, 5, 5, 0, 0},  {__LINE__, 6, 6, 0, 0},   {__LINE__, 7, 7, 0, 1}, {__LINE__, 8, 8, 5, 0},
      {__LINE__, 9, 9, 1, 1},  {__LINE__, 10, 10, 0, 0}, {__LINE__, 0, 9, 1, 1}, {__LINE__, -2, 9, 1, 1},
      {__LINE__, 11, 9, 1, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    viewLayerState.graphDriver = c.detected;
    // No row expects 77, so a call that left the mode unset would fail the check below.
    viewLayerState.graphMode = 77;
    chooseGraphicsMode();
    EXPECT_EQ(viewLayerState.graphDriver, c.driver);
    EXPECT_EQ(viewLayerState.graphMode, c.mode);
    EXPECT_EQ(viewLayerState.twoPages, c.twoPages);
  }
}

TEST(Startup, TrigTablesAreExactAtQuarterTurns) {
  buildTrigTables();
  EXPECT_EQ(modelState.CosTable[0], 1.0);
  EXPECT_EQ(modelState.SinTable[90], 1.0);
  EXPECT_EQ(modelState.CosTable[180], -1.0);
  EXPECT_EQ(modelState.SinTable[270], -1.0);
  for (double v :
       {modelState.CosTable[90], modelState.CosTable[270], modelState.SinTable[0], modelState.SinTable[180]}) {
    // Plain std::cos at 90 degrees gives a tiny nonzero value, which this exact comparison
    // rejects.
    EXPECT_EQ(v, 0.0);
    // Negative zero compares equal to 0.0, so the sign needs its own check.
    EXPECT_FALSE(std::signbit(v));
  }
  // The literal is slightly below the double nearest pi/180 (0.017453292519943295), and the exact
  // comparison ties the table to this value.
  EXPECT_EQ(modelState.CosTable[45], std::cos(45 * 0.017453292519943278));
  EXPECT_EQ(DEG_TO_RAD, 0.017453292519943278);
}

}  // namespace

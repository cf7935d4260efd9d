// program_state_test.cpp - a session through start-up, the Graphs menu's Add
// with the surface editor, and graphing mode, then the reset of all program
// state: every layer's record must be as it was at the start.
#include "app/app.h"
#include "expr/compiled_expr.h"
#include "graphing/graphing_mode.h"
#include "graphing/graphing_state.h"
#include "io/graph_file_path.h"
#include "model/model_state.h"
#include "platform/console/console_state.h"
#include "platform/graphics/graphics_state.h"
#include "print/print.h"
#include "surface/summary_window.h"
#include "test_support.h"
#include "tui/tui.h"
#include "view/view_state.h"

namespace {

TEST_F(ProgramFixture, ASessionLeavesEveryLayerAsItStartedAfterTheReset) {
  const ModelState model = modelState;
  const ExprState expr = exprState;
  const TuiState tui = tuiState;
  const IoState io = ioState;
  const ViewLayerState view = viewLayerState;
  const PrintState print = printState;
  const GraphingState graphing = graphingState;
  const AppState app = appState;
  const ConsoleState console = con;
  const GraphicsState graphics = gfx;

  // Graphs, Add: a parabola named in the editor; then graphing mode turned,
  // scaled, toggled and dragged before Esc.
  startScript("<Enter>Parabola<Enter><Esc><Right><Up>xyhc<mouse:press:10,10><mouse:drag:14,12>l<Esc>");
  startUp();
  addGraph();
  graphingMode();
  ASSERT_FALSE(modelState == model);  // the session did change the state
  ASSERT_FALSE(graphingState == graphing);
  ASSERT_FALSE(con == console);
  ASSERT_FALSE(gfx == graphics);

  resetProgramState();
  EXPECT_TRUE(modelState == model);
  EXPECT_TRUE(exprState == expr);
  EXPECT_TRUE(tuiState == tui);
  EXPECT_TRUE(ioState == io);
  EXPECT_TRUE(surfaceState == SurfaceState{});
  EXPECT_TRUE(viewLayerState == view);
  EXPECT_TRUE(printState == print);
  EXPECT_TRUE(graphingState == graphing);
  EXPECT_TRUE(appState == app);
  EXPECT_TRUE(con == console);
  EXPECT_TRUE(gfx == graphics);
}

}  // namespace

// program_state_test.cpp - a session through start-up, the Graphs menu's Add
// with the surface editor, and graphing mode with a print, then the reset of
// all program state: every layer's record must be as it was at the start.
#include "app/app.h"
#include "expr/compiled_expr.h"
#include "graphing/graphing_mode.h"
#include "graphing/graphing_state.h"
#include "io/graph_file_path.h"
#include "model/model_state.h"
#include "platform/console/console_state.h"
#include "platform/graphics/graphics_state.h"
#include "platform/memory/memory_state.h"
#include "platform/ports/printer_port_state.h"
#include "platform/script/headless_state.h"
#include "platform/terminal/terminal_state.h"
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
  const TerminalState terminal = term;
  const ScriptPlayer script = player;
  const PortState printerPorts = ports;
  const PoolState memory = pool;
  // A key script plays no terminal: keys a terminal read and the program
  // never took stand for what one leaves behind.
  term.input.push_back(0x1B);
  term.codes.push_back('q');

  // Graphs, Add: a parabola named in the editor; then graphing mode turned,
  // scaled, toggled, dragged and printed (p, the first quality, to LPT1:'s
  // file) before Esc.
  startScript("<Enter>Parabola<Enter><Esc><Right><Up>xyhc<mouse:press:10,10><mouse:drag:14,12>lp<Enter><Esc>");
  startUp();
  addGraph();
  graphingMode();
  ASSERT_FALSE(modelState == model);  // the session did change the state
  ASSERT_FALSE(graphingState == graphing);
  ASSERT_FALSE(con == console);
  ASSERT_FALSE(gfx == graphics);
  ASSERT_GT(readWholeFile("lpt1.prn").size(), 0u);  // the print went out
  ASSERT_FALSE(ports == printerPorts);
  ASSERT_FALSE(player == script);
  ASSERT_FALSE(pool == memory);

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
  EXPECT_TRUE(term == terminal);
  EXPECT_TRUE(player == script);
  EXPECT_TRUE(ports == printerPorts);
  EXPECT_TRUE(pool == memory);
}

}  // namespace

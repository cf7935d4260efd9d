// program_state.cpp - the one reset of everything the program keeps between
// commands: each layer's globals back to their start values.
#include "app/app.h"
#include "expr/compiled_expr.h"
#include "io/graph_file_path.h"
#include "model/records.h"
#include "model/records_reset.h"
#include "model/settings.h"
#include "model/trig_tables.h"
#include "platform/console/console.h"
#include "platform/console/interactive_front_end.h"
#include "platform/files/safe_file.h"
#include "platform/graphics/graphics.h"
#include "platform/memory/memory.h"
#include "platform/ports/printer_port.h"
#include "platform/script/headless.h"
#include "graphing/graphing_state.h"
#include "print/print.h"
#include "surface/summary_window.h"
#include "tui/tui.h"
#include "view/view_state.h"

void resetProgramState() {
  // The layers from the top down, so that what a higher layer holds goes
  // back before the lower layers it came from; the pool last.
  resetAppState();
  resetGraphingState();
  resetPrintState();
  resetViewLayerState();
  resetSurfaceState();  // gives the summary window's block back
  resetIoState();
  resetTuiState();
  resetRecords();
  resetSettings();
  buildTrigTables();
  resetExprState();
  resetConsole();
  resetHeadless();
  interactiveFrontEnd().reset();
  useFrontEnd(&interactiveFrontEnd());
  resetGraphics();
  resetPrinterPorts();
  resetSafeFiles();
  resetMemoryPool();
}

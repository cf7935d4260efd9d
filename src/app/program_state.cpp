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
#include "platform/graphics/graphics.h"
#include "platform/memory/memory.h"
#include "platform/ports/printer_port.h"
#include "platform/script/headless.h"
#include "print/print.h"
#include "surface/summary_window.h"
#include "tui/tui.h"
#include "view/display_mode.h"
#include "view/mesh.h"
#include "view/view_state.h"
#include "view/wire_frame.h"

void resetProgramState() {
  summaryWindow = Window();  // gives its block back before the pool forgets it
  resetWindows();
  resetConsole();
  resetHeadless();
  interactiveFrontEnd().reset();
  useFrontEnd(&interactiveFrontEnd());
  resetMenus();
  resetRecords();
  resetGraphFilePath();
  resetCompiler();
  resetEvaluator();
  resetSettings();
  resetViewState();
  resetWireFrameKit();
  resetDisplayMode();
  resetGraphics();
  resetPrinterPorts();
  resetPrinting();
  buildTrigTables();
  for (void *&buffer : meshBuffers) buffer = nullptr;
  savedScreen = nullptr;
  resetMemoryPool();
}

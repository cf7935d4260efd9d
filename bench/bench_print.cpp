// bench_print.cpp - how fast a page is printed: the whole byte stream of a
// graph of six 41 x 41 surfaces in each print mode (set-up, projection for
// the raster, 54 bands rasterised and sent with a key test after every byte,
// eject) into /dev/null, and the rasterising of the bands alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "io/graph_file.h"
#include "model/model_state.h"
#include "model/settings.h"
#include "platform/console/console.h"
#include "platform/script/headless.h"
#include "platform/memory/memory.h"
#include "platform/ports/printer_port.h"
#include "print/print.h"
#include "model/records.h"
#include "model/records_reset.h"
#include "app/app.h"
#include "model/trig_tables.h"
#include "view/display_mode.h"
#include "view/mesh.h"
#include "view/mesh.h"
#include "view/view_state.h"
#include "view/wire_frame.h"

namespace {

// Six surfaces of 40 intervals each way, seen from 45/45.
const char *const SIX_SURFACES =
    "Six\n6\n"
    "0\n0\n0\nripple\n2\nSIN(2*X)*SIN(2*Y)\n-2\n2\n-2\n2\n40\n1\n1\n"
    "0\n0\n0\nbowl\n2\n(X^2+Y^2)/4-1\n-2\n2\n-2\n2\n40\n1\n1\n"
    "0\n0\n0\nhill\n2\n2*EXP(-(X^2+Y^2)/2)\n-2\n2\n-2\n2\n40\n1\n1\n"
    "0\n0\n0\ntwist\n2\nX*Y/2\n-2\n2\n-2\n2\n40\n1\n1\n"
    "0\n0\n0\nring\n6\n(2+COS(Y)/2)COS(X)\n(2+COS(Y)/2)SIN(X)\nSIN(Y)/2\n0\n2PI\n0\n2PI\n40\n1\n1\n"
    "0\n0\n0\nball\n6\nCOS(X)SIN(Y)\nSIN(X)SIN(Y)\nCOS(Y)+1\n0\n2PI\n0\nPI\n40\n1\n1\n";

// The graph above current and evaluated, the printer on /dev/null.
void setUpGraph() {
  static int done = 0;
  if (done) return;
  done = 1;
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "meshview-bench-print";
  std::filesystem::create_directories(dir);
  std::filesystem::current_path(dir);
  std::ofstream("graph.dat") << SIX_SURFACES;
  resetConsole();
  resetRecords();
  resetSettings();
  resetViewState();
  resetPrintState();
  buildTrigTables();
  loadGraphsOrExit();
  modelState.graphTable.currentGraph = 0;
  for (void *&buffer : viewLayerState.meshBuffers) buffer = allocBlock(MESH_BUFFER_BYTES);
  std::string error;
  startHeadless("", &error);
  prepareGraph();
  setPortDestination("LPT1=/dev/null");
}

// Mode `index` with the view on its raster, as the print command leaves it.
void useMode(int index) {
  const PrintMode &m = printModes[index];
  selectPrintMode(&m);
  printState.printJob.printerPort = 0;
  viewLayerState.view.maxX = m.rasterWidth;
  viewLayerState.view.maxY = m.rasterHeight;
  computeView();
}

// A fresh key script: every byte's key test counts toward its end.
void freshKeys() {
  std::string error;
  startHeadless("<idle:100000000>x", &error);
}

void BM_PrintPage(benchmark::State &state) {
  setUpGraph();
  useMode(static_cast<int>(state.range(0)));
  Graph *g = currentGraphRecord();
  long bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    freshKeys();
    state.ResumeTiming();
    initPrinter();
    for (int slot = 0; slot < g->surfaceCount; slot++) projectSurface(g, slot);
    printBands(1);
    closePrinterPort();
  }
  const PrintMode &m = *printState.printJob.mode;
  int bandBytes = 5 + m.rasterWidth * m.passes;
  if (m.printerType == Star9Pin) bandBytes += (m.passes - 1) * 5 + 3;
  bytes = 3 + PAGE_BANDS * bandBytes + 3;
  state.SetBytesProcessed(state.iterations() * bytes);
  state.SetLabel(std::string(m.printerType == Star9Pin ? "9-pin " : "24-pin ") + m.quality);
}
BENCHMARK(BM_PrintPage)->DenseRange(0, PRINT_MODE_COUNT - 1)->Unit(benchmark::kMillisecond);

// The 54 bands rasterised without sending them.
void BM_RasteriseBands(benchmark::State &state) {
  setUpGraph();
  useMode(4);
  Graph *g = currentGraphRecord();
  for (int slot = 0; slot < g->surfaceCount; slot++) projectSurface(g, slot);
  for (auto _ : state) {
    for (int b = 0; b < PAGE_BANDS; b++) {
      clearBand();
      for (int slot = 0; slot < g->surfaceCount; slot++) bandSurface(g, slot, b * 24 + 1, b * 24 + 24);
    }
    benchmark::DoNotOptimize(printState.bandBuffer[0][0]);
  }
}
BENCHMARK(BM_RasteriseBands)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

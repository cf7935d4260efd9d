// bench_frontend.cpp - start-up to the first full screen in headless mode,
// and what the terminal front end costs to show a changed screen: CPU time
// and the bytes sent for a full-screen change and for a one-cell change.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/console/console.h"
#include "platform/console/console_state.h"
#include "platform/script/headless.h"
#include "platform/memory/memory.h"
#include "platform/terminal/terminal.h"
#include "model/records.h"
#include "model/records_reset.h"
#include "app/app.h"
#include "model/trig_tables.h"
#include "view/display_mode.h"
#include "view/mesh.h"
#include "tui/tui.h"
#include "view/view_state.h"

namespace {

void BM_StartupToFirstScreen(benchmark::State &state) {
  // The banner line goes to /dev/null while start-up runs.
  std::fflush(stdout);
  int savedStdout = dup(STDOUT_FILENO);
  int devNull = open("/dev/null", O_WRONLY);
  dup2(devNull, STDOUT_FILENO);
  for (auto _ : state) {
    resetConsole();
    resetRecords();
    resetTuiState();
    std::string error;
    startHeadless("", &error);
    startUp();
    benchmark::DoNotOptimize(con.cells[0][0][0]);
    for (void *&buffer : viewLayerState.meshBuffers) freeBlock(buffer);
    freeBlock(appState.savedScreen);
    for (int t = 0; t < tuiState.menuTable.count; t++) {
      MenuTitle &title = tuiState.menuTable.titles[t];
      freeBlock(title.title);
      for (int e = 0; e < title.entryCount; e++) freeBlock(title.entries[e]), freeBlock(title.helps[e]);
    }
  }
  std::fflush(stdout);
  dup2(savedStdout, STDOUT_FILENO);
  close(savedStdout);
  close(devNull);
}
BENCHMARK(BM_StartupToFirstScreen)->Unit(benchmark::kMicrosecond);

// Bytes in the file so far (ncurses writes to its descriptor directly).
long bytesWritten(FILE *out) {
  std::fflush(out);
  struct stat st;
  return fstat(fileno(out), &st) == 0 ? static_cast<long>(st.st_size) : 0;
}

// The terminal front end writing to a file as an xterm-256color terminal.
FILE *terminalOutput() {
  static FILE *out = nullptr;
  if (!out) {
    out = std::tmpfile();
    FILE *in = std::fopen("/dev/null", "r");
    resetConsole();
    setenv("LINES", "30", 1);  // a terminal larger than the screen
    setenv("COLUMNS", "100", 1);
    terminalStartOn("xterm-256color", out, in);
  }
  return out;
}

void BM_PresentFullScreenChange(benchmark::State &state) {
  FILE *out = terminalOutput();
  long before = bytesWritten(out);
  int frame = 0;
  for (auto _ : state) {
    frame++;
    setWindow(1, 1, 80, 25);
    setAttribute(frame % 2 ? 0x17 : 0x4F);
    for (int i = 0; i < 80 * 25 - 1; i++) consolePutChar(frame % 2 ? 0xB1 : 'A' + i % 26);
    terminalPresentNow();
  }
  std::fflush(out);
  state.counters["bytes/present"] =
      static_cast<double>(bytesWritten(out) - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PresentFullScreenChange)->Unit(benchmark::kMicrosecond);

void BM_PresentOneCellChange(benchmark::State &state) {
  FILE *out = terminalOutput();
  terminalPresentNow();
  std::fflush(out);
  long before = bytesWritten(out);
  int frame = 0;
  for (auto _ : state) {
    frame++;
    setWindow(1, 1, 80, 25);
    moveCursor(40, 12);
    consolePutChar('0' + frame % 10);
    terminalPresentNow();
  }
  std::fflush(out);
  state.counters["bytes/present"] =
      static_cast<double>(bytesWritten(out) - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PresentOneCellChange)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

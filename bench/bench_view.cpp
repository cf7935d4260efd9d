// bench_view.cpp - how fast graphing mode works: evaluating a graph of six
// 41 x 41 surfaces through the row entry against hand-written C++ of the
// same formulas and bookkeeping, one frame (coefficients, projection and
// drawing) into the page, and continuous rotation frame after frame,
// headless and into a pseudo-terminal whose output is read and thrown away.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>

#include "io/graph_file.h"
#include "model/model_state.h"
#include "model/settings.h"
#include "platform/console/console.h"
#include "platform/console/interactive_front_end.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/graphics_draw.h"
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
#include "view/mesh.h"
#include "view/view_state.h"
#include "view/wire_frame.h"
#include "graphing/graphing_mode.h"

// The exponent 2, read at run time, so that the hand-written pow(x, 2) is the
// maths library's pow as the evaluator calls it (g++ would turn a constant
// 2.0 into x*x, which differs in the last bit now and then).
double benchTwo = 2.0;

namespace {

// Six surfaces of the expression workload, 40 intervals each way.
const char *const GRAPH_FILE =
    "Six\n6\n"
    "0\n0\n0\nwave\n2\nSIN(X)*COS(Y)\n-2\n2\n-2\n2\n40\n1\n1\n"
    "0\n0\n0\nsaddle\n2\nX^2-Y^2\n-2\n2\n-2\n2\n40\n1\n1\n"
    "0\n0\n0\nbell\n2\nEXP(-(X^2+Y^2))\n-2\n2\n-2\n2\n40\n1\n1\n"
    "0\n0\n0\nmonkey\n2\nX*Y*(X^2-Y^2)/(X^2+Y^2+1)\n-2\n2\n-2\n2\n40\n1\n1\n"
    "0\n0\n0\ntorus\n6\n(3+COS(Y))COS(X)\n(3+COS(Y))SIN(X)\nSIN(Y)\n0\n2PI\n0\n2PI\n40\n1\n1\n"
    "0\n0\n0\nellipsoid\n6\n2COS(X)SIN(Y)\n3SIN(X)SIN(Y)\n4COS(Y)\n0\n2PI\n0\nPI\n40\n1\n1\n";

// Reads the graph above and makes it current, with the mesh buffers, the
// settings and the VGA mode of start-up; the text screen is headless.
void setUpGraph() {
  static int done = 0;
  if (done) return;
  done = 1;
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "meshview-bench-view";
  std::filesystem::create_directories(dir);
  std::filesystem::current_path(dir);
  std::ofstream("graph.dat") << GRAPH_FILE;
  resetConsole();
  resetRecords();
  resetSettings();
  resetViewState();
  buildTrigTables();
  loadGraphsOrExit();
  modelState.graphTable.currentGraph = 0;
  modelState.graphTable.currentSurface = 0;
  for (void *&buffer : viewLayerState.meshBuffers) buffer = allocBlock(MESH_BUFFER_BYTES);
  resetGraphics();
  viewLayerState.graphDriver = VGA;
  chooseGraphicsMode();
  initgraph(&viewLayerState.graphDriver, &viewLayerState.graphMode, "");
  restorecrtmode();
}

Graph *graph() { return modelState.graphTable.graphs[0]; }

// --- Evaluation ------------------------------------------------------------

// What mesh evaluation does with a node's component values, written out.
inline void handNode(Surface *s, MeshBuffer *m, int i, int j, double f, double g, double h) {
  double X = f + s->centre[0], Y = g + s->centre[1], Z = h + s->centre[2];
  if (std::fabs(X) <= FLT_MAX && std::fabs(Y) <= FLT_MAX && std::fabs(Z) <= FLT_MAX) {
    float x = static_cast<float>(X), y = static_cast<float>(Y), z = static_cast<float>(Z);
    double r =
        std::fabs(std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y + static_cast<double>(z) * z));
    if (r <= FLT_MAX) {
      m->x[i][j] = x;
      m->y[i][j] = y;
      m->z[i][j] = z;
      float radius = static_cast<float>(r);
      if (s->maxRadius < radius) s->maxRadius = radius;
      if (z > s->zMax) s->zMax = z;
      if (z < s->zMin) s->zMin = z;
      return;
    }
  }
  m->x[i][j] = m->y[i][j] = m->z[i][j] = NAN;
}

// A surface's grid through hand-written formulas: node(u, v, two, &f, &g, &h).
template <class Node>
void handSurface(int slot, double u, double vLow, Node node) {
  Surface *s = graph()->surfaces[slot];
  MeshBuffer *m = meshBuffer(slot);
  const double two = benchTwo;
  s->maxRadius = 0.0f;
  s->zMin = 10000.0f;
  s->zMax = -10000.0f;
  for (int i = 0; i <= s->dataPoints; i++) {
    double v = vLow;
    for (int j = 0; j <= s->yDataPoints; j++) {
      double f, g, h;
      node(u, v, two, f, g, h);
      handNode(s, m, i, j, f, g, h);
      v = v + s->yStep;
    }
    u = u + s->xStep;
  }
}

void handGraph() {
  handSurface(0, -2, -2, [](double x, double y, double, double &f, double &g, double &h) {
    f = x, g = y, h = std::sin(x) * std::cos(y);
  });
  handSurface(1, -2, -2, [](double x, double y, double two, double &f, double &g, double &h) {
    f = x, g = y, h = std::pow(x, two) - std::pow(y, two);
  });
  handSurface(2, -2, -2, [](double x, double y, double two, double &f, double &g, double &h) {
    f = x, g = y, h = std::exp(-(std::pow(x, two) + std::pow(y, two)));
  });
  handSurface(3, -2, -2, [](double x, double y, double two, double &f, double &g, double &h) {
    f = x, g = y;
    h = x * y * (std::pow(x, two) - std::pow(y, two)) / flooredDivisor(std::pow(x, two) + std::pow(y, two) + 1);
  });
  handSurface(4, 0, 0, [](double x, double y, double, double &f, double &g, double &h) {
    f = (3 + std::cos(y)) * std::cos(x), g = (3 + std::cos(y)) * std::sin(x), h = std::sin(y);
  });
  handSurface(5, 0, 0, [](double x, double y, double, double &f, double &g, double &h) {
    f = 2 * std::cos(x) * std::sin(y), g = 3 * std::sin(x) * std::sin(y), h = 4 * std::cos(y);
  });
}

void rowEntryGraph() {
  for (int k = 0; k < graph()->surfaceCount; k++) evaluateSurface(graph()->surfaces[k], k);
}

// 1 when the hand-written code fills the six buffers exactly as evaluation does.
int sameMeshes() {
  static MeshBuffer saved[MESH_BUFFER_COUNT];
  rowEntryGraph();
  for (int k = 0; k < MESH_BUFFER_COUNT; k++) std::memcpy(&saved[k], meshBuffer(k), sizeof(MeshBuffer));
  handGraph();
  int same = 1;
  for (int k = 0; k < MESH_BUFFER_COUNT; k++)
    if (std::memcmp(saved[k].x, meshBuffer(k)->x, 3 * sizeof saved[k].x) != 0) {
      std::fprintf(stderr, "surface %d differs between the row entry and the hand-written code\n", k);
      same = 0;
    }
  return same;
}

void BM_EvaluateSixSurfaces_rowEntry(benchmark::State &state) {
  setUpGraph();
  for (auto _ : state) {
    rowEntryGraph();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 6 * 41 * 41);
}
BENCHMARK(BM_EvaluateSixSurfaces_rowEntry)->Unit(benchmark::kMicrosecond)->Repetitions(3);

void BM_EvaluateSixSurfaces_handWritten(benchmark::State &state) {
  setUpGraph();
  for (auto _ : state) {
    handGraph();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 6 * 41 * 41);
}
BENCHMARK(BM_EvaluateSixSurfaces_handWritten)->Unit(benchmark::kMicrosecond)->Repetitions(3);

// --- Frames ------------------------------------------------------------------

// Graphing mode entered headless on a script whose next key comes only
// after two billion tests, so that continuous motion runs on.
void enterHeadless(const char *script) {
  setUpGraph();
  std::string error;
  startHeadless(script, &error);
  for (int k = 0; k < graph()->surfaceCount; k++) graph()->surfaces[k]->meshValid = 0;
  enterGraphingMode();
}

// One frame as graphing mode draws it after a turn: the page cleared, the
// coefficients, all six meshes projected, axes and wire frames drawn.
void BM_FrameTurned(benchmark::State &state) {
  enterHeadless("");
  for (auto _ : state) {
    turnView(TURN_AZIMUTH, TURN_ADD);
    viewLayerState.view.reproject = 1;
    cleardevice();
    drawFrame();
    benchmark::DoNotOptimize(graphicsVisiblePage()[1000]);
  }
  leaveGraphingMode();
}
BENCHMARK(BM_FrameTurned)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->Repetitions(3);

// The same frame with hidden lines: the depth raster of the six surfaces'
// cells built afresh, and every segment drawn pixel by pixel through it.
void BM_FrameTurnedHidden(benchmark::State &state) {
  enterHeadless("");
  viewLayerState.view.hiddenLines = 1;
  for (auto _ : state) {
    turnView(TURN_AZIMUTH, TURN_ADD);
    viewLayerState.view.reproject = 1;
    cleardevice();
    drawFrame();
    benchmark::DoNotOptimize(graphicsVisiblePage()[1000]);
  }
  viewLayerState.view.hiddenLines = 0;
  leaveGraphingMode();
}
BENCHMARK(BM_FrameTurnedHidden)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->Repetitions(3);

// The two frames alternately in one loop, so that both see the same load on
// this shared machine: the wall time of each, and their ratio, which is the
// figure the goal is checked against.
double besideRatio = 0, besidePlain = 0, besideHidden = 0;
void BM_FrameHiddenBesidePlain(benchmark::State &state) {
  enterHeadless("");
  using Clock = std::chrono::steady_clock;
  Clock::duration plain{}, hidden{};
  for (auto _ : state) {
    for (int hiddenLines = 0; hiddenLines <= 1; ++hiddenLines) {
      viewLayerState.view.hiddenLines = static_cast<int16_t>(hiddenLines);
      Clock::time_point start = Clock::now();
      turnView(TURN_AZIMUTH, TURN_ADD);
      viewLayerState.view.reproject = 1;
      cleardevice();
      drawFrame();
      benchmark::DoNotOptimize(graphicsVisiblePage()[1000]);
      (hiddenLines ? hidden : plain) += Clock::now() - start;
    }
  }
  viewLayerState.view.hiddenLines = 0;
  leaveGraphingMode();
  auto us = [&](Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count() / static_cast<double>(state.iterations());
  };
  besidePlain = us(plain);
  besideHidden = us(hidden);
  besideRatio = besideHidden / besidePlain;
  state.counters["plain_us"] = besidePlain;
  state.counters["hidden_us"] = besideHidden;
  state.counters["hidden/plain"] = besideRatio;
}
BENCHMARK(BM_FrameHiddenBesidePlain)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(2.0);

// A frame without projection (after a toggle that keeps the view).
void BM_FrameRedrawn(benchmark::State &state) {
  enterHeadless("");
  viewLayerState.view.reproject = 1;
  drawFrame();
  viewLayerState.view.reproject = 0;
  for (auto _ : state) {
    cleardevice();
    drawFrame();
    benchmark::DoNotOptimize(graphicsVisiblePage()[1000]);
  }
  leaveGraphingMode();
}
BENCHMARK(BM_FrameRedrawn)->Unit(benchmark::kMicrosecond);

// Continuous rotation as the frame loop runs it: each pass draws a frame,
// flips the pages, tests for a key and turns by the angle step.
void runContinuous(benchmark::State &state) {
  graphingPass();  // 'c'
  cleardevice();
  graphingPass();  // Right
  for (auto _ : state) {
    cleardevice();
    graphingPass();
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_ContinuousRotationHeadless(benchmark::State &state) {
  enterHeadless("c<Right><idle:2000000000>x");
  runContinuous(state);
  leaveGraphingMode();
}
BENCHMARK(BM_ContinuousRotationHeadless)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A pseudo-terminal of 160 x 50 cells whose output a thread reads and
// throws away; the terminal front end shows graphing mode in braille on it.
struct DiscardingTerminal {
  int master = -1;
  std::thread reader;
  long bytes = 0;
  int open() {
    master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return 0;
    int slave = ::open(ptsname(master), O_RDWR | O_NOCTTY);
    if (slave < 0) return 0;
    termios mode;
    tcgetattr(slave, &mode);
    cfmakeraw(&mode);
    tcsetattr(slave, TCSANOW, &mode);
    winsize size{50, 160, 0, 0};
    ioctl(slave, TIOCSWINSZ, &size);
    reader = std::thread([this] {
      char buffer[65536];
      ssize_t n;
      while ((n = read(master, buffer, sizeof buffer)) > 0) bytes += n;
    });
    reader.detach();  // reads until the process ends
    setenv("LC_ALL", "C.UTF-8", 1);
    setenv("LINES", "50", 1);
    setenv("COLUMNS", "160", 1);
    gfx.options.output = OUTPUT_BRAILLE;
    terminalStartOn("xterm-256color", fdopen(slave, "w"), fdopen(dup(slave), "r"));
    useFrontEnd(&interactiveFrontEnd());
    return 1;
  }
  void type(const char *keys) const {
    if (write(master, keys, std::strlen(keys)) < 0) std::perror("typing into the pseudo-terminal");
  }
};

void terminalRotation(benchmark::State &state, int framesPerSecond) {
  static DiscardingTerminal terminal;
  if (terminal.master < 0 && !terminal.open()) {
    state.SkipWithError("no pseudo-terminal");
    return;
  }
  setUpGraph();
  gfx.options.framesPerSecond = framesPerSecond;
  enterGraphingMode();
  terminal.type("c\x1b[C");
  long before = terminal.bytes;
  runContinuous(state);
  state.counters["KB/frame"] =
      static_cast<double>(terminal.bytes - before) / 1024.0 / static_cast<double>(state.iterations());
  leaveGraphingMode();
}

void BM_ContinuousRotationTerminal_unpaced(benchmark::State &state) { terminalRotation(state, 0); }
BENCHMARK(BM_ContinuousRotationTerminal_unpaced)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(2.0);

void BM_ContinuousRotationTerminal_30fps(benchmark::State &state) { terminalRotation(state, 30); }
BENCHMARK(BM_ContinuousRotationTerminal_30fps)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(60);

// Keeps the fastest processor time (of all the threads) of each benchmark
// for the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> fastest;
  void ReportRuns(const std::vector<Run> &runs) override {
    for (const Run &run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      std::string name = run.benchmark_name();
      name = name.substr(0, name.find('/'));
      double us = run.GetAdjustedCPUTime();
      if (!fastest.count(name) || us < fastest[name]) fastest[name] = us;
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char **argv) {
  setUpGraph();
  if (!sameMeshes()) return 1;
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  terminalStop();
  double row = reporter.fastest["BM_EvaluateSixSurfaces_rowEntry"];
  double hand = reporter.fastest["BM_EvaluateSixSurfaces_handWritten"];
  if (row > 0 && hand > 0)
    std::printf("\nsix surfaces, row entry / hand-written: %.2f (goal at most 1.3)\n", row / hand);
  // The frame's wall time is what is seen; the hidden frame is drawn on two
  // cores, so its processor time, summed over both, is more.
  double plainWork = reporter.fastest["BM_FrameTurned"], hiddenWork = reporter.fastest["BM_FrameTurnedHidden"];
  if (besideRatio > 0)
    std::printf(
        "frame after a turn, alternated: plain %.0f us, hidden lines %.0f us, hidden / plain: %.2f (goal at "
        "most 2.0)\n",
        besidePlain, besideHidden, besideRatio);
  if (plainWork > 0 && hiddenWork > 0)
    std::printf("processor time of both cores, fastest runs: plain %.0f us, hidden lines %.0f us, %.2f\n", plainWork,
                hiddenWork, hiddenWork / plainWork);
  benchmark::Shutdown();
  return 0;
}

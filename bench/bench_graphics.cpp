// bench_graphics.cpp - how fast the graphics kit draws and shows a picture:
// short segments and whole frames of six 41x41 meshes into the page, the
// braille conversion and its present through ncurses, sixel and kitty.
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "platform/graphics/graphics.h"
#include "platform/graphics/graphics_braille.h"
#include "platform/graphics/graphics_draw.h"
#include "platform/graphics/graphics_kitty.h"
#include "platform/graphics/graphics_png.h"
#include "platform/graphics/graphics_sixel.h"
#include "platform/graphics/graphics_state.h"
#include "platform/terminal/graphics_present.h"
// After the kit's header: curses.h defines getmaxx and getmaxy as macros.
#include <curses.h>

namespace {

constexpr int GRID = 41, MESHES = 6;

// Screen points of six wavy 41x41 meshes side by side, seen from an angle.
struct Frame {
  std::vector<int> x, y;  // MESHES * GRID * GRID points
};

Frame projectMeshes(double azimuthDegrees) {
  Frame f;
  double a = azimuthDegrees * M_PI / 180.0, e = 30.0 * M_PI / 180.0;
  for (int m = 0; m < MESHES; m++)
    for (int i = 0; i < GRID; i++)
      for (int j = 0; j < GRID; j++) {
        double u = (i - 20) / 20.0, v = (j - 20) / 20.0, z = 0.3 * std::sin(3 * u + m) * std::cos(3 * v);
        double h = u * std::cos(a) - v * std::sin(a), d = u * std::sin(a) + v * std::cos(a);
        f.x.push_back(static_cast<int>(110 + (m % 3) * 210 + 90 * h));
        f.y.push_back(static_cast<int>(95 + (m / 3) * 170 - 70 * (z * std::cos(e) - d * std::sin(e))));
      }
  return f;
}

// Draws the meshes the way the wire frame does: every row, then every
// column, as polylines (6 x 2 x 41 x 40 = 19,680 segments).
void drawFrame(const Frame &f) {
  cleardevice();
  for (int m = 0; m < MESHES; m++) {
    const int *xs = &f.x[m * GRID * GRID], *ys = &f.y[m * GRID * GRID];
    for (int i = 0; i < GRID; i++) {
      moveto(xs[i * GRID], ys[i * GRID]);
      for (int j = 1; j < GRID; j++) lineto(xs[i * GRID + j], ys[i * GRID + j]);
    }
    for (int j = 0; j < GRID; j++) {
      moveto(xs[j], ys[j]);
      for (int i = 1; i < GRID; i++) lineto(xs[i * GRID + j], ys[i * GRID + j]);
    }
  }
}

void startVga() {
  resetGraphics();
  int16_t driver = VGA, mode = 1;
  initgraph(&driver, &mode, "");
}

void BM_ShortSegments20000(benchmark::State &state) {
  startVga();
  std::mt19937 random(1);
  std::uniform_int_distribution<int> xs(0, 639), ys(0, 349), step(-8, 8);
  std::vector<int> ends;
  for (int k = 0; k < 20000; k++) {
    int x = xs(random), y = ys(random);
    ends.insert(ends.end(), {x, y, x + step(random), y + step(random)});
  }
  for (auto _ : state) {
    for (size_t k = 0; k < ends.size(); k += 4) line(ends[k], ends[k + 1], ends[k + 2], ends[k + 3]);
    benchmark::DoNotOptimize(graphicsVisiblePage()[1000]);
  }
  state.SetItemsProcessed(state.iterations() * 20000);
}
BENCHMARK(BM_ShortSegments20000)->Unit(benchmark::kMicrosecond);

void BM_FrameOfSixMeshes(benchmark::State &state) {
  startVga();
  Frame f = projectMeshes(45);
  for (auto _ : state) {
    drawFrame(f);
    benchmark::DoNotOptimize(graphicsVisiblePage()[1000]);
  }
}
BENCHMARK(BM_FrameOfSixMeshes)->Unit(benchmark::kMicrosecond);

// Lines whose ends lie at the far corners of the int16 range.
void BM_FarOffScreenLines(benchmark::State &state) {
  startVga();
  for (auto _ : state) {
    line(-32768, -32768, 32767, 32767);
    line(-32768, 32767, 32767, -32700);
    line(-32768, 100, 32767, 101);
    line(-30000, -32768, -20000, 32767);
  }
  state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_FarOffScreenLines);

void BM_BrailleConvert640x350To133x50(benchmark::State &state) {
  startVga();
  drawFrame(projectMeshes(45));
  std::vector<BrailleCell> cells(133 * 50);
  for (auto _ : state) {
    brailleCells(graphicsVisiblePage(), 640, 350, 133, 50, cells.data());
    benchmark::DoNotOptimize(cells[0]);
  }
}
BENCHMARK(BM_BrailleConvert640x350To133x50)->Unit(benchmark::kMicrosecond);

// The whole braille present into a 133x50 ncurses screen written to a file:
// conversion, the cells into stdscr, and doupdate, alternating two frames
// a 3-degree turn apart (the bytes are what such a small turn sends).
void BM_BraillePresentSmallTurn(benchmark::State &state) {
  std::setlocale(LC_ALL, "C.UTF-8");
  FILE *out = std::tmpfile(), *in = std::fopen("/dev/null", "r");
  SCREEN *screen = newterm("xterm-256color", out, in);
  if (!screen) {
    state.SkipWithError("no xterm-256color terminfo");
    return;
  }
  resize_term(50, 133);
  start_color();
  int pairs[16];
  for (int c = 0; c < 16; c++) {
    init_pair(static_cast<short>(c + 1), static_cast<short>(c), COLOR_BLACK);
    pairs[c] = c + 1;
  }
  startVga();
  std::vector<uint8_t> pages[2];
  for (int k = 0; k < 2; k++) {
    drawFrame(projectMeshes(45 + 3 * k));
    pages[k].assign(graphicsVisiblePage(), graphicsVisiblePage() + 640 * 350);
  }
  PictureArea area = fitPicture(133, 50, 0, 0);
  std::vector<BrailleCell> cells(static_cast<size_t>(area.cols) * area.rows);
  drawBrailleScreen(cells.data(), area, 133, 50, pairs, 1);
  doupdate();
  struct stat before, after;
  fstat(fileno(out), &before);
  int frame = 0;
  for (auto _ : state) {
    brailleCells(pages[frame ^= 1].data(), 640, 350, area.cols, area.rows, cells.data());
    drawBrailleScreen(cells.data(), area, 133, 50, pairs, 0);
    wnoutrefresh(stdscr);
    doupdate();
  }
  fstat(fileno(out), &after);
  state.counters["bytes_per_frame"] =
      benchmark::Counter(static_cast<double>(after.st_size - before.st_size) / state.iterations());
  endwin();
  delscreen(screen);
  std::fclose(out);
  std::fclose(in);
}
BENCHMARK(BM_BraillePresentSmallTurn)->Unit(benchmark::kMicrosecond);

// The sixel present's work for a 640x480-pixel picture area: scaling the page,
// mapping to the 16 colours and encoding.
void BM_SixelPresent640x480(benchmark::State &state) {
  startVga();
  drawFrame(projectMeshes(45));
  std::vector<uint8_t> scaled(640 * 480);
  std::string sixel;
  for (auto _ : state) {
    scalePage(graphicsVisiblePage(), 640, 350, scaled.data(), 640, 480);
    for (uint8_t &p : scaled) p = static_cast<uint8_t>(standardColourOf(p));
    encodeSixel(scaled.data(), 640, 480, sixel);
  }
  state.counters["bytes_per_frame"] = benchmark::Counter(static_cast<double>(sixel.size()));
}
BENCHMARK(BM_SixelPresent640x480)->Unit(benchmark::kMillisecond);

void BM_KittyPresent(benchmark::State &state) {
  startVga();
  drawFrame(projectMeshes(45));
  std::string png, commands;
  for (auto _ : state) {
    encodeVisiblePagePng(png);
    commands = kittyImageCommands(png, 133, 50);
  }
  state.counters["bytes_per_frame"] = benchmark::Counter(static_cast<double>(commands.size()));
}
BENCHMARK(BM_KittyPresent)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

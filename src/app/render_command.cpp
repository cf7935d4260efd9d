// render_command.cpp - the render command: reads its options, loads the
// graphs and settings, sets up the view as graphing mode would on the
// emulated adapter, and writes the picture in the format the output's
// extension names (PNG, SVG, PDF, an animated GIF turn, or the printer
// stream), always through a temporary renamed over the output.
#include "app/render_command.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/app.h"
#include "export/export.h"
#include "export/graph_scene.h"
#include "io/graph_file.h"
#include "io/settings_file.h"
#include "model/records.h"
#include "model/settings.h"
#include "platform/files/safe_file.h"
#include "platform/graphics/graphics.h"
#include "platform/memory.h"
#include "platform/ports/printer_port.h"
#include "platform/script/headless.h"
#include "print/print.h"
#include "view/display_mode.h"
#include "view/mesh.h"
#include "view/view_state.h"
#include "view/wire_frame.h"

namespace {

struct RenderOptions {
  std::string graph, out, graphs = GRAPH_FILE_NAME;
  int width = 1280, height = 960;
  int azimuth = -1, elevation = -1;  // -1: the graph's own view
  int axes = 1, labels = 0, colour = -1;
  SceneBackground background = SceneBackground::Black;
  int native = 0, turnStep = -1, printer = -1, hidden = 0;
  std::string quality = "draft";
};

struct UsageError {
  std::string message;
};

[[noreturn]] void fail(const std::string &message) { throw UsageError{message}; }

int onOff(const char *option, const char *value) {
  if (!std::strcmp(value, "on")) return 1;
  if (!std::strcmp(value, "off")) return 0;
  fail(std::string(option) + " needs on or off, not " + value);
}

long wholeNumber(const char *option, const char *value, long low, long high) {
  char *end = nullptr;
  long n = std::strtol(value, &end, 10);
  if (end == value || *end || n < low || n > high)
    fail(std::string(option) + " needs a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
         ", not " + value);
  return n;
}

RenderOptions parseOptions(int argc, char **argv) {
  RenderOptions o;
  for (int i = 1; i < argc; i++) {
    const char *arg = argv[i];
    auto value = [&]() -> const char * {
      if (i + 1 >= argc) fail(std::string(arg) + " needs a value");
      return argv[++i];
    };
    if (!std::strcmp(arg, "--render"))
      o.graph = value();
    else if (!std::strcmp(arg, "--out"))
      o.out = value();
    else if (!std::strcmp(arg, "--graphs"))
      o.graphs = value();
    else if (!std::strcmp(arg, "--size")) {
      const char *v = value();
      int w = 0, h = 0, used = 0;
      if (std::sscanf(v, "%dx%d%n", &w, &h, &used) != 2 || v[used] || w < 1 || h < 1 || w > 16384 || h > 16384)
        fail(std::string("--size needs WIDTHxHEIGHT (1 to 16384 each), not ") + v);
      o.width = w, o.height = h;
    } else if (!std::strcmp(arg, "--azimuth"))
      o.azimuth = static_cast<int>((wholeNumber(arg, value(), -3600, 3600) % 360 + 360) % 360);
    else if (!std::strcmp(arg, "--elevation"))
      o.elevation = static_cast<int>((wholeNumber(arg, value(), -3600, 3600) % 360 + 360) % 360);
    else if (!std::strcmp(arg, "--axes"))
      o.axes = onOff(arg, value());
    else if (!std::strcmp(arg, "--labels"))
      o.labels = onOff(arg, value());
    else if (!std::strcmp(arg, "--colour"))
      o.colour = onOff(arg, value());
    else if (!std::strcmp(arg, "--background")) {
      const char *v = value();
      if (!std::strcmp(v, "black"))
        o.background = SceneBackground::Black;
      else if (!std::strcmp(v, "white"))
        o.background = SceneBackground::White;
      else
        fail(std::string("--background needs black or white, not ") + v);
    } else if (!std::strcmp(arg, "--native"))
      o.native = 1;
    else if (!std::strcmp(arg, "--hidden"))
      o.hidden = 1;
    else if (!std::strcmp(arg, "--turn-step"))
      o.turnStep = static_cast<int>(wholeNumber(arg, value(), 1, 180));
    else if (!std::strcmp(arg, "--printer")) {
      const char *v = value();
      if (!std::strcmp(v, "9pin"))
        o.printer = Star9Pin;
      else if (!std::strcmp(v, "24pin"))
        o.printer = Star24Pin;
      else
        fail(std::string("--printer needs 9pin or 24pin, not ") + v);
    } else if (!std::strcmp(arg, "--quality")) {
      o.quality = value();
      if (o.quality != "draft" && o.quality != "medium" && o.quality != "high")
        fail("--quality needs draft, medium or high, not " + o.quality);
    } else if (!std::strcmp(arg, "--adapter")) {
      if (!setAdapterByName(value())) fail(std::string("unknown adapter ") + argv[i]);
    } else
      fail(std::string("unknown option ") + arg);
  }
  if (o.graph.empty()) fail("--render needs a graph (its position or its name)");
  if (o.out.empty()) fail("--render needs --out FILE");
  return o;
}

// The graph named by position (1-based) or exact name, or -1.
int findGraph(const std::string &which) {
  char *end = nullptr;
  long n = std::strtol(which.c_str(), &end, 10);
  if (!which.empty() && *end == '\0' && n >= 1 && n <= graphTable.graphCount) return static_cast<int>(n - 1);
  for (int k = 0; k < graphTable.graphCount; k++)
    if (which == graphTable.graphNames[k]) return k;
  return -1;
}

// The view graphing mode opens with, on the graphics mode of the run.
void setUpView(const RenderOptions &o) {
  ViewState &v = viewState;
  v.maxX = static_cast<int16_t>(getmaxx());
  v.maxY = static_cast<int16_t>(getmaxy());
  prepareGraph();
  for (float &factor : v.axisFactor) factor = 1.0f;
  v.showGraph = 1;
  v.showAxes = static_cast<int16_t>(o.axes);
  v.showLabels = static_cast<int16_t>(o.labels);
  v.hiddenLines = static_cast<int16_t>(o.hidden);
  int colour = o.colour >= 0 ? o.colour : settings.graphInColor;
  v.useColour = colour && getmaxcolor() >= 15 ? 1 : 0;
  computeView();
  v.reproject = 1;
}

// The emulated adapter's graphics page, drawn as graphing mode's first frame.
int renderNative(const std::string &path, std::string *error) {
  setgraphmode(graphMode);
  cleardevice();
  drawFrame();
  std::string png;
  if (!encodeVisiblePagePng(png)) {
    *error = path + ": the picture could not be encoded";
    return 0;
  }
  return replaceUserFile(path.c_str(), png, error);
}

constexpr int TURN_FRAME_DELAY = 4;  // hundredths of a second a frame of a turn

int renderTurn(const RenderOptions &o, std::string *error) {
  Graph *g = currentGraphRecord();
  int step = o.turnStep > 0 ? o.turnStep : settings.angleStep;
  int frames = (360 + step - 1) / step, start = g->azimuth;
  std::vector<Scene> scenes;
  std::vector<std::vector<uint8_t>> pages;
  if (o.native) setgraphmode(graphMode);
  for (int f = 0; f < frames; f++) {
    g->azimuth = static_cast<int16_t>((start + f * step) % 360);
    computeView();
    viewState.reproject = 1;
    if (!o.native) {
      scenes.push_back(currentGraphScene(o.background));
      continue;
    }
    cleardevice();
    drawFrame();
    const GraphicsModeInfo &mode = graphicsMode();
    const uint8_t *page = graphicsVisiblePage();
    pages.emplace_back(page, page + static_cast<size_t>(mode.width) * mode.height);
  }
  g->azimuth = static_cast<int16_t>(start);
  if (!o.native) return renderGif(scenes, ExportOptions{o.width, o.height}, TURN_FRAME_DELAY, o.out.c_str(), error);
  const GraphicsModeInfo &mode = graphicsMode();
  NativePalette palette;
  palette.count = mode.colours;
  for (int c = 0; c < mode.colours && c < 256; c++) graphicsPaletteColour(c, palette.rgb[c]);
  return renderNativeGif(pages, mode.width, mode.height, palette, TURN_FRAME_DELAY, o.out.c_str(), error);
}

// The bytes the print command sends for this view, into the output.
int renderPrinterStream(const RenderOptions &o, std::string *error) {
  int type = o.printer >= 0 ? o.printer : settings.printerType;
  const char *entries[PRINT_MODE_COUNT];
  int count = qualityEntries(type, entries), entry = -1;
  for (int k = 0; k < count; k++)
    if (!strncasecmp(entries[k], o.quality.c_str(), o.quality.size())) entry = k;
  if (entry < 0) {
    *error = "the printer has no " + o.quality + " quality";
    return -1;
  }
  SafeFile f;
  if (!openSafeFile(o.out.c_str(), &f, error)) return 0;
  setPortDescriptor(0, f.fd);  // the job's bytes go straight into the new file
  const PrintMode *mode = findPrintMode(type, entry);
  selectPrintMode(mode);
  printJob.printerPort = 0;
  viewState.maxX = mode->rasterWidth;
  viewState.maxY = mode->rasterHeight;
  computeView();
  int sent = initPrinter() == 0;
  Graph *g = currentGraphRecord();
  if (sent) {
    for (int slot = 0; slot < g->surfaceCount; slot++) projectSurface(g, slot);
    printBands(viewState.showAxes);
  }
  int status = closePrinterPort();
  setPortDescriptor(0, -1);
  if (!sent || (status & (LPT_STATUS_IO_ERROR | PORT_STATUS_ABORTED))) {
    int err = portWriteError();
    *error = o.out + ": " + (err ? std::strerror(err) : "the printer stream could not be written");
    abandonSafeFile(&f);
    return 0;
  }
  return commitSafeFile(&f, error);
}

}  // namespace

int isRenderCommand(int argc, char **argv) {
  for (int i = 1; i < argc; i++)
    if (!std::strcmp(argv[i], "--render")) return 1;
  return 0;
}

int renderCommand(int argc, char **argv) {
  RenderOptions o;
  ExportFormat format;
  try {
    o = parseOptions(argc, argv);
    format = exportFormatOf(o.out.c_str());
    if (format == ExportFormat::Unknown) fail("--out needs a .png, .svg, .pdf, .gif or .prn file, not " + o.out);
    if (o.native && format != ExportFormat::Png && format != ExportFormat::Gif)
      fail("--native makes PNG and GIF pictures only");
  } catch (const UsageError &e) {
    std::fprintf(stderr, "meshview: %s\n", e.message.c_str());
    return 2;
  }

  std::string error;
  startHeadless("", &error);  // no terminal: key tests answer no
  loadSettingsOrExit();       // refusals as at start-up: the message and status 1
  loadGraphsOrExit(o.graphs.c_str());
  int k = findGraph(o.graph);
  if (k < 0) {
    std::fprintf(stderr, "meshview: no graph %s in %s\n", o.graph.c_str(), o.graphs.c_str());
    return 2;
  }
  detectgraph(&graphDriver, &graphMode);
  chooseGraphicsMode();
  initgraph(&graphDriver, &graphMode, "");
  for (void *&buffer : meshBuffers) buffer = allocBlock(MESH_BUFFER_BYTES);
  graphTable.currentGraph = static_cast<int16_t>(k);
  graphTable.currentSurface = static_cast<int16_t>(graphTable.graphs[k]->surfaceCount > 0 ? 0 : -1);
  Graph *g = graphTable.graphs[k];
  if (o.azimuth >= 0) g->azimuth = static_cast<int16_t>(o.azimuth);
  if (o.elevation >= 0) g->elevation = static_cast<int16_t>(o.elevation);
  setUpView(o);

  int done;
  if (format == ExportFormat::PrinterStream)
    done = renderPrinterStream(o, &error);
  else if (format == ExportFormat::Gif)
    done = renderTurn(o, &error);
  else if (o.native)
    done = renderNative(o.out, &error);
  else
    done = renderScene(currentGraphScene(o.background), ExportOptions{o.width, o.height}, o.out.c_str(), &error);
  if (done < 0) {
    std::fprintf(stderr, "meshview: %s\n", error.c_str());
    return 2;
  }
  if (!done) {
    std::fprintf(stderr, "meshview: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

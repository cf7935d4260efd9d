// render_command.cpp - the render command: checks its options, loads the
// graphs, their kept views and settings (or makes the one graph of a plot),
// sets up the view as graphing mode opens it on the
// emulated adapter, and writes the picture in the format the output's
// extension names (PNG, SVG, PDF, an animated GIF turn, or the printer
// stream), always through a temporary renamed over the output.
#include "app/render_command.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "app/app.h"
#include "export/export.h"
#include "export/graph_scene.h"
#include "io/graph_file.h"
#include "io/graph_file_path.h"
#include "io/view_file.h"
#include "io/settings_file.h"
#include "model/model_state.h"
#include "model/records.h"
#include "model/settings.h"
#include "platform/command_line/whole_number.h"
#include "platform/console/control_bytes.h"
#include "platform/files/safe_file.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/graphics_draw.h"
#include "platform/graphics/graphics_png.h"
#include "platform/memory/heap_reuse.h"
#include "platform/memory/memory.h"
#include "platform/ports/printer_port.h"
#include "platform/script/headless.h"
#include "print/print.h"
#include "view/display_mode.h"
#include "view/fit_box.h"
#include "view/mesh.h"
#include "view/starting_view.h"
#include "view/view_state.h"
#include "view/wire_frame.h"

namespace {

// The graph named by position (1-based) or exact name, or -1.
int findGraph(const std::string &which) {
  long long n;
  if (readWholeNumber(which.c_str(), 1, modelState.graphTable.graphCount, &n)) return static_cast<int>(n - 1);
  for (int k = 0; k < modelState.graphTable.graphCount; k++)
    if (which == modelState.graphTable.graphNames[k]) return k;
  return -1;
}

// Reads the graph file the render draws from, which must exist, and the
// kept views beside it (a view file that cannot be read is passed over with
// a note). Returns 1, or 0 with the lines to show in *error.
int loadGraphFile(const std::string &path, std::string *error) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0 && errno == ENOENT) {
    *error = path + ": " + std::strerror(errno) + "\n";
    return 0;
  }
  if (!loadGraphs(error, path.c_str())) return 0;
  chooseGraphFile(path);
  std::string note;
  if (!loadGraphViews(&note)) std::fprintf(stderr, "meshview: %s\n", escapeControlBytes(note).c_str());
  return 1;
}

// The view graphing mode opens with, on the graphics mode of the run, with
// the options' toggles.
void setUpView(const RenderOptions &o) {
  // This run only: setup.dat stays. A legend is a ramp of height colours.
  if (o.colour >= 0 || o.extras.legend)
    modelState.settings.graphInColor = static_cast<int16_t>(o.colour >= 0 ? o.colour : 1);
  setUpStartingView();
  ViewState &v = viewLayerState.view;
  v.showAxes = static_cast<int16_t>(o.axes);
  v.showLabels = static_cast<int16_t>(o.labels);
  if (o.hidden) v.hiddenLines = 1;
  if (o.extras.fitted) fitViewToCube();
  v.reproject = 1;
}

// The emulated adapter's graphics page, drawn as graphing mode's first frame.
int renderNative(const std::string &path, std::string *error) {
  setgraphmode(viewLayerState.graphMode);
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
  int step = o.turnStep > 0 ? o.turnStep : modelState.settings.angleStep;
  int frames = (360 + step - 1) / step, start = g->azimuth;
  std::vector<Scene> scenes;
  std::vector<std::vector<uint8_t>> pages;
  if (o.native) setgraphmode(viewLayerState.graphMode);
  for (int f = 0; f < frames; f++) {
    g->azimuth = static_cast<int16_t>((start + f * step) % 360);
    computeView();
    viewLayerState.view.reproject = 1;
    if (!o.native) {
      scenes.push_back(currentGraphScene(o.background, o.extras));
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
  int type = o.printer >= 0 ? o.printer : modelState.settings.printerType;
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
  printState.printJob.printerPort = 0;
  viewOnSurface(mode->rasterWidth, mode->rasterHeight);
  int sent = initPrinter() == 0;
  Graph *g = currentGraphRecord();
  if (sent) {
    for (int slot = 0; slot < g->surfaceCount; slot++) projectSurface(g, slot);
    printBands(viewLayerState.view.showAxes);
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

int checkRenderOptions(const RenderOptions &o, std::string *error) {
  ExportFormat format = exportFormatOf(o.out.c_str());
  const PictureExtras &x = o.extras;
  bool extras = x.ticks || x.legend || x.fitted || !x.title.empty();
  if (o.graph.empty() && !o.plot)
    *error = "--render needs a graph (its position or its name)";
  else if (o.out.empty())
    *error = "--render needs --out FILE";
  else if (format == ExportFormat::Unknown)
    *error = "--out needs a .png, .svg, .pdf, .gif or .prn file, not " + o.out;
  else if (o.native && format != ExportFormat::Png && format != ExportFormat::Gif)
    *error = "--native makes PNG and GIF pictures only";
  else if (extras && (o.native || format == ExportFormat::PrinterStream))
    *error = "--ticks, --title, --legend and --fit do not go with --native or a .prn file";
  else if (o.extras.legend && o.colour == 0)
    *error = "--legend shows the height colours: not with --colour off";
  else
    return 1;
  return 0;
}

int renderCommand(const RenderOptions &o) {
  ExportFormat format = exportFormatOf(o.out.c_str());
  std::string error;
  keepFreedHeap();            // one picture or turn, then the end: nothing to give back early
  startHeadless("", &error);  // no terminal: key tests answer no
  if (o.plot ? addFormulaGraph(*o.plot, &error) < 0 : !loadSettings(&error) || !loadGraphFile(o.graphs, &error)) {
    std::fprintf(stderr, "meshview: %s", escapeControlBytes(error).c_str());  // the lines may hold the file's bytes
    return 1;
  }
  int k = o.plot ? 0 : findGraph(o.graph);
  if (k < 0) {
    std::fprintf(stderr, "meshview: no graph %s in %s\n", o.graph.c_str(), o.graphs.c_str());
    return 2;
  }
  openGraphicsMode();
  if (!allocateMeshBuffers()) {
    std::fprintf(stderr, "meshview: %s", OUT_OF_MEMORY_ERROR);
    return 1;
  }
  modelState.graphTable.currentGraph = static_cast<int16_t>(k);
  modelState.graphTable.currentSurface =
      static_cast<int16_t>(modelState.graphTable.graphs[k]->surfaceCount > 0 ? 0 : -1);
  Graph *g = modelState.graphTable.graphs[k];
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
    done =
        renderScene(currentGraphScene(o.background, o.extras), ExportOptions{o.width, o.height}, o.out.c_str(), &error);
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

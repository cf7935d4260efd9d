// view_fixture.h - what the mesh, wire-frame and graphing-mode tests share:
// graphs read from a graph.dat in a temporary directory and made current,
// the six mesh buffers, the VGA graphics mode of start-up, a recorder of the
// wire frame's drawing calls, and pictures read back from PNG files.
#pragma once
#include <png.h>

#include <string>
#include <vector>

#include "io/graph_fixture.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/graphics_draw.h"
#include "platform/graphics/graphics_font.h"
#include "view/mesh.h"
#include "view/view_state.h"
#include "view/wire_frame.h"
#include "model/model_state.h"

// The wire frame's drawing calls as text: "M x,y", "L x,y", "C colour",
// "line x1,y1 x2,y2", "circle x,y r", "text x,y s", "bar x1,y1 x2,y2"; each
// call also goes to the kit. onHiddenPage counts the calls made while the
// active page was not the visible one, onVisiblePage the others.
struct DrawingLog {
  std::vector<std::string> calls;
  int onHiddenPage = 0, onVisiblePage = 0;
};
inline DrawingLog drawingLog;

template <class... Args>
void logCall(const char *format, Args... args) {
  char text[80];
  std::snprintf(text, sizeof text, format, args...);
  drawingLog.calls.push_back(text);
  (graphicsActivePageNumber() == graphicsVisiblePageNumber() ? drawingLog.onVisiblePage : drawingLog.onHiddenPage)++;
}

// Starts recording into an empty drawingLog.
inline void recordDrawing() {
  drawingLog = DrawingLog{};
  viewLayerState.wireFrameKit = WireFrameKit{
      [](int x, int y) {
        logCall("M %d,%d", x, y);
        moveto(x, y);
      },
      [](int x, int y) {
        logCall("L %d,%d", x, y);
        lineto(x, y);
      },
      [](int c) {
        logCall("C %d", c);
        setcolor(c);
      },
      [](int x1, int y1, int x2, int y2) {
        logCall("line %d,%d %d,%d", x1, y1, x2, y2);
        line(x1, y1, x2, y2);
      },
      [](int x, int y, int r) {
        logCall("circle %d,%d %d", x, y, r);
        circle(x, y, r);
      },
      [](int x, int y, const char *s) {
        logCall("text %d,%d %s", x, y, s);
        outtextxy(x, y, s);
      },
      [](int x1, int y1, int x2, int y2) {
        logCall("bar %d,%d %d,%d", x1, y1, x2, y2);
        bar(x1, y1, x2, y2);
      },
      [](int x, int y) {
        logCall("P %d,%d", x, y);
        putpixel(x, y, getcolor());
      },
  };
}

// How many recorded calls begin with the prefix.
inline int countCalls(const std::string &prefix) {
  int n = 0;
  for (const std::string &call : drawingLog.calls) n += call.compare(0, prefix.size(), prefix) == 0;
  return n;
}

// A picture read back from a PNG file as standard colour numbers.
struct Picture {
  int width = 0, height = 0;
  std::vector<int> colours;  // row by row; -1 for a colour not in the palette
  int at(int x, int y) const { return colours[static_cast<size_t>(y) * width + x]; }
};

// Reads a PNG written by a <picture:...> action of the VGA mode.
inline Picture readPicture(const std::string &path) {
  Picture p;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return p;
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return p;
  p.width = static_cast<int>(image.width);
  p.height = static_cast<int>(image.height);
  uint8_t palette[16][3];
  for (int c = 0; c < 16; c++) graphicsPaletteColour(c, palette[c]);
  for (size_t k = 0; k < rgb.size(); k += 3) {
    int found = -1;
    for (int c = 0; c < 16 && found < 0; c++)
      if (rgb[k] == palette[c][0] && rgb[k + 1] == palette[c][1] && rgb[k + 2] == palette[c][2]) found = c;
    p.colours.push_back(found);
  }
  return p;
}

// Graphs from graph.dat in a temporary directory, mesh buffers, and the
// graphics kit as start-up leaves it: VGA mode 1 chosen, text mode showing.
class ViewFixture : public GraphFixture {
 protected:
  void SetUp() override {
    GraphFixture::SetUp();
    for (void *&buffer : viewLayerState.meshBuffers) buffer = allocBlock(MESH_BUFFER_BYTES);
    resetWireFrameKit();
    resetGraphics();
    viewLayerState.graphDriver = VGA;
    chooseGraphicsMode();
    initgraph(&viewLayerState.graphDriver, &viewLayerState.graphMode, "");
    restorecrtmode();
  }
  void TearDown() override {
    resetWireFrameKit();
    for (void *&buffer : viewLayerState.meshBuffers) {
      freeBlock(buffer);
      buffer = nullptr;
    }
    GraphFixture::TearDown();
  }
  // Reads the graphs of the lines and makes graph 0 and its first surface current.
  void loadCurrent(const std::vector<std::string> &lines) {
    writeGraphFile(fileLines(lines));
    loadGraphsOrExit();
    ASSERT_GE(modelState.graphTable.graphCount, 1);
    modelState.graphTable.currentGraph = 0;
    modelState.graphTable.currentSurface = 0;
  }
  Graph *graph() const { return modelState.graphTable.graphs[0]; }
  Surface *surface(int k) const { return graph()->surfaces[k]; }
};

// Lines of graph.dat for one graph of the given surface blocks.
inline std::vector<std::string> graphLines(const std::vector<std::vector<std::string>> &surfaces) {
  std::vector<std::string> lines = {"G", std::to_string(surfaces.size())};
  for (const auto &block : surfaces) lines.insert(lines.end(), block.begin(), block.end());
  return lines;
}

// A z = f(x,y) surface block: centre 0, the function over the square
// -1..1 (or the given bounds), n intervals, skips 1.
inline std::vector<std::string> explicitSurface(const std::string &f, int n = 10, const std::string &low = "-1.0",
                                                const std::string &high = "1.0") {
  return {"0", "0", "0", "s", "2", f, low, high, low, high, std::to_string(n), "1", "1"};
}

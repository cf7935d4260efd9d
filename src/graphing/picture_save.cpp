// picture_save.cpp - saving graphing mode's picture to PNG and SVG files
// named after the graph and the view, each created where no file was.
#include "graphing/picture_save.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "export/export.h"
#include "export/graph_scene.h"
#include "model/model_state.h"
#include "model/records.h"
#include "platform/files/safe_file.h"
#include "platform/console/bios.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/graphics_font.h"
#include "platform/graphics/graphics_png.h"
#include "view/view_state.h"

namespace {
int exists(const std::string &path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

// Letters, digits, '-', '.' and '_' stay; a leading '.' would hide the file.
std::string safeName(const char *name) {
  std::string out;
  for (const char *p = name; *p; p++) {
    char c = *p;
    int keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
               (c == '.' && !out.empty());
    out += keep ? c : '_';
  }
  return out.empty() ? "graph" : out;
}
}  // namespace

std::string pictureStem() {
  const Graph *g = currentGraphRecord();
  std::string base = safeName(modelState.graphTable.graphNames[modelState.graphTable.currentGraph]) + "-" +
                     std::to_string(g->azimuth) + "-" + std::to_string(g->elevation);
  std::string stem = base;
  for (int n = 2; exists(stem + ".png") || exists(stem + ".svg"); n++) stem = base + "-" + std::to_string(n);
  return stem;
}

int saveCurrentPicture(std::string *stem, std::string *error) {
  *stem = pictureStem();
  // Neither name may exist when the files are made, and each gets its name
  // only where none exists then: a file or link put there meanwhile is left
  // alone and the save fails with "File exists".
  SafeFile png, svg;
  if (!openNewFile((*stem + ".png").c_str(), &png, error) || !openNewFile((*stem + ".svg").c_str(), &svg, error))
    return 0;
  Scene scene = currentGraphScene(SceneBackground::Black);
  ExportOptions options;
  if (!exportWritesRasterPictures()) {
    // A build that writes only SVG scenes saves the graphics page as it is
    // shown for the PNG.
    std::string page;
    if (!encodeVisiblePagePng(page)) {
      *error = *stem + ".png: the picture could not be encoded";
      return 0;
    }
    if (!writeAll(png.fd, page.data(), page.size())) {
      *error = *stem + ".png: " + std::strerror(errno);
      return 0;
    }
    return commitSafeFile(&png, error) && renderSceneTo(scene, options, &svg, error);
  }
  return renderSceneTo(scene, options, &png, error) && renderSceneTo(scene, options, &svg, error);
}

void savePictureCommand() {
  const ViewState &v = viewLayerState.view;
  std::string stem, error;
  std::string text = saveCurrentPicture(&stem, &error) ? "Saved " + stem + ".png and .svg" : "Not saved: " + error;
  // On the page being shown, over the picture's last text line.
  int shown = v.doubleBuffer ? 1 - v.drawPage : 0;
  setactivepage(shown);
  setcolor(15);
  outtextxy(0, v.maxY - 8, text.c_str());
  waitSeconds(1);
  setactivepage(v.doubleBuffer ? v.drawPage : 0);
}

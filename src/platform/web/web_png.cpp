// web_png.cpp - the visible graphics page as a PNG in the browser's build:
// its pixels encoded by the host (the browser's canvas, or Node's zlib).
#include "platform/graphics/graphics_png.h"

#include <vector>

#include "platform/files/safe_file.h"
#include "platform/web/screen_image.h"
#include "platform/web/web_host.h"

int encodeVisiblePagePng(std::string &png) {
  std::vector<uint8_t> rgba;
  int width, height;
  drawGraphicsPage(&rgba, &width, &height);
  return hostEncodePng(rgba.data(), width, height, &png);
}

int writeVisiblePagePng(const char *path) {
  std::string png, error;
  return encodeVisiblePagePng(png) && replaceUserFile(path, png, &error);
}

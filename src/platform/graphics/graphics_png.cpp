// graphics_png.cpp - the visible page as a PNG picture: the mode's own
// resolution, one pixel per pixel, the mode's palette. Scripts save it with
// the picture action; the kitty display sends it to the terminal.
#include "platform/graphics/graphics_png.h"

#include <png.h>

#include <cstdio>
#include <string>

#include "platform/files/safe_file.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/graphics_state.h"

int encodeVisiblePagePng(std::string &png) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(gfx.mode.width);
  image.height = static_cast<png_uint_32>(gfx.mode.height);
  image.format = PNG_FORMAT_RGB_COLORMAP;
  image.colormap_entries = static_cast<png_uint_32>(gfx.mode.colours);
  image.flags = PNG_IMAGE_FLAG_FAST;
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  png.resize(size);
  int done = png_image_write_to_memory(&image, png.data(), &size, 0, graphicsVisiblePage(), 0, gfx.rgb);
  png_image_free(&image);
  png.resize(done ? size : 0);
  return done ? 1 : 0;
}

int writeVisiblePagePng(const char *path) {
  std::string png;
  if (!encodeVisiblePagePng(png)) return 0;
  std::string error;
  return replaceUserFile(path, png, &error);
}

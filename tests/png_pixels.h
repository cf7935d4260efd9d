// png_pixels.h - the RGB pixels of a PNG read back with libpng, row by row,
// for tests that compare pictures whatever bytes encode them.
#pragma once
#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

// Empty when the file cannot be read as a PNG.
inline std::vector<uint8_t> pngPixels(const std::string &path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
  return rgb;
}

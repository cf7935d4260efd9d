// native_gif.cpp - pages of the emulated adapter, colour number per pixel,
// to a looping animated GIF with the mode's own palette: the --native turn.
#include <algorithm>
#include <array>

#include "export/export.h"
#include "export/gif_writer.h"
#include "platform/files/safe_file.h"

int renderNativeGif(const std::vector<std::vector<uint8_t>> &pages, int width, int height, const NativePalette &palette,
                    int delayCentiseconds, const char *path, std::string *error) {
  if (pages.empty()) {
    *error = std::string(path) + ": no frames to write";
    return 0;
  }
  SafeFile file;
  if (!openSafeFile(path, &file, error)) return 0;
  GifLayout layout;
  layout.width = width;
  layout.height = height;
  layout.colours.resize(256);
  for (int c = 0; c < palette.count && c < 256; c++)
    layout.colours[c] = {palette.rgb[c][0], palette.rgb[c][1], palette.rgb[c][2]};
  // The first colour number no page uses serves for transparency.
  std::array<bool, 256> used{};
  for (const std::vector<uint8_t> &page : pages)
    for (uint8_t colour : page) used[colour] = true;
  auto unused = std::find(used.begin(), used.end(), false);
  layout.transparentIndex = unused == used.end() ? -1 : static_cast<int>(unused - used.begin());
  layout.delayCentiseconds = delayCentiseconds;
  const size_t size = static_cast<size_t>(width) * static_cast<size_t>(height);
  return writeGifFile(
      &file, layout, pages.size(),
      [&](size_t k, std::vector<uint8_t> &indexes) {
        std::copy_n(pages[k].begin(), std::min(size, pages[k].size()), indexes.begin());
        return std::string();
      },
      error);
}

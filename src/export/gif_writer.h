// gif_writer.h - the one writer of GIF files: frames of palette indexes,
// looping when there are several, each frame after the first stored as the
// rectangle that changed since the one before, with the pixels it keeps made
// transparent, compressed by gif_lzw and put by giflib straight into a safe
// file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "export/scene.h"

struct SafeFile;

// What stays the same for the whole animation.
struct GifLayout {
  int width = 0, height = 0;
  std::vector<SceneRgb> colours;  // the colour map, at most 256 entries
  int backgroundIndex = 0;
  // An index no frame uses, for the pixels a frame keeps from the one
  // before; -1 when there is none, and such pixels are stored again.
  int transparentIndex = -1;
  int delayCentiseconds = 0;
};

// Makes indexes (width x height, row by row) frame k. They hold frame k - 1
// when called (zeros for the first), so a source may change only the pixels
// that differ. Returns an empty string, or what failed.
using GifFrameSource = std::function<std::string(size_t k, std::vector<uint8_t> &indexes)>;

// Writes count frames from frame into the opened file, committed when
// written, abandoned otherwise. Returns 1, or 0 with *error set to "PATH:
// reason".
int writeGifFile(SafeFile *file, const GifLayout &layout, size_t count, const GifFrameSource &frame,
                 std::string *error);

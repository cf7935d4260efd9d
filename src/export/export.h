// export.h - writing a scene to a picture file: PNG, SVG, PDF or GIF chosen
// by the file name, and animated GIFs from a run of scenes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "export/scene.h"

// The output picture in pixels. The scene's raster is scaled uniformly to fit
// and centred, with background bars where the shapes differ.
struct ExportOptions {
  int width = 1280, height = 960;
};

enum class ExportFormat { Unknown, Png, Svg, Pdf, Gif };

// The format named by path's extension (any case).
ExportFormat exportFormatOf(const char *path);

// Writes scene to path in the format its extension names (.png, .svg, .pdf,
// or .gif as a single frame). Returns 1 when written; 0 with *error set when
// the file cannot be written, leaving any old file and no temporary behind;
// -1 with *error set when the extension names no format.
int renderScene(const Scene &scene, const ExportOptions &options, const char *path, std::string *error);

// Writes frames to path as a looping animated GIF, each shown for
// delayCentiseconds. Returns 1, or 0 with *error set (nothing left behind).
int renderGif(const std::vector<Scene> &frames, const ExportOptions &options, int delayCentiseconds, const char *path,
              std::string *error);

// The colours of an emulated graphics mode, by colour number.
struct NativePalette {
  int count = 0;
  uint8_t rgb[256][3] = {};
};
// Pages of colour numbers (width x height each, row by row) as a looping
// animated GIF in the mode's palette, delayCentiseconds a frame. Returns 1,
// or 0 with *error set and no file left.
int renderNativeGif(const std::vector<std::vector<uint8_t>> &pages, int width, int height, const NativePalette &palette,
                    int delayCentiseconds, const char *path, std::string *error);

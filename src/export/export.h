// export.h - writing a scene to a picture file: PNG, SVG, PDF or GIF chosen
// by the file name, and animated GIFs from a run of scenes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "export/scene.h"

struct SafeFile;

// The output picture in pixels. The scene's raster is scaled uniformly to fit
// and centred, with background bars where the shapes differ.
struct ExportOptions {
  int width = 1280, height = 960;
};

// The pictures, and the printer's bytes that a render can write instead.
enum class ExportFormat { Unknown, Png, Svg, Pdf, Gif, PrinterStream };

// 1 when this build writes PNG, PDF and GIF pictures of scenes (with cairo
// and giflib); 0 when it writes SVG only (the browser's build, where the
// browser encodes PNGs of the graphics page).
int exportWritesRasterPictures();

// The format named by path's extension (.png, .svg, .pdf, .gif, .prn, in
// any case) of its last component.
ExportFormat exportFormatOf(const char *path);

// Writes scene to path in the picture format its extension names (.png,
// .svg, .pdf, or .gif as a single frame), replacing a regular file there
// (platform/files/safe_file.h). Returns 1 when written; 0 with *error set
// when the file cannot be written, leaving any old file and no temporary
// behind; -1 with *error set when the extension names no picture format.
int renderScene(const Scene &scene, const ExportOptions &options, const char *path, std::string *error);
// The same into a file already opened by openSafeFile or openNewFile, in
// the format of its path, which must name a picture format; committed when
// written, abandoned otherwise. Returns 1, or 0 with *error set.
int renderSceneTo(const Scene &scene, const ExportOptions &options, SafeFile *file, std::string *error);

// Writes frames to path as a looping animated GIF, each shown for
// delayCentiseconds, in the palette of the first frame's background (frames
// on another background are mapped onto it). Returns 1, or 0 with *error set
// (nothing left behind).
int renderGif(const std::vector<Scene> &frames, const ExportOptions &options, int delayCentiseconds, const char *path,
              std::string *error);
// The same into an opened file, committed when written, abandoned otherwise.
int renderGifTo(const std::vector<Scene> &frames, const ExportOptions &options, int delayCentiseconds, SafeFile *file,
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

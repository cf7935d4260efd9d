// render_gif.cpp - scenes to a looping animated GIF: each frame drawn
// antialiased by cairo, mapped onto the fixed palette and compressed by
// giflib straight into the safe temporary.
#include <cairo.h>
#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "export/cairo_scene.h"
#include "export/export.h"
#include "export/fd_sink.h"
#include "export/gif_palette.h"
#include "export/scene_layout.h"

namespace {

int gifOutput(GifFileType *gif, const GifByteType *data, int length) {
  return static_cast<FdSink *>(gif->UserData)->put(data, static_cast<size_t>(length)) ? length : 0;
}

// A giflib colour map of palette; the caller frees it with GifFreeMapObject.
ColorMapObject *colourMap(const GifPalette &palette) {
  GifColorType colours[256];
  for (int i = 0; i < 256; i++) colours[i] = {palette.colours[i].r, palette.colours[i].g, palette.colours[i].b};
  return GifMakeMapObject(256, colours);
}

// The application extension that makes viewers repeat the animation forever.
bool putLoopForever(GifFileType *gif) {
  static const char application[] = "NETSCAPE2.0";
  const GifByteType loop[3] = {1, 0, 0};  // sub-block 1: repeat count 0, meaning always
  return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(gif, 11, application) == GIF_OK && EGifPutExtensionBlock(gif, 3, loop) == GIF_OK &&
         EGifPutExtensionTrailer(gif) == GIF_OK;
}

bool putDelay(GifFileType *gif, int delayCentiseconds) {
  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSE_DO_NOT;
  control.UserInputFlag = false;
  control.DelayTime = std::clamp(delayCentiseconds, 0, 65535);
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  size_t length = EGifGCBToExtension(&control, extension);
  return EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) == GIF_OK;
}

// Everything that stays the same from frame to frame.
struct GifWriter {
  GifFileType *gif;
  int width, height;
  cairo_surface_t *surface;
  std::vector<uint8_t> indexes;
  SceneBackground firstBackground;
  std::array<std::unique_ptr<PaletteMapper>, 2> mappers;  // by background, made when first needed

  PaletteMapper &mapperFor(SceneBackground background) {
    std::unique_ptr<PaletteMapper> &mapper = mappers[background == SceneBackground::White ? 1 : 0];
    if (!mapper) mapper = std::make_unique<PaletteMapper>(gifPalette(background));
    return *mapper;
  }
};

// Draws, maps and writes one frame. Returns an empty string, or what failed.
std::string putFrame(GifWriter &w, const Scene &scene, int delayCentiseconds) {
  SceneFit fit;
  std::string why;
  if (!fitScene(scene, w.width, w.height, &fit, &why)) return why;
  cairo_t *cr = cairo_create(w.surface);
  // 4x4 sampling gives about as many shades as the palette keeps.
  drawScene(cr, scene, fit, CAIRO_ANTIALIAS_FAST);
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  if (status != CAIRO_STATUS_SUCCESS) return cairo_status_to_string(status);
  cairo_surface_flush(w.surface);
  const unsigned char *data = cairo_image_surface_get_data(w.surface);
  int stride = cairo_image_surface_get_stride(w.surface);
  PaletteMapper &mapper = w.mapperFor(scene.background);
  for (int y = 0; y < w.height; y++)
    mapper.mapPixels(reinterpret_cast<const uint32_t *>(data + static_cast<size_t>(y) * stride),
                     static_cast<size_t>(w.width), w.indexes.data() + static_cast<size_t>(y) * w.width);

  if (!putDelay(w.gif, delayCentiseconds)) return GifErrorString(w.gif->Error);
  ColorMapObject *local = scene.background == w.firstBackground ? nullptr : colourMap(gifPalette(scene.background));
  int done = EGifPutImageDesc(w.gif, 0, 0, w.width, w.height, false, local);
  if (local) GifFreeMapObject(local);
  if (done != GIF_OK || EGifPutLine(w.gif, w.indexes.data(), w.width * w.height) != GIF_OK)
    return GifErrorString(w.gif->Error);
  return "";
}

std::string putAnimation(GifWriter &w, const std::vector<Scene> &frames, int delayCentiseconds) {
  GifPalette palette = gifPalette(w.firstBackground);
  SceneRgb back = backgroundRgb(w.firstBackground);
  int backgroundIndex = w.mapperFor(w.firstBackground).nearest(uint32_t{back.r} << 16 | uint32_t{back.g} << 8 | back.b);
  ColorMapObject *map = colourMap(palette);
  EGifSetGifVersion(w.gif, true);
  int done = EGifPutScreenDesc(w.gif, w.width, w.height, 8, backgroundIndex, map);
  GifFreeMapObject(map);
  if (done != GIF_OK) return GifErrorString(w.gif->Error);
  if (frames.size() > 1 && !putLoopForever(w.gif)) return GifErrorString(w.gif->Error);
  for (const Scene &scene : frames) {
    std::string failed = putFrame(w, scene, delayCentiseconds);
    if (!failed.empty()) return failed;
  }
  return "";
}

}  // namespace

int renderGif(const std::vector<Scene> &frames, const ExportOptions &options, int delayCentiseconds, const char *path,
              std::string *error) {
  SafeFile file;
  if (!openSafeFile(path, &file, error)) return 0;
  return renderGifTo(frames, options, delayCentiseconds, &file, error);
}

int renderGifTo(const std::vector<Scene> &frames, const ExportOptions &options, int delayCentiseconds, SafeFile *file,
                std::string *error) {
  const std::string &path = file->path;
  std::string why = frames.empty() ? "no frames to write" : "";
  SceneFit fit;
  for (const Scene &scene : frames)
    if (why.empty()) fitScene(scene, options.width, options.height, &fit, &why);
  if (!why.empty()) {
    abandonSafeFile(file);
    *error = path + ": " + why;
    return 0;
  }
  FdSink sink{file->fd};
  int gifError = 0;
  GifFileType *gif = EGifOpen(&sink, gifOutput, &gifError);
  if (!gif) {
    abandonSafeFile(file);
    *error = path + ": " + GifErrorString(gifError);
    return 0;
  }
  cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, options.width, options.height);
  GifWriter writer{gif,
                   options.width,
                   options.height,
                   surface,
                   std::vector<uint8_t>(static_cast<size_t>(options.width) * options.height),
                   frames[0].background,
                   {}};
  std::string failed = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS
                           ? putAnimation(writer, frames, delayCentiseconds)
                           : cairo_status_to_string(cairo_surface_status(surface));
  cairo_surface_destroy(surface);
  if (EGifCloseFile(gif, &gifError) != GIF_OK && failed.empty()) failed = GifErrorString(gifError);
  if (!failed.empty() || sink.error) {
    abandonSafeFile(file);
    *error = path + ": " + (sink.error ? std::strerror(sink.error) : failed);
    return 0;
  }
  return commitSafeFile(file, error);
}

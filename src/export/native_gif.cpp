// native_gif.cpp - pages of the emulated adapter, colour number per pixel,
// to a looping animated GIF with the mode's own palette: the --native turn.
#include <gif_lib.h>

#include <cstring>

#include "export/export.h"
#include "export/fd_sink.h"

namespace {
int nativeOutput(GifFileType *gif, const GifByteType *data, int length) {
  return static_cast<FdSink *>(gif->UserData)->put(data, static_cast<size_t>(length)) ? length : 0;
}

// The frames after the screen description: the loop, then per frame its
// delay and its pixels. Empty when all went out, else giflib's reason.
std::string putPages(GifFileType *gif, const std::vector<std::vector<uint8_t>> &pages, int width, int height,
                     const NativePalette &palette, int delayCentiseconds) {
  GifColorType colours[256] = {};
  for (int c = 0; c < palette.count && c < 256; c++)
    colours[c] = {palette.rgb[c][0], palette.rgb[c][1], palette.rgb[c][2]};
  ColorMapObject *map = GifMakeMapObject(256, colours);
  EGifSetGifVersion(gif, true);
  int done = EGifPutScreenDesc(gif, width, height, 8, 0, map) == GIF_OK;
  GifFreeMapObject(map);
  static const char application[] = "NETSCAPE2.0";
  const GifByteType loop[3] = {1, 0, 0};
  done = done && EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(gif, 11, application) == GIF_OK && EGifPutExtensionBlock(gif, 3, loop) == GIF_OK &&
         EGifPutExtensionTrailer(gif) == GIF_OK;
  GraphicsControlBlock control{};
  control.DelayTime = delayCentiseconds;
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  size_t length = EGifGCBToExtension(&control, extension);
  for (const std::vector<uint8_t> &page : pages) {
    if (!done) break;
    std::vector<uint8_t> line(page);  // giflib's writer takes a mutable line
    done = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) == GIF_OK &&
           EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK &&
           EGifPutLine(gif, line.data(), width * height) == GIF_OK;
  }
  return done ? "" : GifErrorString(gif->Error);
}
}  // namespace

int renderNativeGif(const std::vector<std::vector<uint8_t>> &pages, int width, int height, const NativePalette &palette,
                    int delayCentiseconds, const char *path, std::string *error) {
  if (pages.empty()) {
    *error = std::string(path) + ": no frames to write";
    return 0;
  }
  SafeFile file;
  if (!openSafeFile(path, &file, error)) return 0;
  FdSink sink{file.fd};
  int gifError = 0;
  GifFileType *gif = EGifOpen(&sink, nativeOutput, &gifError);
  if (!gif) {
    abandonSafeFile(&file);
    *error = std::string(path) + ": " + GifErrorString(gifError);
    return 0;
  }
  std::string failed = putPages(gif, pages, width, height, palette, delayCentiseconds);
  if (EGifCloseFile(gif, &gifError) != GIF_OK && failed.empty()) failed = GifErrorString(gifError);
  if (!failed.empty() || sink.error) {
    abandonSafeFile(&file);
    *error = std::string(path) + ": " + (sink.error ? std::strerror(sink.error) : failed);
    return 0;
  }
  return commitSafeFile(&file, error);
}

// gif_writer.cpp - giflib driven for every GIF: the screen description, the
// endless loop, and per frame its delay and the part of the picture that
// changed, in as few runs as the kept pixels allow, compressed by gif_lzw and
// handed to giflib as code blocks.
#include "export/gif_writer.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>

#include "export/fd_sink.h"
#include "export/gif_lzw.h"
#include "export/row_difference.h"
#include "platform/files/safe_file.h"

namespace {

// giflib's many small writes gathered into few.
struct GifOutput {
  static constexpr size_t kFlushAt = 1 << 16;
  FdSink sink;
  std::vector<uint8_t> held;

  bool put(const GifByteType *data, size_t length) {
    held.insert(held.end(), data, data + length);
    return held.size() < kFlushAt || flush();
  }
  bool flush() {
    bool written = sink.put(held.data(), held.size());
    held.clear();
    return written;
  }
};

int gifOutput(GifFileType *gif, const GifByteType *data, int length) {
  return static_cast<GifOutput *>(gif->UserData)->put(data, static_cast<size_t>(length)) ? length : 0;
}

// The application extension that makes viewers repeat the animation forever.
bool putLoopForever(GifFileType *gif) {
  static const char application[] = "NETSCAPE2.0";
  const GifByteType loop[3] = {1, 0, 0};  // sub-block 1: repeat count 0, meaning always
  return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(gif, 11, application) == GIF_OK && EGifPutExtensionBlock(gif, 3, loop) == GIF_OK &&
         EGifPutExtensionTrailer(gif) == GIF_OK;
}

// The frame's delay; each frame is left in place for the next to draw over.
bool putControl(GifFileType *gif, int delayCentiseconds, int transparentIndex) {
  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSE_DO_NOT;
  control.UserInputFlag = false;
  control.DelayTime = std::clamp(delayCentiseconds, 0, 65535);
  control.TransparentColor = transparentIndex;
  GifByteType extension[4];
  size_t length = EGifGCBToExtension(&control, extension);
  return EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) == GIF_OK;
}

struct Box {
  int left = 0, top = 0, width = 0, height = 0;
};

// The smallest rectangle holding every pixel where now differs from before.
Box changedBox(const std::vector<uint8_t> &before, const std::vector<uint8_t> &now, int width, int height) {
  int top = 0, bottom = height - 1;
  auto row = [&](int y) { return static_cast<size_t>(y) * static_cast<size_t>(width); };
  auto rowSame = [&](int y) { return std::memcmp(&before[row(y)], &now[row(y)], static_cast<size_t>(width)) == 0; };
  while (top <= bottom && rowSame(top)) top++;
  if (top > bottom) return {};
  while (rowSame(bottom)) bottom--;
  int left = width, right = -1;
  for (int y = top; y <= bottom; y++) {
    const uint8_t *a = &before[row(y)], *b = &now[row(y)];
    left = firstDifference(a, b, 0, left);
    right = lastDifference(a, b, width - 1, right);
  }
  return {left, top, right - left + 1, bottom - top + 1};
}

// Unchanged pixels in runs shorter than this keep their colour: a lone kept
// pixel made transparent only breaks the runs around it.
constexpr int kKeptRun = 16;

// The box's pixels of now into out, row by row. A run of at least kKeptRun
// pixels that kept their colour, some of them not the background's, becomes
// the transparent index; everything else is stored as it is, so that the
// background stays one symbol throughout.
void changedPixels(const std::vector<uint8_t> &before, const std::vector<uint8_t> &now, int width, Box box,
                   int transparent, int background, std::vector<uint8_t> &out) {
  out.resize(static_cast<size_t>(box.width) * static_cast<size_t>(box.height));
  uint8_t *to = out.data();
  for (int y = box.top; y < box.top + box.height; y++) {
    const size_t start = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(box.left);
    const uint8_t *a = &before[start], *b = &now[start];
    std::memcpy(to, b, static_cast<size_t>(box.width));
    for (int x = 0; transparent >= 0 && x < box.width;) {
      if (a[x] != b[x]) {
        x++;
        continue;
      }
      const int end = firstDifference(a, b, x, box.width);
      if (end - x >= kKeptRun && anyOtherThan(b + x, end - x, static_cast<uint8_t>(background)))
        std::memset(to + x, transparent, static_cast<size_t>(end - x));
      x = end;
    }
    to += box.width;
  }
}

std::string putFrames(GifFileType *gif, const GifLayout &layout, size_t count, const GifFrameSource &frame) {
  // The smallest power of two that holds the colours and the transparent
  // index: fewer bits a pixel make shorter codes.
  const int needed = std::max({static_cast<int>(layout.colours.size()), layout.transparentIndex + 1, 2});
  int bits = 1;
  while ((1 << bits) < needed && bits < 8) bits++;
  GifColorType colours[256] = {};
  const size_t used = std::min<size_t>(layout.colours.size(), 256);
  for (size_t i = 0; i < used; i++) colours[i] = {layout.colours[i].r, layout.colours[i].g, layout.colours[i].b};
  ColorMapObject *map = GifMakeMapObject(1 << bits, colours);
  if (!map) return GifErrorString(D_GIF_ERR_NOT_ENOUGH_MEM);
  EGifSetGifVersion(gif, true);
  int done = EGifPutScreenDesc(gif, layout.width, layout.height, bits, layout.backgroundIndex, map);
  GifFreeMapObject(map);
  if (done != GIF_OK || (count > 1 && !putLoopForever(gif))) return GifErrorString(gif->Error);

  const size_t pixels = static_cast<size_t>(layout.width) * static_cast<size_t>(layout.height);
  std::vector<uint8_t> before(pixels), now(pixels), out, blocks;
  const int codeSize = std::max(bits, 2);  // the least GIF allows, as giflib writes it
  GifLzw lzw(codeSize);
  for (size_t k = 0; k < count; k++) {
    std::copy(now.begin(), now.end(), before.begin());
    std::string failed = frame(k, now);
    if (!failed.empty()) return failed;
    Box box{0, 0, layout.width, layout.height};
    int transparent = NO_TRANSPARENT_COLOR;
    const uint8_t *data = now.data();
    if (k > 0) {
      box = changedBox(before, now, layout.width, layout.height);
      transparent = layout.transparentIndex;
      if (box.width == 0) box = {0, 0, 1, 1};  // nothing changed: one pixel kept
      changedPixels(before, now, layout.width, box, transparent, layout.backgroundIndex, out);
      data = out.data();
    }
    if (!putControl(gif, layout.delayCentiseconds, transparent) ||
        EGifPutImageDesc(gif, box.left, box.top, box.width, box.height, false, nullptr) != GIF_OK)
      return GifErrorString(gif->Error);
    lzw.compress(data, static_cast<size_t>(box.width) * static_cast<size_t>(box.height), blocks);
    for (size_t at = 0; at < blocks.size(); at += size_t{blocks[at]} + 1)
      if ((at == 0 ? EGifPutCode(gif, codeSize, &blocks[at]) : EGifPutCodeNext(gif, &blocks[at])) != GIF_OK)
        return GifErrorString(gif->Error);
    if (EGifPutCodeNext(gif, nullptr) != GIF_OK) return GifErrorString(gif->Error);
  }
  return "";
}

}  // namespace

int writeGifFile(SafeFile *file, const GifLayout &layout, size_t count, const GifFrameSource &frame,
                 std::string *error) {
  const std::string &path = file->path;
  GifOutput output{FdSink{file->fd}, {}};
  int gifError = 0;
  GifFileType *gif = EGifOpen(&output, gifOutput, &gifError);
  if (!gif) {
    abandonSafeFile(file);
    *error = path + ": " + GifErrorString(gifError);
    return 0;
  }
  std::string failed = count == 0 ? "no frames to write" : putFrames(gif, layout, count, frame);
  if (EGifCloseFile(gif, &gifError) != GIF_OK && failed.empty()) failed = GifErrorString(gifError);
  output.flush();
  if (!failed.empty() || output.sink.error) {
    abandonSafeFile(file);
    *error = path + ": " + (output.sink.error ? std::strerror(output.sink.error) : failed);
    return 0;
  }
  return commitSafeFile(file, error);
}

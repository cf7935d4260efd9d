// graphics_sixel.cpp - the picture as sixel graphics for terminals that
// speak them: an indexed image in the standard 16 colours, encoded by
// libsixel into one DCS .. ST sequence.
#include "platform/graphics/graphics_sixel.h"

#include <sixel.h>

#include <string>

#include "platform/graphics/graphics.h"
#include "platform/graphics/graphics_state.h"

namespace {

int appendSixelBytes(char *data, int size, void *target) {
  static_cast<std::string *>(target)->append(data, static_cast<size_t>(size));
  return size;
}

}  // namespace

int encodeSixel(const uint8_t *pixels, int width, int height, std::string &out) {
  out.clear();
  sixel_output_t *output = nullptr;
  sixel_dither_t *dither = nullptr;
  if (SIXEL_FAILED(sixel_output_new(&output, appendSixelBytes, &out, nullptr))) return 0;
  if (SIXEL_FAILED(sixel_dither_new(&dither, 16, nullptr))) {
    sixel_output_unref(output);
    return 0;
  }
  unsigned char palette[16 * 3];
  for (int c = 0; c < 16; c++)
    for (int k = 0; k < 3; k++) palette[c * 3 + k] = standardRgb[c][k];
  sixel_dither_set_palette(dither, palette);
  sixel_dither_set_pixelformat(dither, SIXEL_PIXELFORMAT_PAL8);
  sixel_output_set_8bit_availability(output, 0);  // 7-bit ESC P .. ESC \, safe in UTF-8 terminals
  sixel_output_set_encode_policy(output, SIXEL_ENCODEPOLICY_FAST);
  SIXELSTATUS status = sixel_encode(const_cast<unsigned char *>(pixels), width, height, 8, dither, output);
  sixel_dither_unref(dither);
  sixel_output_unref(output);
  return SIXEL_FAILED(status) ? 0 : 1;
}

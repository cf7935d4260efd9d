// palette_png.h - a picture drawn by cairo as an 8-bit palette PNG of the
// export palette, its two halves mapped and compressed at the same time.
#pragma once
#include <cstdint>
#include <string>

#include "export/gif_palette.h"

// The width x height RGB24 pixels (0x??RRGGBB, rows stride bytes apart) as a
// PNG whose colours are the palette's 256, each pixel its nearest entry, the
// rows unfiltered and compressed by zlib's fastest level in runs. Empty when
// zlib fails or memory runs out.
std::string palettePng(const uint8_t *pixels, int stride, int width, int height, const GifPalette &palette);

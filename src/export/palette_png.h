// palette_png.h - a picture drawn by cairo as an 8-bit palette PNG of the
// export palette, its two halves painted, mapped and compressed at the same
// time, a band of rows at a time.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "export/gif_palette.h"

// Paints rows y0 (included) to y1 of the picture as RGB24 pixels
// (0x??RRGGBB) at pixels, row y0 first, rows stride bytes apart; false when
// it cannot. Called from two threads at once, for different rows.
using PaintRows = std::function<bool(int y0, int y1, uint8_t *pixels, int stride)>;

// The width x height picture paint draws as a PNG whose colours are the
// palette's 256, each pixel its nearest entry, the rows unfiltered and
// compressed by zlib's fastest level in runs. Empty when painting or zlib
// fails or memory runs out.
std::string palettePng(int width, int height, const GifPalette &palette, const PaintRows &paint);

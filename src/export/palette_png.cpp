// palette_png.cpp - the PNG chunks written here around one zlib stream made
// of two raw deflate streams, the top half ending in a sync flush and the
// bottom half finishing it, each made on a thread of its own. Runs reach
// back one byte only, so neither half needs the other's bytes, and the two
// Adler-32 sums combine into the stream's. Each thread paints its half a
// band of rows at a time into one small buffer it keeps, which stays in the
// processor's cache from painting to compressing: a whole picture's pixels
// would be megabytes of fresh memory for the system to hand out. The
// buffer is taken from the system filled in at once, not a page fault at a
// time.
#include "export/palette_png.h"

#include <zlib.h>

#include <algorithm>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/memory/pixel_memory.h"

namespace {

// Rows from y0 to y1 (not included) mapped and compressed.
struct Part {
  std::string deflated;
  uLong adler = adler32(0, nullptr, 0);
  uLong length = 0;  // bytes before compression
  bool done = false;
};

// Rows painted at a time: a band of a wide picture still fits in the cache.
constexpr int kBandRows = 64;
// Rows painted beyond each end of a band and not used: a rasteriser's
// shading of the rows next to a surface's edge can differ by a shade from
// the same rows painted in the middle of a surface.
constexpr int kBandOverlap = 8;

void compressRows(int width, int height, int y0, int y1, const GifPalette &palette, const PaintRows &paint, bool last,
                  Part &part) {
  try {
    PaletteMapper mapper(palette);
    const int stride = width * 4;
    PixelMemory band(static_cast<size_t>(stride) * (kBandRows + 2 * kBandOverlap), false);
    if (!band.data()) return;
    z_stream z{};
    if (deflateInit2(&z, 1, Z_DEFLATED, -MAX_WBITS, 8, Z_RLE) != Z_OK) return;
    std::vector<Bytef> row(static_cast<size_t>(width) + 1, 0);  // filter type 0, then the indexes
    part.length = static_cast<uLong>(row.size()) * static_cast<uLong>(y1 - y0);
    // Output a piece at a time: a buffer as large as the worst case would
    // be pages touched for nothing.
    Bytef piece[1 << 14];
    bool ended = false, failed = false;
    auto pump = [&](int flush) {
      do {
        z.next_out = piece;
        z.avail_out = sizeof piece;
        const int status = deflate(&z, flush);
        failed = failed || status == Z_STREAM_ERROR;
        ended = ended || status == Z_STREAM_END;
        part.deflated.append(reinterpret_cast<const char *>(piece), sizeof piece - z.avail_out);
      } while (z.avail_out == 0 && !ended && !failed);
    };
    int bandTop = y0, bandEnd = y0;
    for (int y = y0; y < y1 && !failed; y++) {
      if (y == bandEnd) {
        bandTop = std::max(y - kBandOverlap, 0);
        bandEnd = std::min(y + kBandRows, y1);
        if (!paint(bandTop, std::min(bandEnd + kBandOverlap, height), band.data(), stride)) {
          failed = true;
          break;
        }
      }
      const uint8_t *pixels = band.data() + static_cast<size_t>(y - bandTop) * static_cast<size_t>(stride);
      mapper.mapPixels(reinterpret_cast<const uint32_t *>(pixels), static_cast<size_t>(width), row.data() + 1);
      part.adler = adler32(part.adler, row.data(), static_cast<uInt>(row.size()));
      z.next_in = row.data();
      z.avail_in = static_cast<uInt>(row.size());
      pump(y + 1 < y1 ? Z_NO_FLUSH : last ? Z_FINISH : Z_SYNC_FLUSH);
      failed = failed || z.avail_in != 0;
    }
    part.done = !failed && ended == last;
    deflateEnd(&z);
  } catch (const std::bad_alloc &) {
    part.done = false;
  }
}

void putWord(std::string &out, uint32_t v) {
  const char bytes[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                         static_cast<char>(v)};
  out.append(bytes, 4);
}

// A chunk: its length, type and data, and the CRC of type and data.
void putChunk(std::string &out, const char *type, const std::string &data) {
  putWord(out, static_cast<uint32_t>(data.size()));
  const size_t start = out.size();
  out.append(type, 4);
  out += data;
  putWord(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef *>(out.data() + start),
                                           static_cast<uInt>(out.size() - start))));
}

}  // namespace

std::string palettePng(int width, int height, const GifPalette &palette, const PaintRows &paint) {
  if (width < 1 || height < 1 || width > (1 << 28)) return "";
  // A picture of few rows is not worth a thread.
  const int middle = height >= 64 ? height / 2 : 0;
  Part top, bottom;
  std::thread topThread;
  if (middle > 0) {
    try {
      topThread = std::thread([&] { compressRows(width, height, 0, middle, palette, paint, false, top); });
    } catch (const std::system_error &) {
      compressRows(width, height, 0, middle, palette, paint, false, top);
    }
  } else {
    top.done = true;
  }
  compressRows(width, height, middle, height, palette, paint, true, bottom);
  if (topThread.joinable()) topThread.join();
  if (!top.done || !bottom.done) return "";

  std::string header;
  putWord(header, static_cast<uint32_t>(width));
  putWord(header, static_cast<uint32_t>(height));
  header += std::string("\x08\x03\x00\x00\x00", 5);  // 8 bits, palette, deflate, no filtering choice, not interlaced
  std::string colours;
  for (const SceneRgb &c : palette.colours)
    colours += {static_cast<char>(c.r), static_cast<char>(c.g), static_cast<char>(c.b)};
  std::string stream("\x78\x01", 2);  // deflate with a 32 KB window, the fastest level
  stream += top.deflated;
  stream += bottom.deflated;
  putWord(stream, static_cast<uint32_t>(adler32_combine(top.adler, bottom.adler, static_cast<z_off_t>(bottom.length))));

  std::string png("\x89PNG\r\n\x1a\n", 8);
  putChunk(png, "IHDR", header);
  putChunk(png, "PLTE", colours);
  putChunk(png, "IDAT", stream);
  putChunk(png, "IEND", "");
  return png;
}

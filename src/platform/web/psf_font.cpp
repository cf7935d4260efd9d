// psf_font.cpp - the PSF reader: the header of either version, the glyph
// bitmaps, and the Unicode table that says which characters each glyph
// draws (PSF1: 16-bit code points ending in 0xFFFF; PSF2: UTF-8 ending in
// 0xFF), searched for the characters of code page 437.
#include "platform/web/psf_font.h"

#include <cstring>
#include <map>

#include "platform/console/cp437.h"

namespace {
constexpr uint8_t PSF1_MAGIC[2] = {0x36, 0x04};
constexpr uint8_t PSF1_HAS_TABLE = 0x02, PSF1_512 = 0x01;
constexpr uint8_t PSF2_MAGIC[4] = {0x72, 0xB5, 0x4A, 0x86};
constexpr uint32_t PSF2_HAS_TABLE = 0x01;

uint32_t le32(const std::string &b, size_t at) {
  return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}

// One UTF-8 character of a PSF2 table at *at; 0xFFFFFFFF when malformed.
char32_t readUtf8(const std::string &b, size_t *at) {
  auto byte = [&](size_t i) { return static_cast<uint8_t>(b[i]); };
  uint8_t lead = byte(*at);
  int extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0 || *at + static_cast<size_t>(extra) >= b.size()) {
    (*at)++;
    return 0xFFFFFFFF;
  }
  char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int i = 1; i <= extra; i++) c = c << 6 | (byte(*at + static_cast<size_t>(i)) & 0x3F);
  *at += static_cast<size_t>(extra) + 1;
  return c;
}
}  // namespace

int readPsfFont(const std::string &bytes, CellFont *font, std::string *error) {
  size_t glyphCount = 0, glyphSize = 0, glyphsAt = 0, width = 8, height = 0;
  bool hasTable = false, version2 = false;
  if (bytes.size() >= 4 && std::memcmp(bytes.data(), PSF1_MAGIC, 2) == 0) {
    uint8_t mode = static_cast<uint8_t>(bytes[2]);
    glyphCount = mode & PSF1_512 ? 512 : 256;
    glyphSize = height = static_cast<uint8_t>(bytes[3]);
    glyphsAt = 4;
    hasTable = mode & PSF1_HAS_TABLE;
  } else if (bytes.size() >= 32 && std::memcmp(bytes.data(), PSF2_MAGIC, 4) == 0) {
    version2 = true;
    glyphsAt = le32(bytes, 8);
    hasTable = le32(bytes, 12) & PSF2_HAS_TABLE;
    glyphCount = le32(bytes, 16);
    glyphSize = le32(bytes, 20);
    height = le32(bytes, 24);
    width = le32(bytes, 28);
  } else {
    *error = "not a PSF font";
    return 0;
  }
  if (width != CELL_WIDTH || height != CELL_HEIGHT || glyphSize != CELL_HEIGHT) {
    *error = "not an 8x16 font";
    return 0;
  }
  size_t tableAt = glyphsAt + glyphCount * glyphSize;
  if (!hasTable || tableAt > bytes.size()) {
    *error = "no Unicode table";
    return 0;
  }
  // Each character's first glyph in the table.
  std::map<char32_t, size_t> glyphOf;
  size_t at = tableAt;
  for (size_t glyph = 0; glyph < glyphCount && at < bytes.size(); glyph++) {
    bool inSequence = false;  // characters after the sequence mark draw with others: skipped
    for (;;) {
      char32_t c;
      if (version2) {
        if (at >= bytes.size()) break;
        uint8_t b = static_cast<uint8_t>(bytes[at]);
        if (b == 0xFF) {
          at++;
          break;
        }
        if (b == 0xFE) {
          at++;
          inSequence = true;
          continue;
        }
        c = readUtf8(bytes, &at);
      } else {
        if (at + 1 >= bytes.size()) {
          at = bytes.size();
          break;
        }
        c = static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8;
        at += 2;
        if (c == 0xFFFF) break;
        if (c == 0xFFFE) {
          inSequence = true;
          continue;
        }
      }
      if (!inSequence) glyphOf.emplace(c, glyph);
    }
  }
  for (int ch = 0; ch < 256; ch++) {
    auto found = glyphOf.find(cp437ToUnicode[ch]);
    if (found == glyphOf.end()) continue;  // blank
    std::memcpy(font->glyphs[ch], bytes.data() + glyphsAt + found->second * glyphSize, CELL_HEIGHT);
  }
  return 1;
}

// gif_palette.cpp - building the GIF palette from the drawn colours and their
// blends, and the remembered nearest-colour lookup.
#include "export/gif_palette.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace {

// Builds a 256-entry palette of drawn colours and their blends toward the background, then maps
// pixels onto it. mapPixels settles runs itself and asks lookup at other colour changes; lookup
// falls back on nearest for a colour its table doesn't hold. The table fills across calls, so
// threads can't share a mapper.
constexpr uint32_t emptyKey = 0xFFFFFFFFu;  // no 24-bit colour has this value
constexpr size_t tableSize = 1u << 15;
constexpr size_t tableLimit = tableSize / 4 * 3;  // beyond this, colours are searched each time

uint8_t blend(uint8_t from, uint8_t to, double t) { return static_cast<uint8_t>(std::lround(from + (to - from) * t)); }

}  // namespace

GifPalette gifPalette(SceneBackground background) {
  GifPalette palette;
  SceneRgb back = backgroundRgb(background);
  bool backgroundPresent = false;
  for (int c = 0; c < 16; c++) {
    palette.colours[c] = drawnColour(c, background);
    backgroundPresent = backgroundPresent || palette.colours[c] == back;
  }
  // Only the first repeat gives way, so no distinct colour is lost.
  for (int c = 0; c < 16 && !backgroundPresent; c++) {
    for (int earlier = 0; earlier < c; earlier++) {
      if (palette.colours[earlier] == palette.colours[c]) {
        palette.colours[c] = back;
        backgroundPresent = true;
        break;
      }
    }
  }
  for (int c = 0; c < 16; c++) {
    // Asked for afresh, since palette.colours[c] may now hold the background.
    SceneRgb from = drawnColour(c, background);
    for (int k = 1; k <= gifBlendLevels; k++) {
      double t = k / 16.0;
      // The last entry is 16 + 15 * 15 + 14 = 255.
      palette.colours[16 + c * gifBlendLevels + (k - 1)] = {blend(from.r, back.r, t), blend(from.g, back.g, t),
                                                            blend(from.b, back.b, t)};
    }
  }
  return palette;
}

PaletteMapper::PaletteMapper(const GifPalette &palette)
    : palette_(palette), keys_(tableSize, emptyKey), values_(tableSize, 0) {}

uint8_t PaletteMapper::nearest(uint32_t rgb) const {
  int r = static_cast<int>(rgb >> 16 & 0xFF), g = static_cast<int>(rgb >> 8 & 0xFF), b = static_cast<int>(rgb & 0xFF);
  int best = 0, bestDistance = 1 << 30;
  for (int i = 0; i < 256; i++) {
    const SceneRgb &c = palette_.colours[i];
    int dr = r - c.r, dg = g - c.g, db = b - c.b;
    int distance = dr * dr + dg * dg + db * db;
    // Strict, so a tie goes to the lowest index and a drawn colour wins over an equal blend.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  return static_cast<uint8_t>(best);
}

uint8_t PaletteMapper::lookup(uint32_t rgb) {
  // The top 15 bits of the 32-bit product, 0..32767: the shift must change with tableSize.
  size_t slot = (rgb * 2654435761u) >> 17;
  // Ends because tableLimit keeps a quarter of the slots empty.
  while (keys_[slot] != emptyKey) {
    if (keys_[slot] == rgb) return values_[slot];
    slot = (slot + 1) & (tableSize - 1);
  }
  uint8_t index = nearest(rgb);
  if (used_ < tableLimit) {
    keys_[slot] = rgb;
    values_[slot] = index;
    used_++;
  }
  return index;
}

void PaletteMapper::mapPixels(const uint32_t *pixels, size_t count, uint8_t *indexes) {
  constexpr uint64_t colourBits = 0x00FFFFFF00FFFFFFull;  // of two pixels
  // The colours of the last two runs: a line crossing the background goes
  // back and forth between them.
  uint32_t last = emptyKey, other = emptyKey;
  uint8_t lastIndex = 0, otherIndex = 0;
  size_t i = 0;
  while (i < count) {
    uint32_t rgb = pixels[i] & 0xFFFFFF;
    // The first pixel always enters here, as a masked colour can't equal emptyKey.
    if (rgb != last) {
      // For colours A, B, A, the second A comes back from other without a lookup; a third colour
      // overwrites the older of the two.
      std::swap(last, other);
      std::swap(lastIndex, otherIndex);
      if (rgb != last) {
        last = rgb;
        lastIndex = lookup(rgb);
      }
      indexes[i++] = lastIndex;
      continue;
    }
    indexes[i++] = lastIndex;
    // A run of one colour, most of a picture: four pixels a step.
    const uint64_t same = uint64_t{last} << 32 | last;
    const uint32_t fourIndexes = lastIndex * 0x01010101u;
    while (i + 4 <= count) {
      uint64_t a, b;
      std::memcpy(&a, pixels + i, sizeof a);
      std::memcpy(&b, pixels + i + 2, sizeof b);
      // The mask ignores each pixel's unused top byte. On a mismatch the outer loop takes the next
      // pixel singly.
      if (((a ^ same) | (b ^ same)) & colourBits) break;
      std::memcpy(indexes + i, &fourIndexes, sizeof fourIndexes);
      i += 4;
    }
  }
}

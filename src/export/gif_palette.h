// gif_palette.h - the fixed 256-colour palette of exported GIFs and the
// mapping of antialiased pixels onto it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "export/scene.h"

constexpr int gifBlendLevels = 15;

// Entries 0..15 are the 16 colours as drawn on background; entry
// 16 + c * 15 + (k - 1) is colour c blended k/16 of the way toward the
// background, for k = 1..15. When the background is not itself one of the 16
// drawn colours (white, where white is drawn black), it takes the place of the
// first drawn colour that repeats an earlier one.
struct GifPalette {
  SceneRgb colours[256];
};

GifPalette gifPalette(SceneBackground background);

// Turns pixels into palette indexes, each the nearest entry by RGB distance.
// Colours are looked up once and remembered, so a frame of antialiased lines,
// a few thousand distinct colours at most, costs little more than a pass.
class PaletteMapper {
 public:
  explicit PaletteMapper(const GifPalette &palette);

  // Maps count pixels in cairo's RGB24 layout (0x??RRGGBB) to indexes.
  void mapPixels(const uint32_t *pixels, size_t count, uint8_t *indexes);

  // The nearest entry to rgb (0xRRGGBB), searched through all 256.
  uint8_t nearest(uint32_t rgb) const;

 private:
  uint8_t lookup(uint32_t rgb);

  GifPalette palette_;
  std::vector<uint32_t> keys_;
  std::vector<uint8_t> values_;
  size_t used_ = 0;
};

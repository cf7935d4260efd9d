// graphics_types.h - the graphics kit's words: adapters, drivers, modes,
// palettes and the ways the visible page can be shown.
#pragma once
#include <cstdint>

// Adapters as detection reports them.
enum GraphicsAdapter : int16_t {
  DETECT = 0,
  CGA = 1,
  MCGA = 2,
  EGA = 3,
  EGA64 = 4,
  EGAMONO = 5,
  IBM8514 = 6,
  HERCMONO = 7,
  ATT400 = 8,
  VGA = 9,
  PC3270 = 10,
};

// What detection reports when the command line says there is no graphics
// hardware at all.
constexpr int16_t NO_GRAPHICS_HARDWARE = -2;

// The linked-in device drivers that start-up registers.
enum GraphicsDriverId { DRIVER_CGA, DRIVER_ATT, DRIVER_EGAVGA, DRIVER_HERC, DRIVER_IBM8514, DRIVER_PC3270 };

// How the visible page is shown in the terminal.
enum GraphicsOutput { OUTPUT_AUTO, OUTPUT_BRAILLE, OUTPUT_SIXEL, OUTPUT_KITTY };

// One graphics mode of one adapter: its resolution, colours and pages.
struct GraphicsModeInfo {
  int16_t driver;   // adapter number (CGA .. PC3270)
  int16_t mode;     // mode number within the adapter
  int16_t width;    // pixels across
  int16_t height;   // pixels down
  int16_t colours;  // 2, 4, 16 or 256
  int16_t pages;    // display pages in memory
  int16_t palette;  // PALETTE_* below
  bool operator==(const GraphicsModeInfo &) const = default;
};

// Colour sets of the modes.
enum GraphicsPalette {
  PALETTE_MONO,
  PALETTE_STANDARD,
  PALETTE_CGA0,
  PALETTE_CGA1,
  PALETTE_CGA2,
  PALETTE_CGA3,
  PALETTE_256
};

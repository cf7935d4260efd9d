// graphics_state.h - the graphics kit's state: the options the command line
// sets, and the record shared by the files that switch modes and draw on the
// pages (theirs alone). resetGraphics (graphics.h) puts all of it back.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/graphics/graphics_types.h"

constexpr int MAX_GRAPHICS_PAGES = 4;

struct GraphicsState {
  GraphicsModeInfo mode{};                         // current (or last) mode
  int inGraphics = 0;                              // 1 between a mode switch and restorecrtmode
  std::vector<uint8_t> pages[MAX_GRAPHICS_PAGES];  // width x height colour numbers each
  int activePage = 0;                              // page the drawing goes to
  int visualPage = 0;                              // page the screen shows
  uint8_t *active = nullptr;                       // pixels of the active page
  int colour = 0;                                  // drawing colour, already within the mode's colours
  int maxColour = 0;                               // colours - 1
  int x = 0, y = 0;                                // current position
  uint8_t rgb[256][3]{};                           // the mode's palette
  uint8_t standard[256]{};                         // nearest standard colour of each entry
  bool operator==(const GraphicsState &) const = default;
};

// Defined in graphics.cpp, which sets up the start-up mode in it before main.
extern GraphicsState gfx;

// The kit's options, read by the front ends.
extern int16_t emulatedAdapter;        // what detection reports; set from --adapter
extern GraphicsOutput graphicsOutput;  // requested display; set from --graphics
extern int graphicsFramesPerSecond;    // presentation limit; set from --fps (0 = none)
// Counts changes to what the visible page shows (drawing on it, flipping
// pages, mode switches); the display presents again only when it moved.
extern unsigned graphicsVisibleGeneration;

// Notes that the active page changed; when it is the visible one the display
// has something new to present.
inline void noteDrawing() {
  if (gfx.activePage == gfx.visualPage) graphicsVisibleGeneration++;
}

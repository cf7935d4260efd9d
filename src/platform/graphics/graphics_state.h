// graphics_state.h - the graphics kit's private state, shared by the files
// that switch modes, draw lines, circles and text, and show the pages.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/graphics.h"

constexpr int MAX_GRAPHICS_PAGES = 4;

struct GraphicsState {
  GraphicsModeInfo mode;                           // current (or last) mode
  int inGraphics;                                  // 1 between a mode switch and restorecrtmode
  std::vector<uint8_t> pages[MAX_GRAPHICS_PAGES];  // width x height colour numbers each
  int activePage;                                  // page the drawing goes to
  int visualPage;                                  // page the screen shows
  uint8_t *active;                                 // pixels of the active page
  int colour;                                      // drawing colour, already within the mode's colours
  int maxColour;                                   // colours - 1
  int x, y;                                        // current position
  uint8_t rgb[256][3];                             // the mode's palette
  uint8_t standard[256];                           // nearest standard colour of each entry
};

extern GraphicsState gfx;  // owned by graphics.cpp

// Notes that the active page changed; when it is the visible one the display
// has something new to present.
inline void noteDrawing() {
  if (gfx.activePage == gfx.visualPage) graphicsVisibleGeneration++;
}

// Sets one pixel of the active page to the drawing colour when it is on the
// screen (graphics_draw.cpp).
void graphicsPlot(int64_t x, int64_t y);

// Asks the terminal for its pixel size and device attributes; 1 when the
// device attributes answer arrived (graphics_detect.cpp).
int queryTerminalAnswers(std::string &answer, int timeoutMs);

// Writes braille cells into the curses screen (cols x rows cells) with the
// picture at area; pairs[c] is the colour pair of standard colour c on black.
// With fillAround the cells around the picture are blanked too
// (graphics_present.cpp). The caller refreshes.
void drawBrailleScreen(const BrailleCell *cells, const PictureArea &area, int cols, int rows, const int pairs[16],
                       int fillAround);

// Forgets the display chosen and what was shown (graphics_present.cpp).
void resetGraphicsDisplay();

// Clears any picture left in the terminal and has the text screen repainted
// (graphics_present.cpp); called when graphics end.
void graphicsLeaveTerminal();

// graphics.h - our graphics kit: adapter detection, the graphics modes of the
// supported adapters, the switch between text and graphics and the in-memory
// pages. Drawing on a page is in graphics_draw.h and graphics_font.h, saving
// it in graphics_png.h, the conversions that show it in a terminal in
// graphics_braille.h, graphics_sixel.h and graphics_kitty.h, the choice of
// display in graphics_detect.h. Its declarations keep clear of curses.h's
// macros (getmaxx, getmaxy), so a front end may include both.
#pragma once
#include <cstdint>

#include "platform/graphics/graphics_state.h"
#include "platform/graphics/graphics_types.h"

// Restores the kit's record (gfx, graphics_state.h) to its start-up value:
// the default options, VGA 640x350, text mode, blank pages.
void resetGraphics();

// The names of the adapters that can be emulated and of the ways graphics
// can be shown, each list ending in null (the values of --adapter and
// --graphics).
extern const char *const ADAPTER_NAMES[];
extern const char *const GRAPHICS_OUTPUT_NAMES[];
// 1 when name is one of ADAPTER_NAMES and detection now reports it (gfx.options),
// else 0.
int setAdapterByName(const char *name);
// 1 when name is one of GRAPHICS_OUTPUT_NAMES and the options now ask for
// it, else 0.
int setGraphicsOutputByName(const char *name);

// The mode record of an adapter's mode, or null when the adapter has no
// such mode.
const GraphicsModeInfo *findGraphicsMode(int driver, int mode);

// --- The kit operations -------------------------------------------------
void detectgraph(int16_t *driver, int16_t *mode);
int registerfarbgidriver(GraphicsDriverId driver);  // 0 on success
void initgraph(int16_t *driver, int16_t *mode, const char *driverPath);
void setgraphmode(int mode);
void restorecrtmode();
int graphicsActive();  // 1 while a graphics mode is on the screen
void setactivepage(int page);
void setvisualpage(int page);
int(getmaxx)();  // in parentheses: curses.h has macros of these names
int(getmaxy)();
int getmaxcolor();
void setcolor(int colour);
int getcolor();

// --- Pages ----------------------------------------------------------------
int graphicsPageCount();  // display pages of the current mode
int graphicsVisiblePageNumber();
int graphicsActivePageNumber();
const GraphicsModeInfo &graphicsMode();  // the current (or last) mode
// Pixels of the visible page, width x height colour numbers, row by row.
const uint8_t *graphicsVisiblePage();
// Red, green, blue of the 16 standard VGA colours, 0 black to 15 white.
extern const uint8_t standardRgb[16][3];
// Red, green, blue of the current mode's colour number c (0 .. colours - 1).
void graphicsPaletteColour(int c, uint8_t rgb[3]);
// The standard 16-colour number nearest to the current mode's colour c.
int standardColourOf(int c);

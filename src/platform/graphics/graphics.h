// graphics.h - our graphics kit: adapter detection, the graphics modes of the
// supported adapters, drawing on in-memory pages, and the conversions that
// show the visible page in the terminal or save it as a PNG picture.
#pragma once
#include <cstdint>
#include <string>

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

// The kit's globals; written by graphics.cpp unless noted.
extern int16_t emulatedAdapter;        // what detection reports; set from --adapter
extern GraphicsOutput graphicsOutput;  // requested display; set from --graphics
extern int graphicsFramesPerSecond;    // presentation limit; set from --fps (0 = none)

// Restores every global of the kit to its start-up value (VGA, 640x350,
// text mode, blank pages).
void resetGraphics();

// The names of the adapters that can be emulated and of the ways graphics
// can be shown, each list ending in null (the values of --adapter and
// --graphics).
extern const char *const ADAPTER_NAMES[];
extern const char *const GRAPHICS_OUTPUT_NAMES[];
// 1 when name is one of ADAPTER_NAMES and emulatedAdapter now reports it,
// else 0.
int setAdapterByName(const char *name);
// 1 when name is one of GRAPHICS_OUTPUT_NAMES and graphicsOutput now asks
// for it, else 0.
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
void cleardevice();    // the active page to colour 0, position to (0, 0)
void setactivepage(int page);
void setvisualpage(int page);
int getmaxx();
int getmaxy();
int getmaxcolor();
void setcolor(int colour);
int getcolor();
void moveto(int x, int y);
void lineto(int x, int y);
int getx();
int gety();
void line(int x1, int y1, int x2, int y2);
// The pixel (x, y) in colour; nothing off the screen.
void putpixel(int x, int y, int colour);
void circle(int x, int y, int radius);
// The rectangle from (left, top) to (right, bottom), both corners included,
// filled with the drawing colour (this kit has no separate fill colour);
// what falls off the screen is not drawn.
void bar(int left, int top, int right, int bottom);
void outtextxy(int x, int y, const char *text);

// --- Pages ----------------------------------------------------------------
int graphicsPageCount();  // display pages of the current mode
int graphicsVisiblePageNumber();
int graphicsActivePageNumber();
const GraphicsModeInfo &graphicsMode();  // the current (or last) mode
// Pixels of the visible page, width x height colour numbers, row by row.
const uint8_t *graphicsVisiblePage();
// Colour number at (x, y) of the active page, or -1 off the screen.
int getpixel(int x, int y);
// Row r (0..7) of the font's glyph of ch, the cell's left column in bit 7;
// 0 for characters without a glyph.
int graphicsGlyphRow(int ch, int r);
// Red, green, blue of the 16 standard VGA colours, 0 black to 15 white.
extern const uint8_t standardRgb[16][3];
// Red, green, blue of the current mode's colour number c (0 .. colours - 1).
void graphicsPaletteColour(int c, uint8_t rgb[3]);
// The standard 16-colour number nearest to the current mode's colour c.
int standardColourOf(int c);
// Counts changes to what the visible page shows (drawing on it, flipping
// pages, mode switches); the display presents again only when it moved.
extern unsigned graphicsVisibleGeneration;

// --- Saving the picture ---------------------------------------------------
// The visible page as a PNG picture with the mode's palette, one pixel per
// pixel; 1 on success.
int writeVisiblePagePng(const char *path);
// The same picture into memory; 1 on success.
int encodeVisiblePagePng(std::string &png);

// --- Conversions for the terminal ------------------------------------------
// Where the picture goes: the largest area with the 4:3 proportions of the
// original screen that fits the terminal, centred; in cells and in pixels.
struct PictureArea {
  int left, top, cols, rows;    // cells (0-based)
  int pixelWidth, pixelHeight;  // the same area in terminal pixels
};
// cellWidth and cellHeight are a cell's size in pixels (0 when unknown: a
// cell is then taken as twice as tall as wide).
PictureArea fitPicture(int cols, int rows, int cellWidth, int cellHeight);

// One braille cell of the picture: U+2800 plus the lit dots, and the most
// frequent lit colour under it (0 when no dot is lit).
struct BrailleCell {
  uint32_t codePoint;
  uint8_t colour;
};
// Converts a page of width x height colour numbers into cols x rows braille
// cells (2 x 4 dots each, row by row); a dot is lit when any pixel under it
// is lit (not colour 0).
void brailleCells(const uint8_t *pixels, int width, int height, int cols, int rows, BrailleCell *cells);

// Scales a page to outWidth x outHeight pixels: when shrinking, a target
// pixel takes the most frequent lit colour under it, so one-pixel lines stay
// unbroken; when growing, the nearest pixel.
void scalePage(const uint8_t *pixels, int width, int height, uint8_t *out, int outWidth, int outHeight);

// Sixel bytes (DCS .. ST) of an indexed image whose colour numbers index the
// standard 16-colour palette; 1 on success.
int encodeSixel(const uint8_t *pixels, int width, int height, std::string &out);

// Base64 of bytes, with padding.
std::string base64Encode(const std::string &bytes);
// Kitty graphics protocol commands that show the PNG picture over cols x rows
// cells at the cursor, the payload in chunks of 4096 base64 characters.
std::string kittyImageCommands(const std::string &png, int cols, int rows);
// The command that deletes every kitty picture we placed.
const char *kittyDeleteCommand();

// 1 when a primary device attributes answer (ESC [ ? 62 ; 4 ; ... c) lists
// parameter 4, sixel graphics.
int deviceAttributesHaveSixel(const char *answer);
// The window's pixel size from an ESC [ 4 ; height ; width t answer, or 0.
int parseWindowPixelSize(const char *answer, int *width, int *height);
// 1 inside tmux (TMUX set, or a TERM of tmux or screen).
int insideTmux(const char *term, const char *tmux);
// The display to use: the requested one, or for auto braille inside tmux,
// kitty in a kitty terminal, sixel where the device attributes list it, and
// braille otherwise. Null strings count as unset.
GraphicsOutput chooseGraphicsOutput(GraphicsOutput requested, const char *term, const char *tmux,
                                    const char *kittyWindowId, const char *deviceAttributes);

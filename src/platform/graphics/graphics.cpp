// graphics.cpp - adapter detection, the table of graphics modes, the switch
// between text and graphics, pages, colours and the kit's options.
#include "platform/graphics/graphics.h"

#include <cstring>
#include <iterator>

#include "platform/console/frontend.h"

const char *const ADAPTER_NAMES[] = {"cga",  "mcga",   "ega", "ega64",  "egamono", "ibm8514",
                                     "herc", "att400", "vga", "pc3270", "none",    nullptr};
const char *const GRAPHICS_OUTPUT_NAMES[] = {"auto", "braille", "sixel", "kitty", nullptr};  // ORDER GraphicsOutput

// The standard 16 colours: black, blue, green, cyan, red, magenta, brown,
// light grey, dark grey and the eight light ones.
const uint8_t standardRgb[16][3] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

namespace {

// Every mode of every adapter. The first mode listed for an adapter with
// several of the highest resolution is the one detection reports.
const GraphicsModeInfo modeTable[] = {
    {CGA, 0, 320, 200, 4, 1, PALETTE_CGA0},
    {CGA, 1, 320, 200, 4, 1, PALETTE_CGA1},
    {CGA, 2, 320, 200, 4, 1, PALETTE_CGA2},
    {CGA, 3, 320, 200, 4, 1, PALETTE_CGA3},
    {CGA, 4, 640, 200, 2, 1, PALETTE_MONO},
    {MCGA, 0, 320, 200, 4, 1, PALETTE_CGA0},
    {MCGA, 1, 320, 200, 4, 1, PALETTE_CGA1},
    {MCGA, 2, 320, 200, 4, 1, PALETTE_CGA2},
    {MCGA, 3, 320, 200, 4, 1, PALETTE_CGA3},
    {MCGA, 4, 640, 200, 2, 1, PALETTE_MONO},
    {MCGA, 5, 640, 480, 2, 1, PALETTE_MONO},
    {EGA, 0, 640, 200, 16, 4, PALETTE_STANDARD},
    {EGA, 1, 640, 350, 16, 2, PALETTE_STANDARD},
    {EGA64, 0, 640, 200, 16, 1, PALETTE_STANDARD},
    {EGA64, 1, 640, 350, 4, 1, PALETTE_CGA1},
    // The monochrome EGA has one real mode; start-up asks for it as mode 0.
    {EGAMONO, 0, 640, 350, 2, 1, PALETTE_MONO},
    {EGAMONO, 3, 640, 350, 2, 1, PALETTE_MONO},
    {IBM8514, 0, 640, 480, 256, 1, PALETTE_256},
    {IBM8514, 1, 1024, 768, 256, 1, PALETTE_256},
    {HERCMONO, 0, 720, 348, 2, 2, PALETTE_MONO},
    {ATT400, 0, 320, 200, 4, 1, PALETTE_CGA0},
    {ATT400, 1, 320, 200, 4, 1, PALETTE_CGA1},
    {ATT400, 2, 320, 200, 4, 1, PALETTE_CGA2},
    {ATT400, 3, 320, 200, 4, 1, PALETTE_CGA3},
    {ATT400, 4, 640, 200, 2, 1, PALETTE_MONO},
    {ATT400, 5, 640, 400, 2, 1, PALETTE_MONO},
    {VGA, 0, 640, 200, 16, 4, PALETTE_STANDARD},
    {VGA, 1, 640, 350, 16, 2, PALETTE_STANDARD},
    {VGA, 2, 640, 480, 16, 1, PALETTE_STANDARD},
    {PC3270, 0, 720, 350, 2, 1, PALETTE_MONO},
};

// ORDER ADAPTER_NAMES
const int16_t NAMED_ADAPTERS[] = {
    CGA, MCGA, EGA, EGA64, EGAMONO, IBM8514, HERCMONO, ATT400, VGA, PC3270, NO_GRAPHICS_HARDWARE};

}  // namespace

namespace {

// The four colours of the 320x200 palettes, as standard colour numbers.
const uint8_t cgaPalettes[4][4] = {{0, 10, 12, 14}, {0, 11, 13, 15}, {0, 2, 4, 6}, {0, 3, 5, 7}};

// Nearest standard colour to rgb; lit colours never map to black.
int nearestStandard(const uint8_t rgb[3], int lit) {
  int best = lit ? 1 : 0, bestDistance = 1 << 30;
  for (int s = lit ? 1 : 0; s < 16; s++) {
    int distance = 0;
    for (int k = 0; k < 3; k++) distance += (rgb[k] - standardRgb[s][k]) * (rgb[k] - standardRgb[s][k]);
    if (distance < bestDistance) bestDistance = distance, best = s;
  }
  return best;
}

void setRgb(int c, const uint8_t rgb[3]) { std::memcpy(gfx.rgb[c], rgb, 3); }

void loadPalette(int palette) {
  std::memset(gfx.rgb, 0, sizeof gfx.rgb);
  if (palette == PALETTE_MONO) {
    setRgb(1, standardRgb[15]);
  } else if (palette >= PALETTE_CGA0 && palette <= PALETTE_CGA3) {
    for (int c = 0; c < 4; c++) setRgb(c, standardRgb[cgaPalettes[palette - PALETTE_CGA0][c]]);
  } else {
    for (int c = 0; c < 16; c++) setRgb(c, standardRgb[c]);
  }
  if (palette == PALETTE_256) {
    // A 6x6x6 colour cube, then a ramp of greys.
    static const uint8_t level[6] = {0x00, 0x33, 0x66, 0x99, 0xCC, 0xFF};
    for (int c = 16; c < 232; c++) {
      uint8_t rgb[3] = {level[(c - 16) / 36], level[(c - 16) / 6 % 6], level[(c - 16) % 6]};
      setRgb(c, rgb);
    }
    for (int c = 232; c < 256; c++) {
      uint8_t grey = static_cast<uint8_t>(8 + (c - 232) * 10);
      uint8_t rgb[3] = {grey, grey, grey};
      setRgb(c, rgb);
    }
  }
  for (int c = 0; c < 256; c++)
    gfx.standard[c] =
        static_cast<uint8_t>(c < 16 && palette == PALETTE_STANDARD ? c : nearestStandard(gfx.rgb[c], c != 0));
}

// The mode detection and initgraph fall back to for an adapter: its first
// mode of the most pixels.
const GraphicsModeInfo *defaultMode(int driver) {
  const GraphicsModeInfo *best = nullptr;
  for (const GraphicsModeInfo &m : modeTable)
    if (m.driver == driver && (!best || m.width * m.height > best->width * best->height)) best = &m;
  return best;
}

// Switches to mode m: fresh blank pages and the kit's defaults.
void enterMode(const GraphicsModeInfo &m) {
  gfx.mode = m;
  size_t size = static_cast<size_t>(m.width) * m.height;
  for (int p = 0; p < MAX_GRAPHICS_PAGES; p++) {
    // New memory comes zeroed; a page resized within its capacity holds
    // whatever was there before.
    PageBuffer &page = gfx.pages[p];
    const size_t wanted = p < m.pages ? size : 0;
    if (wanted > page.capacity()) {
      page = PageBuffer(wanted);
      gfx.blank[p] = true;
    } else if (wanted != page.size()) {
      page.resize(wanted);
      gfx.blank[p] = false;
    }
    blankPage(p);
  }
  gfx.activePage = gfx.visualPage = 0;
  gfx.active = gfx.pages[0].data();
  gfx.maxColour = m.colours - 1;
  gfx.colour = gfx.maxColour;
  gfx.x = gfx.y = 0;
  loadPalette(m.palette);
  gfx.visibleGeneration++;
}

}  // namespace

void resetGraphics() {
  // Field by field, so the pages keep their memory (and the active page its
  // address) for the start-up mode.
  gfx.options = GraphicsOptions{};
  gfx.visibleGeneration = 0;
  gfx.inGraphics = 0;
  enterMode(*findGraphicsMode(VGA, 1));
}

static_assert(std::size(ADAPTER_NAMES) == std::size(NAMED_ADAPTERS) + 1);

int setAdapterByName(const char *name) {
  for (int k = 0; ADAPTER_NAMES[k]; k++)
    if (std::strcmp(name, ADAPTER_NAMES[k]) == 0) {
      gfx.options.adapter = NAMED_ADAPTERS[k];
      return 1;
    }
  return 0;
}

int setGraphicsOutputByName(const char *name) {
  for (int k = 0; GRAPHICS_OUTPUT_NAMES[k]; k++)
    if (std::strcmp(name, GRAPHICS_OUTPUT_NAMES[k]) == 0) {
      gfx.options.output = static_cast<GraphicsOutput>(k);
      return 1;
    }
  return 0;
}

const GraphicsModeInfo *findGraphicsMode(int driver, int mode) {
  for (const GraphicsModeInfo &m : modeTable)
    if (m.driver == driver && m.mode == mode) return &m;
  return nullptr;
}

void detectgraph(int16_t *driver, int16_t *mode) {
  *driver = gfx.options.adapter;
  const GraphicsModeInfo *m = defaultMode(gfx.options.adapter);
  *mode = m ? m->mode : 0;
}

int registerfarbgidriver(GraphicsDriverId) { return 0; }

// An unknown adapter leaves the screen in text mode and reports
// NO_GRAPHICS_HARDWARE in *driver; an unknown mode takes the adapter's default.
void initgraph(int16_t *driver, int16_t *mode, const char *) {
  if (*driver == DETECT) detectgraph(driver, mode);
  const GraphicsModeInfo *m = findGraphicsMode(*driver, *mode);
  if (!m) m = defaultMode(*driver);
  if (!m) {
    *driver = NO_GRAPHICS_HARDWARE;
    return;
  }
  *mode = m->mode;
  enterMode(*m);
  gfx.inGraphics = 1;
}

void setgraphmode(int mode) {
  const GraphicsModeInfo *m = findGraphicsMode(gfx.mode.driver, mode);
  enterMode(m ? *m : *defaultMode(gfx.mode.driver));
  gfx.inGraphics = 1;
}

void restorecrtmode() {
  gfx.inGraphics = 0;
  if (FrontEnd *frontEnd = currentFrontEnd()) frontEnd->graphicsEnded();
}

int graphicsActive() { return gfx.inGraphics; }

void setactivepage(int page) {
  if (page < 0 || page >= gfx.mode.pages) return;
  gfx.activePage = page;
  gfx.active = gfx.pages[page].data();
}

void setvisualpage(int page) {
  if (page < 0 || page >= gfx.mode.pages) return;
  gfx.visualPage = page;
  gfx.visibleGeneration++;
  if (!gfx.inGraphics) return;
  if (FrontEnd *frontEnd = currentFrontEnd()) frontEnd->graphicsPageShown();
}

int(getmaxx)() { return gfx.mode.width - 1; }
int(getmaxy)() { return gfx.mode.height - 1; }
int getmaxcolor() { return gfx.maxColour; }
// Colour numbers beyond the mode's keep only the bits the mode has.
void setcolor(int colour) { gfx.colour = colour & gfx.maxColour; }
int getcolor() { return gfx.colour; }

int graphicsPageCount() { return gfx.mode.pages; }
int graphicsVisiblePageNumber() { return gfx.visualPage; }
int graphicsActivePageNumber() { return gfx.activePage; }
const GraphicsModeInfo &graphicsMode() { return gfx.mode; }

const uint8_t *graphicsVisiblePage() { return gfx.pages[gfx.visualPage].data(); }

void graphicsPaletteColour(int c, uint8_t rgb[3]) { std::memcpy(rgb, gfx.rgb[c & 255], 3); }
int standardColourOf(int c) { return gfx.standard[c & 255]; }

// The kit is in its start-up state before main runs, so the pages exist
// even when graphics were never switched on: the record, then its mode, in
// this order within this file.
GraphicsState gfx;
namespace {
[[maybe_unused]] const int graphicsReady = (enterMode(*findGraphicsMode(VGA, 1)), 1);
}  // namespace

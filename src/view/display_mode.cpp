// display_mode.cpp - the graphics mode of each driver: the one that suits a
// wire frame best, and whether it has a second page to draw on unseen.
#include "view/display_mode.h"

#include "platform/graphics/graphics.h"

int16_t graphDriver;
int16_t graphMode;
int16_t twoPages;

void chooseGraphicsMode() {
  // The mode of each driver 1..10: CGA 640x200, MCGA 640x480, EGA 640x350,
  // EGA64 640x350, EGA mono, 8514 640x480, Hercules, AT&T 640x400, VGA
  // 640x350 (the 640x480 mode has one page only), 3270.
  static const int16_t MODES[11] = {0, 4, 5, 1, 1, 0, 0, 0, 5, 1, 0};
  if (graphDriver < CGA || graphDriver > PC3270) graphDriver = VGA;
  graphMode = MODES[graphDriver];
  const GraphicsModeInfo *mode = findGraphicsMode(graphDriver, graphMode);
  twoPages = static_cast<int16_t>(mode && mode->pages >= 2);
}

void openGraphicsMode() {
  detectgraph(&graphDriver, &graphMode);
  chooseGraphicsMode();
  for (GraphicsDriverId driver : {DRIVER_CGA, DRIVER_ATT, DRIVER_EGAVGA, DRIVER_HERC, DRIVER_IBM8514, DRIVER_PC3270})
    registerfarbgidriver(driver);
  initgraph(&graphDriver, &graphMode, "");
}

void resetDisplayMode() { graphDriver = graphMode = twoPages = 0; }

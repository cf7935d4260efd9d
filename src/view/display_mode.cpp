// display_mode.cpp - the graphics mode of each driver: the one that suits a
// wire frame best, and whether it has a second page to draw on unseen.
#include "view/display_mode.h"

#include "platform/graphics/graphics.h"
#include "view/view_state.h"

void chooseGraphicsMode() {
  // The mode of each driver 1..10: CGA 640x200, MCGA 640x480, EGA 640x350,
  // EGA64 640x350, EGA mono, 8514 640x480, Hercules, AT&T 640x400, VGA
  // 640x350 (the 640x480 mode has one page only), 3270.
  static const int16_t MODES[11] = {0, 4, 5, 1, 1, 0, 0, 0, 5, 1, 0};
  if (viewLayerState.graphDriver < CGA || viewLayerState.graphDriver > PC3270) viewLayerState.graphDriver = VGA;
  viewLayerState.graphMode = MODES[viewLayerState.graphDriver];
  const GraphicsModeInfo *mode = findGraphicsMode(viewLayerState.graphDriver, viewLayerState.graphMode);
  viewLayerState.twoPages = static_cast<int16_t>(mode && mode->pages >= 2);
}

void openGraphicsMode() {
  detectgraph(&viewLayerState.graphDriver, &viewLayerState.graphMode);
  chooseGraphicsMode();
  for (GraphicsDriverId driver : {DRIVER_CGA, DRIVER_ATT, DRIVER_EGAVGA, DRIVER_HERC, DRIVER_IBM8514, DRIVER_PC3270})
    registerfarbgidriver(driver);
  initgraph(&viewLayerState.graphDriver, &viewLayerState.graphMode, "");
}

// graphics.cpp - adapter detection and the switch between text and graphics.
#include "platform/graphics.h"

int16_t emulatedAdapter = VGA;

namespace {
int16_t initDriver = VGA;  // driver given to initgraph
int16_t initMode = 1;
int inGraphics = 0;
}  // namespace

void detectgraph(int16_t *driver, int16_t *mode) {
  *driver = emulatedAdapter;
  *mode = 0;
}

int registerfarbgidriver(GraphicsDriverId) { return 0; }

void initgraph(int16_t *driver, int16_t *mode, const char *) {
  initDriver = *driver;
  initMode = *mode;
  inGraphics = 1;
}

void setgraphmode(int mode) {
  initMode = static_cast<int16_t>(mode);
  inGraphics = 1;
}

void restorecrtmode() { inGraphics = 0; }

int graphicsActive() { return inGraphics; }

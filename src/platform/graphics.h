// graphics.h - our graphics kit: adapter detection, the graphics modes of the
// supported adapters, and drawing on in-memory pages that the front end shows.
#pragma once
#include <cstdint>

// Adapters as detection reports them.
enum GraphicsAdapter : int16_t {
  DETECT = 0, CGA = 1, MCGA = 2, EGA = 3, EGA64 = 4, EGAMONO = 5,
  IBM8514 = 6, HERCMONO = 7, ATT400 = 8, VGA = 9, PC3270 = 10,
};

// The linked-in device drivers that start-up registers.
enum GraphicsDriverId { DRIVER_CGA, DRIVER_ATT, DRIVER_EGAVGA, DRIVER_HERC, DRIVER_IBM8514, DRIVER_PC3270 };

// The adapter detection reports: VGA unless the command line asks to
// emulate another (any value, out-of-range ones included, for tests).
extern int16_t emulatedAdapter;

void detectgraph(int16_t *driver, int16_t *mode);
int registerfarbgidriver(GraphicsDriverId driver);  // 0 on success
void initgraph(int16_t *driver, int16_t *mode, const char *driverPath);
void setgraphmode(int mode);
void restorecrtmode();
int graphicsActive();  // 1 while a graphics mode is on the screen

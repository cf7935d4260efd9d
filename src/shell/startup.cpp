// startup.cpp - the program's start: keyboard flags, banner, console state,
// graphics mode, mesh memory, settings and graphs, the desktop and the menu
// bar, then the main loop.
#include <cstdio>

#include "files/graph_file.h"
#include "files/settings.h"
#include "platform/console/bios.h"
#include "platform/console/frontend.h"
#include "platform/graphics/graphics.h"
#include "platform/memory.h"
#include "shell/records.h"
#include "shell/shell.h"
#include "tui/tui.h"

// Start-up runs in one fixed order. The keyboard flags and the console's contents are captured
// before anything alters them. The detected driver then passes through chooseGraphicsMode to
// initgraph, and the mesh buffers must exist before settings and graphs load. Drawing the desktop
// and menu bar comes near the end, after which startProgram enters the menu loop. The globals
// below carry these results to the rest of the program.
uint8_t savedKeyboardFlags;
TextInfo SavedTextInfo;
uint8_t *savedScreen;
int16_t graphDriver;
int16_t graphMode;
int16_t twoPages;
void *meshBuffers[MESH_BUFFER_COUNT];

void chooseGraphicsMode() {
  struct ModeRow {
    int16_t mode, twoPages;
  };
  // Indexed by driver number 1..10.
  static const ModeRow MODES[11] = {
      {0, 0}, {4, 0}, {5, 0}, {1, 1}, {1, 0}, {0, 0}, {0, 0}, {0, 1}, {5, 0}, {1, 1}, {0, 0},
  };
  // Detection reports a negative number when it finds no adapter, so this test also keeps the
  // table index in range.
  if (graphDriver < CGA || graphDriver > PC3270) {
    graphDriver = VGA;
    graphMode = 1;
    twoPages = 1;
    return;
  }
  // Replaces the mode detection suggested: driver 3, for example, gives mode 1 with two pages.
  graphMode = MODES[graphDriver].mode;
  twoPages = MODES[graphDriver].twoPages;
}

void drawDesktop() {
  setWindow(1, 2, SCREEN_COLS, SCREEN_ROWS);
  setAttribute(ATTR_DESKTOP);
  clearWindow();
  // 23 rows from row 2 end at row 24.
  for (int i = 0; i < 23 * SCREEN_COLS; i++) consolePutChar(0xB1);
  setWindow(1, SCREEN_ROWS, SCREEN_COLS, SCREEN_ROWS);
  setBackground(7);
  clearWindow();
}

void startUp() {
  savedKeyboardFlags = readKeyboardFlags();
  writeKeyboardFlags(savedKeyboardFlags & ~NUM_LOCK_FLAG);

  std::printf("Meshview v1.0\n");
  std::fflush(stdout);

  readTextInfo(&SavedTextInfo);
  int width = SavedTextInfo.winRight - SavedTextInfo.winLeft + 1;
  int height = SavedTextInfo.winBottom - SavedTextInfo.winTop + 1;
  // Each cell takes two bytes, character and attribute, so an 80 by 25 window needs 4000. Without
  // the memory start-up goes on, savedScreen staying null.
  savedScreen = static_cast<uint8_t *>(allocBlock(static_cast<size_t>(width * height * 2)));
  if (savedScreen)
    saveCells(SavedTextInfo.winLeft, SavedTextInfo.winTop, SavedTextInfo.winRight, SavedTextInfo.winBottom,
              savedScreen);

  setTextMode(3);
  setAttribute(ATTR_DESKTOP);
  setWindow(1, 2, SCREEN_COLS, SCREEN_ROWS);

  detectgraph(&graphDriver, &graphMode);
  chooseGraphicsMode();
  registerfarbgidriver(DRIVER_CGA);
  registerfarbgidriver(DRIVER_ATT);
  registerfarbgidriver(DRIVER_EGAVGA);
  registerfarbgidriver(DRIVER_HERC);
  registerfarbgidriver(DRIVER_IBM8514);
  registerfarbgidriver(DRIVER_PC3270);
  initgraph(&graphDriver, &graphMode, "");
  // Graphics was entered only to initialise it; the desktop is drawn in text mode.
  restorecrtmode();

  for (void *&buffer : meshBuffers) {
    buffer = allocBlock(MESH_BUFFER_BYTES);
    if (!buffer) {
      std::printf("Out of memory error!\n");
      platformExit(1);
    }
  }

  loadSettings();
  loadGraphs();
  // Loaded graphs are not opened: -1 means that none is current.
  graphTable.currentGraph = -1;
  graphTable.currentSurface = -1;

  drawDesktop();
  setUpMainMenu();
  buildTrigTables();
}

void startProgram() {
  startUp();
  runMainMenu(0);
}

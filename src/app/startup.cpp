// startup.cpp - the program's start: keyboard flags, banner, console state,
// graphics mode, mesh memory, settings and graphs, the desktop and the menu
// bar, then the main loop.
#include <cstdio>
#include <string>

#include "app/app.h"
#include "graphing/view_store.h"
#include "io/view_file.h"
#include "model/model_state.h"
#include "model/records.h"
#include "model/trig_tables.h"
#include "platform/console/bios.h"
#include "platform/console/frontend.h"
#include "platform/graphics/graphics.h"
#include "platform/memory/memory.h"
#include "tui/tui.h"
#include "view/display_mode.h"
#include "view/mesh.h"
#include "view/view_state.h"

// Takes the terminal from its state at launch to the running main menu, keeping in appState the
// keyboard flags, text window and screen cells found there. Those are recorded before the text
// mode changes, since the later steps overwrite them. Settings, graphs and views load before the
// desktop is drawn, and messages for the user wait until after it.
AppState appState;

void resetAppState() { appState = AppState{}; }

void drawDesktop() {
  setWindow(1, 2, SCREEN_COLS, SCREEN_ROWS);
  setAttribute(ATTR_DESKTOP);
  clearWindow();
  // 23 full rows starting at row 2 end at row 24, so the bottom row is left for the window set
  // next.
  for (int i = 0; i < 23 * SCREEN_COLS; i++) consolePutChar(0xB1);
  setWindow(1, SCREEN_ROWS, SCREEN_COLS, SCREEN_ROWS);
  setBackground(7);
  clearWindow();
}

void startUp() {
  prepareSignalRescue();
  appState.savedKeyboardFlags = readKeyboardFlags();
  writeKeyboardFlags(appState.savedKeyboardFlags & ~NUM_LOCK_FLAG);

  std::printf("Meshview v1.0\n");
  std::fflush(stdout);

  readTextInfo(&appState.SavedTextInfo);
  int width = appState.SavedTextInfo.winRight - appState.SavedTextInfo.winLeft + 1;
  int height = appState.SavedTextInfo.winBottom - appState.SavedTextInfo.winTop + 1;
  // Two bytes a cell: an 80 by 25 window takes 4000. When the allocation fails, the start goes on
  // without a saved screen.
  appState.savedScreen = static_cast<uint8_t *>(allocBlock(static_cast<size_t>(width * height * 2)));
  if (appState.savedScreen)
    saveCells(appState.SavedTextInfo.winLeft, appState.SavedTextInfo.winTop, appState.SavedTextInfo.winRight,
              appState.SavedTextInfo.winBottom, appState.savedScreen);

  setTextMode(3);
  setAttribute(ATTR_DESKTOP);
  setWindow(1, 2, SCREEN_COLS, SCREEN_ROWS);

  openGraphicsMode();
  restorecrtmode();
  if (!allocateMeshBuffers()) {
    std::printf("%s", OUT_OF_MEMORY_ERROR);
    platformExit(1);
  }

  loadSettingsOrExit();
  loadGraphsOrExit();
  std::string viewNote;
  int viewsRead = loadGraphViews(&viewNote);
  // Indexes count from 0, so -1 means nothing is selected yet.
  modelState.graphTable.currentGraph = -1;
  modelState.graphTable.currentSurface = -1;

  drawDesktop();
  setUpMainMenu();
  // Must follow drawDesktop, which clears the bottom row this notice is written on.
  showRescueNotice();
  if (!viewsRead) showViewFileMessage("Can't read " + viewNote);
  buildTrigTables();
}

void startProgram(const FormulaSurface *plot) {
  startUp();
  if (plot) plotFormula(*plot);
  runMainMenu(0, quitProgram);
}

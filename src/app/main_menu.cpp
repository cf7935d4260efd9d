// main_menu.cpp - the titles and entries of the main menu with their help
// lines and commands. An entry without a command does nothing when chosen.
#include "app/app.h"
#include "graphing/graphing_mode.h"
#include "options/options.h"
#include "surface/surface_commands.h"
#include "tui/tui.h"

// Builds the menu from left to right. The number passed with each entry is the position of its
// title counted from 0, About being 0 and Quit 4, so a title inserted in between means renumbering
// the entries of those after it.
void setUpMainMenu() {
  addMenuTitle("~About");
  addMenuEntry("~Author", "Info about author", 0, authorScreen);

  addMenuTitle("~Surface");
  // Goes through a wrapper because addSurface reports a failure as text, which the wrapper shows
  // before ending the program.
  addMenuEntry("~Add", "Add a Surface to current Graph", 1, addSurfaceCommand);
  addMenuEntry("~Change", "Change current Surface", 1, changeSurface);
  addMenuEntry("~Delete", "Delete a Surface from current Graph", 1, deleteSurface);
  addMenuEntry("~Edit", "Edit the current Surface", 1, editSurface);
  addMenuEntry("~Graph", "Display current Graph", 1, graphingMode);

  addMenuTitle("~Graphs");
  addMenuEntry("~Add", "Add a new Graph", 2, addGraph);
  addMenuEntry("~Delete", "Delete a Graph", 2, deleteGraph);
  addMenuEntry("~Load", "Load a new Graph", 2, loadGraph);
  addMenuEntry("~Save", "Update Graph Data File", 2, saveGraphsCommand);

  addMenuTitle("~Options");
  addMenuEntry("~Edit", "Edit Options", 3, editOptions);
  addMenuEntry("~Display", "Display Options", 3, displayOptions);
  addMenuEntry("~Save Setup", "Save Setup", 3, saveSetupCommand);

  addMenuTitle("~Quit");
  addMenuEntry("~Quit", "Exit from Meshview", 4, quitProgram);

  // Drawn last, once all five titles have been added.
  drawMenuBar();
}

// app.h - the program itself: start-up and shutdown, the main menu and the
// commands it binds that belong to no lower layer (the about screen, the
// Graphs menu, saving files, Quit), and the reset of all program state.
#pragma once
#include <cstdint>
#include <string>

#include "platform/console/console.h"

struct FormulaSurface;

// The app layer's one state record: what start-up found, for shutdown to
// put back (startup.cpp).
struct AppState {
  uint8_t savedKeyboardFlags = 0;  // keyboard flags as found at start
  TextInfo SavedTextInfo = {};     // console state as found at start
  uint8_t *savedScreen = nullptr;  // cells of the window found at start (a pool block)
  bool operator==(const AppState &) const = default;
};

extern AppState appState;

// Restores appState to its start value: nothing saved.
void resetAppState();

// Puts every layer's state record back to its start value, the memory pool
// included (its blocks are released): what main does first and what every
// test fixture does before and after a test.
void resetProgramState();

// Start-up up to the main loop: the console, graphics mode, mesh memory,
// settings and graphs, desktop, menu bar and tables. Ends the program with
// status 1 when the mesh memory cannot be had or setup.dat or graph.dat is
// refused.
void startUp();
// Runs start-up and enters the main loop; never returns. With a plot, the
// loop starts after graphing mode on its graph (plotFormula).
[[noreturn]] void startProgram(const FormulaSurface *plot = nullptr);

// Before anything can change: a signal that ends the program (SIGTERM, a
// hang-up) first saves changed graphs to graph.dat.save (PATH.save for
// another graph file); a write past the
// file size limit fails instead of ending the program.
void prepareSignalRescue();
// On the status line, when the rescue file is there: says what it holds.
void showRescueNotice();

// Fills the menu table with the main menu and draws the bar.
void setUpMainMenu();
// Draws the desktop and the status line.
void drawDesktop();
// Read setup.dat and the graph file; when one is refused, give the terminal
// back, print why (control bytes escaped) and end the program with status 1.
void loadSettingsOrExit();
void loadGraphsOrExit();

// Gives the terminal back (so that the lines stay visible after the program
// has ended), prints message with its control bytes escaped (it may hold a
// file's bytes) and ends the program with status 1.
[[noreturn]] void stopWithMessage(const std::string &message);

// Menu commands.
void addSurfaceCommand();  // Surface, Add; stops the program when its own equations fail
void authorScreen();
void addGraph();
void deleteGraph();
void loadGraph();
void saveGraphsCommand();
// Adds the graph of f after the others (marked changed), makes it current
// and shows it in graphing mode; a message box when it cannot be added.
void plotFormula(const FormulaSurface &f);  // Graphs, Save: "Can't write data file" when it fails
void saveSetupCommand();                    // Options, Save Setup: "Can't write file 'setup.dat'" when it fails
void quitProgram();

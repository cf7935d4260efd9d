// shell.h - start-up, shutdown and the about screen, and the globals that
// start-up sets once for the whole run.
#pragma once
#include <cstdint>

#include "platform/console/console.h"

constexpr int MESH_BUFFER_COUNT = 6;
constexpr int MESH_BUFFER_BYTES = 33620;
constexpr double DEG_TO_RAD = 3.14159265358979 / 180;

extern uint8_t savedKeyboardFlags;   // keyboard flags as found at start
extern TextInfo SavedTextInfo;       // console state as found at start
extern uint8_t *savedScreen;         // cells of the window found at start
extern int16_t graphDriver;          // detected graphics driver
extern int16_t graphMode;            // graphics mode used for the whole run
extern int16_t twoPages;             // the mode has two display pages
extern void *meshBuffers[MESH_BUFFER_COUNT];  // one per surface slot of the current graph
extern double CosTable[360];         // cosine of each whole degree
extern double SinTable[360];         // sine of each whole degree

// Start-up up to the main loop: the console, graphics mode, mesh memory,
// settings and graphs, desktop, menu bar and tables. Ends the program with
// status 1 when the mesh memory cannot be had.
void startUp();
// Runs start-up and enters the main loop; never returns.
[[noreturn]] void startProgram();

// Sets graphMode and twoPages from graphDriver (an unknown driver becomes VGA).
void chooseGraphicsMode();
// Fills CosTable and SinTable, exact at multiples of 90 degrees.
void buildTrigTables();
// Fills the menu table with the main menu and draws the bar.
void setUpMainMenu();
// Draws the desktop and the status line.
void drawDesktop();

// Menu commands of the shell.
void quitProgram();
void authorScreen();

// display_mode.h - the graphics driver and mode the program uses for the
// whole run, chosen once at start-up from what detection reports.
#pragma once
#include <cstdint>

// Sets graphMode and twoPages from graphDriver (an unknown driver becomes VGA).
void chooseGraphicsMode();
// Detects the adapter, chooses its mode and opens the graphics kit in it
// (start-up and a render; start-up then gives the text screen back).
void openGraphicsMode();

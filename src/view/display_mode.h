// display_mode.h - the graphics driver and mode the program uses for the
// whole run, chosen once at start-up from what detection reports.
#pragma once
#include <cstdint>

// Sets graphMode and twoPages from graphDriver (an unknown driver becomes VGA).
void chooseGraphicsMode();

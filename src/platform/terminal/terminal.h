// terminal.h - the terminal front end: shows the console model through
// ncursesw and turns the terminal's input bytes into key codes; the graphics
// page is shown by graphics_present.h. The program reaches it through the
// front-end seam (platform/console/frontend.h).
#pragma once
#include <cstdio>

#include "platform/console/frontend.h"

// The terminal as a front end. It takes the terminal at the first key read
// or test, so that what start-up prints goes to the normal screen.
FrontEnd &terminalFrontEnd();
// Gives the terminal back (endwin); nothing happens when it was never taken.
void terminalStop();
// Shows the screen now.
void terminalPresentNow();
// Takes over a given terminal type on given streams instead of the real
// terminal (benchmarks measure what a present sends this way).
void terminalStartOn(const char *termName, FILE *out, FILE *in);

// terminal.h - the terminal front end: shows the console model through
// ncursesw and turns the terminal's input bytes into key codes. The graphics
// display uses the few entry points below to draw into the same terminal.
#pragma once
#include <cstdio>

// 1 once the terminal has been taken over (initscr done, not yet given back).
int terminalIsActive();
// The ncurses colour pair showing foreground fg on background bg, both VGA
// colour numbers 0..15; pairs are made on first use.
int terminalColourPair(int fg, int bg);
// Terminal size in cells, and in pixels where the terminal reports it (0 when
// unknown).
void terminalSize(int *cols, int *rows, int *pixelWidth, int *pixelHeight);
// Forgets what the terminal shows and repaints the text screen in full on the
// next present (after graphics, whose pixels ncurses knows nothing about).
void terminalRedrawText();
// Writes raw bytes to the terminal (escape sequences ncurses does not send).
void terminalWriteRaw(const char *bytes, long length);
// Gives the terminal back (endwin); nothing happens when it was never taken.
void terminalStop();
// Shows the screen now (the whole-second wait shows a message box this way).
void terminalPresentNow();
// Takes over a given terminal type on given streams instead of the real
// terminal (benchmarks measure what a present sends this way).
void terminalStartOn(const char *termName, FILE *out, FILE *in);

// terminal_screen.h - the terminal as a surface to draw on, for the terminal
// front end and its graphics display: whether it is taken, its size, colour
// pairs, bytes written past ncurses, and a full repaint of the text screen.
#pragma once

// 1 once the terminal has been taken over (initscr done, not yet given back).
int terminalIsActive();
// 1 while the window is too small and its notice stands in for the screen:
// nothing else may be drawn then.
int terminalShowsTooSmallNotice();
// The ncurses colour pair showing foreground fg on background bg, both VGA
// colour numbers 0..15; pairs are made on first use.
int terminalColourPair(int fg, int bg);
// Terminal size in cells, and in pixels where the terminal reports it (0 when
// unknown).
void terminalSize(int *cols, int *rows, int *pixelWidth, int *pixelHeight);
// Forgets what the terminal shows and repaints the text screen in full on the
// next present (after graphics, whose pixels ncurses knows nothing about).
void terminalRedrawText();
// Writes bytes straight to the terminal, past ncurses.
void terminalWriteBytes(const char *bytes, long length);
// The same after what the program printed on standard output (escape
// sequences ncurses does not send).
void terminalWriteRaw(const char *bytes, long length);

// terminal_colours.h - the 16 VGA colours in whatever the terminal offers:
// the exact colours where it lets us set its palette, else the nearest of
// 256, else the 16 or 8 ANSI colours.
#pragma once

// Chooses the colour scheme for the terminal ncurses has just started.
void setUpTerminalColours();
// The terminal colour number showing VGA colour c (0..15).
int terminalColourIndex(int c);
// The number of distinct colours in use: 16, or 8 (bright shown as bold).
int terminalColourCount();
// The xterm 256-colour index nearest to an RGB colour (pure).
int nearest256(int red, int green, int blue);
// The ANSI colour number of a VGA colour (blue and red swapped; pure).
int vgaToAnsi(int c);

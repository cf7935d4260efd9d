// graphics_present.h - showing the visible graphics page in the terminal.
// The terminal front end calls graphicsPresent whenever it presents the
// screen while a graphics mode is on.
#pragma once

#include "platform/graphics/graphics_braille.h"

// Shows the visible page in the terminal (braille, sixel or kitty), paced to
// the frame rate unless force is set.
void graphicsPresent(int force);
// The picture is no longer on the screen (the terminal was given back and
// taken again): the next present draws it in full.
void graphicsForgetShown();
// Takes the picture off the screen where the terminal keeps it apart from
// the text (kitty); the next present draws it in full.
void graphicsHide();

// Writes braille cells into the curses screen (cols x rows cells) with the
// picture at area; pairs[c] is the colour pair of standard colour c on black.
// With fillAround the cells around the picture are blanked too. The caller
// refreshes.
void drawBrailleScreen(const BrailleCell *cells, const PictureArea &area, int cols, int rows, const int pairs[16],
                       int fillAround);

// Clears any picture left in the terminal and has the text screen repainted;
// called when graphics end.
void graphicsLeaveTerminal();

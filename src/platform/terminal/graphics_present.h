// graphics_present.h - showing the visible graphics page in the terminal.
// The terminal front end calls graphicsPresent whenever it presents the
// screen while a graphics mode is on.
#pragma once

// Shows the visible page in the terminal (braille, sixel or kitty), paced to
// the frame rate unless force is set.
void graphicsPresent(int force);
// The picture is no longer on the screen (the terminal was given back and
// taken again): the next present draws it in full.
void graphicsForgetShown();
// Takes the picture off the screen where the terminal keeps it apart from
// the text (kitty); the next present draws it in full.
void graphicsHide();

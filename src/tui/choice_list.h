// choice_list.h - the centred dialog with a title and a scrolling list, through
// which commands let the user pick a surface, a graph, an equation type or a
// printer setting.
#pragma once

// What a choice list returns when Esc is pressed: a value no index can take
// (27, the key's own code, is also the 28th graph of a long graph list).
constexpr int CHOICE_ESC = -1;

// Shows the red dialog with the title and the items (count >= 1) and lets the
// user pick one. Returns the chosen item's index, or CHOICE_ESC.
int chooseFromList(const char *title, int count, const char *const *items);

// Runs a list over the item area (left, top)-(right, bottom) in screen
// coordinates; each line is painted from column left to right + 1. Up and Down
// move the selection without wrapping, scrolling the lines at the edges; the
// wheel does the same. Returns the chosen item's index for Enter or a left
// click on it, or CHOICE_ESC for Esc.
int scrollList(int left, int top, int right, int bottom, int count, const char *const *items, int background,
               int foreground, int hot, int selectedForeground, int selectedBackground);

// tui.h - the text user interface: pop-up windows over a saved screen, list
// lines, the hidden cursor, the message box, the menu bar with its pull-down
// menus and the main loop. The header every screen of the program includes.
#pragma once
#include <cstdint>

#include "platform/console/console.h"
#include "platform/console/keys.h"
#include "platform/console/mouse.h"
#include "platform/memory.h"
#include "tui/window.h"

// Screen attributes of the colour scheme.
constexpr int ATTR_DESKTOP = 0x17;
constexpr int ATTR_MENU = 0x70;
constexpr int ATTR_HOT = 0x74;
constexpr int ATTR_SELECTED = 0x0F;
constexpr int ATTR_BAR_BLANK = 0x77;
constexpr int ATTR_DIALOG = 0x4F;
constexpr int ATTR_SUMMARY = 0x1F;
constexpr int ATTR_HIDDEN_RED = 0x44;

// Reads one key: its character, or 0x80 plus the scan code of an extended key.
int readKey();
// The same, or KEY_MOUSE for a mouse event (lastMouseEvent() tells which):
// for the places that handle the mouse.
int readKeyOrMouse();

// Writes a text at the cursor with its hot letter in the hot colour (the '~'
// not shown), at most `room` characters of it. Returns the number shown.
int writeHotText(const char *text, int foreground, int hot, int room = SCREEN_COLS);
// Writes a text as it is at (column, row) of the console window that a
// pop-up window leaves on its frame, cut at the last column inside the frame,
// so that a text of any length stays inside its window.
void writeInWindow(int column, int row, const char *text);
// Paints list line `row` (0-based) of the current window: a blank, the text
// with its hot letter cut to `width` characters, then hidden blanks up to
// `width` shown characters.
void drawListLine(int row, const char *text, int foreground, int hot, int background, int width);
// Writes two blanks in the attribute and steps back over them.
void hideCursor(int attribute);
// Shows a one-line message in a red window for two seconds.
void messageBox(const char *text);
using MenuHandler = void (*)();

constexpr int MAX_MENU_TITLES = 10;
constexpr int MAX_MENU_ENTRIES = 10;

struct MenuTitle {
  char *title;                      // heap copy, '~' included
  char *entries[MAX_MENU_ENTRIES];  // heap copies of the entry texts
  char *helps[MAX_MENU_ENTRIES];    // heap copies of the help lines
  uint8_t entryCount;
  uint8_t column;                          // bar column of the first shown character
  uint8_t titleWidth;                      // shown characters of the title
  uint8_t entryWidth;                      // widest entry's shown characters
  MenuHandler handlers[MAX_MENU_ENTRIES];  // null: the entry does nothing
  bool operator==(const MenuTitle &) const = default;
};

struct MenuTable {
  MenuTitle titles[MAX_MENU_TITLES];
  int16_t count;
  bool operator==(const MenuTable &) const = default;
};

// When the heap is exhausted a window still opens (a message about the lack
// of memory needs one): its screen is kept in one of the reserve blocks.
constexpr int RESERVE_BLOCKS = 4;
constexpr size_t RESERVE_SIZE = SCREEN_COLS * SCREEN_ROWS * 2;

// The tui layer's one state record (menu.cpp).
struct TuiState {
  MenuTable menuTable = {};                                  // filled once at start-up
  uint8_t reserveBlocks[RESERVE_BLOCKS][RESERVE_SIZE] = {};  // screens of windows opened without heap
  bool reserveInUse[RESERVE_BLOCKS] = {};                    // a window holds the block
  bool operator==(const TuiState &) const = default;
};

extern TuiState tuiState;

// Restores tuiState to its start value: no menus (their texts are pool
// blocks, released with the pool), every reserve block free.
void resetTuiState();
void addMenuTitle(const char *text);
void addMenuEntry(const char *text, const char *help, int title, MenuHandler handler);
void drawMenuTitle(int title, int foreground, int hot, int background);
void drawMenuBar();
// The title of the bar under the last mouse event when it is a press of the
// left button, or -1.
int clickedMenuTitle();
// Runs a pull-down list; the chosen entry's index, or KEY_ESC, KEY_LEFT or
// KEY_RIGHT, or KEY_MOUSE for a click on a title of the bar (clickedMenuTitle).
int pullDownList(int left, int top, int right, int bottom, int count, char *const *texts, char *const *helps,
                 int background, int foreground, int hot, int selectedForeground, int selectedBackground);
// Runs the pull-down of title n, and its neighbours on Left and Right; calls
// the chosen handler. Returns the title selected afterwards.
int runPullDown(int n);
// The main loop; never returns. onQuitRequest runs when Ctrl-C has asked
// to quit.
[[noreturn]] void runMainMenu(int selected, MenuHandler onQuitRequest);

#include "tui/choice_list.h"
#include "tui/fields.h"

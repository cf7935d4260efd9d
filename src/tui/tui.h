// tui.h - the text user interface: pop-up windows over a saved screen, list
// lines, the hidden cursor, the message box, the menu bar with its pull-down
// menus and the main loop. Chief header of the tui subsystem.
#pragma once
#include <cstdint>

#include "platform/memory.h"
#include "tui/saved_block.h"

// Key codes (an extended key is 0x80 plus its scan code).
constexpr int KEY_BACKSPACE = 0x08;
constexpr int KEY_ENTER = 0x0D;
constexpr int KEY_ESC = 0x1B;
constexpr int KEY_UP = 0xC8;
constexpr int KEY_DOWN = 0xD0;
constexpr int KEY_LEFT = 0xCB;
constexpr int KEY_RIGHT = 0xCD;
constexpr int KEY_HOME = 0xC7;
constexpr int KEY_END = 0xCF;
constexpr int KEY_PGUP = 0xC9;
constexpr int KEY_PGDN = 0xD1;
constexpr int KEY_DELETE = 0xD3;
constexpr int KEY_F1 = 0xBB;

// Screen attributes of the colour scheme.
constexpr int ATTR_DESKTOP = 0x17;
constexpr int ATTR_MENU = 0x70;
constexpr int ATTR_HOT = 0x74;
constexpr int ATTR_SELECTED = 0x0F;
constexpr int ATTR_BAR_BLANK = 0x77;
constexpr int ATTR_DIALOG = 0x4F;
constexpr int ATTR_SUMMARY = 0x1F;
constexpr int ATTR_HIDDEN_RED = 0x44;

// Frame styles of openWindow.
constexpr int FRAME_CUSTOM = 0;
constexpr int FRAME_DOUBLE = 1;
constexpr int FRAME_SINGLE = 2;
constexpr int FRAME_DOUBLE_SIDES = 4;

// Reads one key: its character, or 0x80 plus the scan code of an extended key.
int readKey();

// Saves the screen under a framed, shadowed window and draws it; the console
// window is left at (left, top)-(right, bottom + 1) in the window's attribute.
// For FRAME_CUSTOM, frameChars gives top-left, top-right, bottom-left,
// bottom-right, horizontal and vertical. Returns the saved block, or null
// when it cannot be allocated (nothing is drawn then).
SavedBlock openWindow(int left, int top, int right, int bottom, int background, int foreground, int style,
                      const uint8_t *frameChars = nullptr);
// Puts the saved block back over the window and its shadow and releases it.
void closeWindow(int left, int top, int right, int bottom, SavedBlock block);
// Writes a text at the cursor with its hot letter in the hot colour (the '~'
// not shown). Returns the number of characters shown.
int writeHotText(const char *text, int foreground, int hot);
// Paints list line `row` (0-based) of the current window: a blank, the text
// with its hot letter, then hidden blanks up to `width` shown characters.
void drawListLine(int row, const char *text, int foreground, int hot, int background, int width);
// Writes two blanks in the attribute and steps back over them.
void hideCursor(int attribute);
// Shows a one-line message in a red window for two seconds.
void messageBox(const char *text);

using MenuHandler = void (*)();

constexpr int MAX_MENU_TITLES = 10;
constexpr int MAX_MENU_ENTRIES = 10;

struct MenuTitle {
  char *title;                              // heap copy, '~' included
  char *entries[MAX_MENU_ENTRIES];          // heap copies of the entry texts
  char *helps[MAX_MENU_ENTRIES];            // heap copies of the help lines
  uint8_t entryCount;
  uint8_t column;                           // bar column of the first shown character
  uint8_t titleWidth;                       // shown characters of the title
  uint8_t entryWidth;                       // widest entry's shown characters
  MenuHandler handlers[MAX_MENU_ENTRIES];   // null: the entry does nothing
};

struct MenuTable {
  MenuTitle titles[MAX_MENU_TITLES];
  int16_t count;
};

extern MenuTable menuTable;  // filled once at start-up

// Empties the menu table (start-up and test fixtures; strings are not released).
void resetMenus();
void addMenuTitle(const char *text);
void addMenuEntry(const char *text, const char *help, int title, MenuHandler handler);
void drawMenuTitle(int title, int foreground, int hot, int background);
void drawMenuBar();
// Runs a pull-down list; the chosen entry's index, or KEY_ESC, KEY_LEFT or KEY_RIGHT.
int pullDownList(int left, int top, int right, int bottom, int count, char *const *texts, char *const *helps,
                 int background, int foreground, int hot, int selectedForeground, int selectedBackground);
// Runs the pull-down of title n, and its neighbours on Left and Right; calls
// the chosen handler. Returns the title selected afterwards.
int runPullDown(int n);
// The main loop; never returns.
[[noreturn]] void runMainMenu(int selected);

#include "tui/choice_list.h"
#include "tui/fields.h"

// tui.h - the text user interface: pop-up windows over a saved screen, list
// lines, the hidden cursor, the message box, the menu bar with its pull-down
// menus and the main loop. The header every screen of the program includes.
#pragma once
#include <cstdint>

#include "platform/console/console.h"
#include "platform/console/keys.h"
#include "platform/console/mouse.h"
#include "platform/memory/memory.h"
#include "tui/tui_state.h"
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

// Shows a one-line message in a red window for two seconds.
void messageBox(const char *text);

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

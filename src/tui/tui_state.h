// tui_state.h - the tui layer's one state record: the menu table and the
// reserve blocks that windows fall back on when the heap is exhausted.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/console/console.h"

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

// The tui layer's one state record (tui_state.cpp).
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

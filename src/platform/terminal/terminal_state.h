// terminal_state.h - everything the terminal front end keeps, in one record
// shared by its files: the terminal taken or not, what it shows, the keys
// read and not yet decoded, the colour scheme and the graphics picture shown.
// The signal handlers' records are apart (terminal_signals.cpp): a handler may
// touch nothing but them.
#pragma once
#include <cstdint>
#include <ctime>
#include <deque>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/graphics/graphics_braille.h"
#include "platform/graphics/graphics_types.h"
#include "platform/terminal/screen_fit.h"

// Two instants alike (for the records' comparisons).
inline bool operator==(const timespec &a, const timespec &b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// How the visible graphics page is shown (graphics_present.cpp).
struct PictureState {
  int chosen = 0;  // output picked for this run
  GraphicsOutput output = OUTPUT_BRAILLE;
  int windowPixelWidth = 0;  // from the terminal's ESC [ 14 t answer
  int windowPixelHeight = 0;
  int shownValid = 0;                // our picture is on the screen
  unsigned shownGeneration = 0;      // visible page generation it shows
  int shownCols = 0, shownRows = 0;  // terminal size it was made for
  int presented = 0;                 // lastPresent is set
  timespec lastPresent{};            // when the last frame went out
  int savedCursor = -1;              // cursor visibility before graphics, -1 none
  std::vector<BrailleCell> cells;    // scratch for a braille frame
  std::vector<uint8_t> scaled;       // scratch for a scaled page
  std::string bytes, picture;        // scratch for a picture's bytes
  bool operator==(const PictureState &) const = default;
};

struct TerminalState {
  int active = 0;                    // initscr done, not yet ended
  ScreenCells shown{};               // what the terminal shows
  ScreenCells fitted{};              // the model as laid out on the terminal
  int shownValid = 0;                // shown[] matches the terminal
  int shownRows = 0;                 // rows of shown[] on the terminal
  uint32_t shownGeneration = 0;      // con.generation when last shown
  long long lastPollNs = 0;          // when the terminal was last asked for keys
  int outputFd = STDOUT_FILENO;      // where the terminal's bytes go
  int inputFd = STDIN_FILENO;        // where its keys come from
  int silentReads = 0;               // input ready but no byte, in a row
  int tooSmall = 0;                  // the notice is up instead of the screen
  int quitAsked = 0;                 // q or Ctrl-C typed at the notice, not yet read
  int pairs[16][16]{};               // ncurses pair per colour, 0 = not made
  int colourIndex[16]{};             // terminal colour showing each VGA colour
  int colourCount = 16;              // distinct colours: 16, or 8 (bright as bold)
  std::vector<unsigned char> input;  // bytes read and not yet decoded
  std::deque<int> codes;             // decoded key codes not yet read
  PictureState picture;              // the graphics page as shown
  bool operator==(const TerminalState &) const = default;
};

extern TerminalState term;  // the one terminal

// Back to the start state; the terminal must not be taken (resetTerminal
// gives it back first).
void resetTerminalState();

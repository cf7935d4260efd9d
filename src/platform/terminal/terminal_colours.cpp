// terminal_colours.cpp - maps the 16 VGA colours onto the terminal's colours.
#include "platform/terminal/terminal_colours.h"

#include <curses.h>

#include "platform/graphics/graphics.h"
#include "platform/graphics/graphics_state.h"
#include "platform/terminal/terminal_state.h"

namespace {
int distance(int r1, int g1, int b1, int r2, int g2, int b2) {
  return (r1 - r2) * (r1 - r2) + (g1 - g2) * (g1 - g2) + (b1 - b2) * (b1 - b2);
}
}  // namespace

// Green (2) and bright (8) keep their bits while bits 1 and 4 trade places: 12 gives 8 + 1 = 9.
int vgaToAnsi(int c) { return (c & 0x0A) | ((c & 1) << 2) | ((c & 4) >> 2); }

// Exhaustive search by squared distance. Indices 0..15 are left out because terminals often
// redefine them. For 170,170,170 the cube's best is 145 (175 each, distance 75), but grey 248 (168
// each, distance 12) wins.
int nearest256(int red, int green, int blue) {
  static const int LEVELS[6] = {0, 95, 135, 175, 215, 255};
  int best = 16, bestDistance = 1 << 30;
  for (int i = 0; i < 216; i++) {
    int d = distance(red, green, blue, LEVELS[i / 36], LEVELS[(i / 6) % 6], LEVELS[i % 6]);
    if (d < bestDistance) best = 16 + i, bestDistance = d;
  }
  for (int i = 0; i < 24; i++) {
    int v = 8 + 10 * i;
    int d = distance(red, green, blue, v, v, v);
    // Strictly less, so on a tie the cube entry found first stays.
    if (d < bestDistance) best = 232 + i, bestDistance = d;
  }
  return best;
}

void setUpTerminalColours() {
  term.colourCount = 16;
  if (can_change_color() && COLORS >= 16) {
    for (int c = 0; c < 16; c++) {
      // ncurses takes components of 0..1000, so 255 becomes 1000.
      init_extended_color(c, standardRgb[c][0] * 1000 / 255, standardRgb[c][1] * 1000 / 255,
                          standardRgb[c][2] * 1000 / 255);
      term.colourIndex[c] = c;
    }
  } else if (COLORS >= 256) {
    for (int c = 0; c < 16; c++)
      term.colourIndex[c] = nearest256(standardRgb[c][0], standardRgb[c][1], standardRgb[c][2]);
  } else if (COLORS >= 16) {
    for (int c = 0; c < 16; c++) term.colourIndex[c] = vgaToAnsi(c);
  } else {
    term.colourCount = 8;
    // The bright bit is dropped, so 12 and 4 both give 1; drawCell adds bold for foregrounds of 8
    // and up.
    for (int c = 0; c < 16; c++) term.colourIndex[c] = vgaToAnsi(c & 7);
  }
}

int terminalColourIndex(int c) { return term.colourIndex[c & 15]; }
int terminalColourCount() { return term.colourCount; }

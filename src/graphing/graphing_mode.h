// graphing_mode.h - graphing mode: the interactive picture of the current
// graph, its key loop with continuous motion, printing and the help screen.
#pragma once
#include <cstdint>

// What a graphing-mode key asks for.
constexpr int GRAPHING_EXIT = 0;    // Esc: leave graphing mode
constexpr int GRAPHING_REDRAW = 1;  // draw the picture again
constexpr int GRAPHING_KEEP = 2;    // leave the picture as it is and read the next key

// The Surface menu's Graph command: the interactive picture of the current graph.
void graphingMode();
// Entry: the toggles, the saved text screen, evaluation, the graphics mode.
// Returns 1, or 0 when refused (no current graph, no memory; a message box
// has said so and nothing else has changed).
int enterGraphingMode();
// One pass of the frame loop: draws and shows a frame, then takes keys until
// one asks for a redraw (returns 1) or is Esc (returns 0).
int graphingPass();
// The next key: in continuous motion with no key waiting, the last key
// again; otherwise one read. Letters come upper-cased.
int nextGraphingKey();
// Carries out one upper-cased key; returns GRAPHING_EXIT, _REDRAW or _KEEP.
int graphingCommand(int key);
// Exit: back to text mode with the saved text screen; a view that changed
// becomes the graph's kept view and graph.view is written.
void leaveGraphingMode();
// The help screen over the saved text screen, with the toggles' states;
// returns after a key with the graphics mode on again.
void showGraphHelp(const uint8_t *textScreenCopy, int showAxes, int continuous, int showGraph, int showLabels,
                   int decrease);

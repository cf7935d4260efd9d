// graphics_detect.h - which display the terminal suits, from its answers and
// its environment, and the questions that get the answers.
#pragma once
#include <string>

#include "platform/graphics/graphics_types.h"

// 1 when a primary device attributes answer (ESC [ ? 62 ; 4 ; ... c) lists
// parameter 4, sixel graphics.
int deviceAttributesHaveSixel(const char *answer);
// The window's pixel size from an ESC [ 4 ; height ; width t answer, or 0.
int parseWindowPixelSize(const char *answer, int *width, int *height);
// 1 inside tmux (TMUX set, or a TERM of tmux or screen).
int insideTmux(const char *term, const char *tmux);
// The display to use: the requested one, or for auto braille inside tmux,
// kitty in a kitty terminal, sixel where the device attributes list it, and
// braille otherwise. Null strings count as unset.
GraphicsOutput chooseGraphicsOutput(GraphicsOutput requested, const char *term, const char *tmux,
                                    const char *kittyWindowId, const char *deviceAttributes);

// Asks the terminal on /dev/tty for its pixel size and device attributes and
// collects what it answers within timeoutMs; 1 when the device attributes
// answer arrived.
int queryTerminalAnswers(std::string &answer, int timeoutMs);

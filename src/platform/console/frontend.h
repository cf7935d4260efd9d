// frontend.h - how the console is provided: the real terminal (default) or
// a headless key script for tests and scripted use, and the one way out of
// the program that gives the terminal back first.
#pragma once

enum FrontEndKind { FRONT_TERMINAL, FRONT_HEADLESS };

extern FrontEndKind frontEnd;  // chosen once by the command line

// Ends the process with the given exit status, first giving the terminal
// back exactly as it was found (alternate screen left, modes restored).
[[noreturn]] void platformExit(int status);

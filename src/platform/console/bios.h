// bios.h - what the PC's BIOS gave the program, kept by the platform layer:
// the keyboard-flags byte and the whole-second wait.
#pragma once
#include <cstdint>

#include "platform/console/keyboard_flags.h"  // NUM_LOCK_FLAG

uint8_t readKeyboardFlags();
void writeKeyboardFlags(uint8_t flags);

// Waits whole seconds: real time in the terminal, none in headless mode (a
// key script's <wait> actions happen here instead).
void waitSeconds(int seconds);

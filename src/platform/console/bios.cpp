// bios.cpp - the keyboard-flags byte the program keeps in place of the BIOS
// data area, and the whole-second wait.
#include "platform/console/bios.h"

#include "platform/console/console_state.h"
#include "platform/console/frontend.h"

uint8_t readKeyboardFlags() { return con.keyboardFlags; }
void writeKeyboardFlags(uint8_t flags) { con.keyboardFlags = flags; }

void waitSeconds(int seconds) { currentFrontEnd()->waitSeconds(seconds); }

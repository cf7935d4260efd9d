// bios.cpp - the keyboard-flags byte the program keeps in place of the BIOS
// data area, and the whole-second wait.
#include "platform/console/bios.h"

#include <unistd.h>

#include "platform/console/frontend.h"
#include "platform/script/headless.h"
#include "platform/terminal/terminal.h"

namespace {
uint8_t keyboardFlags = NUM_LOCK_FLAG;  // as a PC usually starts: Num Lock on
}

uint8_t readKeyboardFlags() { return keyboardFlags; }
void writeKeyboardFlags(uint8_t flags) { keyboardFlags = flags; }

void waitSeconds(int seconds) {
  if (frontEnd == FRONT_HEADLESS) {
    scriptWaitActions();
    return;
  }
  terminalPresentNow();
  if (seconds > 0) sleep(static_cast<unsigned>(seconds));
}

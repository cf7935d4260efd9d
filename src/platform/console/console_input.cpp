// console_input.cpp - the console's keyboard and mouse: codes from the front
// end chosen at start (terminal or key script). A mouse event goes on as the
// key KEY_MOUSE only while the reader accepts mouse events; otherwise it is
// dropped as if it had never come.
#include "platform/console/console.h"
#include "platform/console/frontend.h"
#include "platform/console/keys.h"
#include "platform/console/mouse.h"
#include "platform/console/terminal_input.h"
#include "platform/script/headless.h"

namespace {
struct InputState {
  int accepted = 0;      // mouse events go on to the reader
  int pendingScan = -1;  // KEY_MOUSE's scan code, after its 0 was read
  MouseEvent last{MOUSE_RELEASE, 0, 0, 0};
};
InputState input;

int frontRead() { return frontEnd == FRONT_HEADLESS ? scriptReadKeyByte() : terminalReadKeyByte(); }
int frontWaiting() { return frontEnd == FRONT_HEADLESS ? scriptKeyWaiting() : terminalKeyWaiting(); }
int frontPeek() { return frontEnd == FRONT_HEADLESS ? scriptPeekKeyByte() : terminalPeekKeyByte(); }
}  // namespace

void resetConsoleInput() { input = InputState(); }

int acceptMouseEvents(int on) {
  int previous = input.accepted;
  input.accepted = on ? 1 : 0;
  return previous;
}

MouseEvent lastMouseEvent() { return input.last; }

int readKeyByte() {
  if (input.pendingScan >= 0) {
    int scan = input.pendingScan;
    input.pendingScan = -1;
    return scan;
  }
  for (;;) {
    int code = frontRead();
    if (!isMouseCode(code)) return code;
    if (!input.accepted) continue;
    input.last = mouseEventOfCode(code);
    input.pendingScan = KEY_MOUSE - 0x80;
    return 0;
  }
}

int keyWaiting() {
  if (input.pendingScan >= 0) return 1;
  while (frontWaiting()) {
    if (input.accepted || !isMouseCode(frontPeek())) return 1;
    frontRead();  // a mouse event nobody takes
  }
  return 0;
}

int mouseEventWaiting() {
  if (!input.accepted || input.pendingScan >= 0) return 0;
  return isMouseCode(frontPeek()) ? 1 : 0;
}

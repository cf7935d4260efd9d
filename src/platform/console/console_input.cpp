// console_input.cpp - the console's keyboard and mouse: codes from the front
// end chosen at start (terminal or key script). A mouse event goes on as the
// key KEY_MOUSE only while the reader accepts mouse events; otherwise it is
// dropped as if it had never come. Ctrl-C becomes Esc and a quit request.
#include "platform/console/console.h"
#include "platform/console/frontend.h"
#include "platform/console/keys.h"
#include "platform/console/mouse.h"
#include "platform/terminal/terminal_input.h"
#include "platform/script/headless.h"

namespace {
struct InputState {
  int accepted = 0;      // mouse events go on to the reader
  int pendingScan = -1;  // KEY_MOUSE's scan code, after its 0 was read
  MouseEvent last{MOUSE_RELEASE, 0, 0, 0};
  int quitRequested = 0;           // Ctrl-C read, the main loop has not yet taken it
  int quitEscapes = 0;             // Escs still to give for it
  const char *question = nullptr;  // the urgent question, nullptr none
  const char *answerKeys = nullptr;
};
InputState input;

int frontRead() { return frontEnd == FRONT_HEADLESS ? scriptReadKeyByte() : terminalReadKeyByte(); }
int frontWaiting() { return frontEnd == FRONT_HEADLESS ? scriptKeyWaiting() : terminalKeyWaiting(); }
int frontPeek() { return frontEnd == FRONT_HEADLESS ? scriptPeekKeyByte() : terminalPeekKeyByte(); }

// An Esc the quit request still owes.
int quitEscapeDue() { return input.quitRequested && input.quitEscapes > 0; }
}  // namespace

void resetConsoleInput() { input = InputState(); }

void requestQuit() {
  input.quitRequested = 1;
  input.quitEscapes = QUIT_ESCAPES;
}

int takeQuitRequest() {
  int requested = input.quitRequested;
  input.quitRequested = 0;
  input.quitEscapes = 0;
  return requested;
}

void setUrgentQuestion(const char *text, const char *answerKeys) {
  input.question = text;
  input.answerKeys = text ? answerKeys : nullptr;
}

const char *urgentQuestion() { return input.question; }
const char *urgentAnswerKeys() { return input.answerKeys; }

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
  if (quitEscapeDue()) {
    input.quitEscapes--;
    return KEY_ESC;
  }
  for (;;) {
    int code = frontRead();
    if (code == KEY_CTRL_C) {
      requestQuit();
      input.quitEscapes--;
      return KEY_ESC;
    }
    if (!isMouseCode(code)) return code;
    if (!input.accepted) continue;
    input.last = mouseEventOfCode(code);
    input.pendingScan = KEY_MOUSE - 0x80;
    return 0;
  }
}

int keyWaiting() {
  if (input.pendingScan >= 0 || quitEscapeDue()) return 1;
  while (frontWaiting()) {
    if (input.accepted || !isMouseCode(frontPeek())) return 1;
    frontRead();  // a mouse event nobody takes
  }
  return 0;
}

int mouseEventWaiting() {
  if (!input.accepted || input.pendingScan >= 0 || quitEscapeDue()) return 0;
  return isMouseCode(frontPeek()) ? 1 : 0;
}

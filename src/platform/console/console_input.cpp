// console_input.cpp - the console's keyboard and mouse: codes from the front
// end in use (terminal or key script). A mouse event goes on as the
// key KEY_MOUSE only while the reader accepts mouse events; otherwise it is
// dropped as if it had never come. Ctrl-C becomes Esc and a quit request.
#include "platform/console/console_input.h"

#include "platform/console/console_state.h"
#include "platform/console/frontend.h"
#include "platform/console/keys.h"

namespace {

int frontRead() { return con.frontEnd->readCode(); }
int frontWaiting() { return con.frontEnd->codeWaiting(); }
int frontPeek() { return con.frontEnd->peekCode(); }

// An Esc the quit request still owes.
int quitEscapeDue() { return con.quitRequested && con.quitEscapes > 0; }
}  // namespace

void requestQuit() {
  con.quitRequested = 1;
  con.quitEscapes = QUIT_ESCAPES;
}

int takeQuitRequest() {
  int requested = con.quitRequested;
  con.quitRequested = 0;
  con.quitEscapes = 0;
  return requested;
}

void setUrgentQuestion(const char *text, const char *answerKeys) {
  con.question = text;
  con.answerKeys = text ? answerKeys : nullptr;
}

const char *urgentQuestion() { return con.question; }
const char *urgentAnswerKeys() { return con.answerKeys; }

int acceptMouseEvents(int on) {
  int previous = con.mouseAccepted;
  con.mouseAccepted = on ? 1 : 0;
  return previous;
}

MouseEvent lastMouseEvent() { return con.lastMouse; }

int readKeyByte() {
  if (con.pendingScan >= 0) {
    int scan = con.pendingScan;
    con.pendingScan = -1;
    return scan;
  }
  if (quitEscapeDue()) {
    con.quitEscapes--;
    return KEY_ESC;
  }
  for (;;) {
    int code = frontRead();
    if (code == KEY_CTRL_C) {
      requestQuit();
      con.quitEscapes--;
      return KEY_ESC;
    }
    if (!isMouseCode(code)) return code;
    if (!con.mouseAccepted) continue;
    con.lastMouse = mouseEventOfCode(code);
    con.pendingScan = KEY_MOUSE - 0x80;
    return 0;
  }
}

int keyWaiting() {
  if (con.pendingScan >= 0 || quitEscapeDue()) return 1;
  while (frontWaiting()) {
    if (con.mouseAccepted || !isMouseCode(frontPeek())) return 1;
    frontRead();  // a mouse event nobody takes
  }
  return 0;
}

int mouseEventWaiting() {
  if (!con.mouseAccepted || con.pendingScan >= 0 || quitEscapeDue()) return 0;
  return isMouseCode(frontPeek()) ? 1 : 0;
}

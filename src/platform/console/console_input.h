// console_input.h - the console's keyboard and mouse: the codes the front end
// in use supplies, as the program reads them. A mouse event goes on as the key
// KEY_MOUSE only while the reader accepts mouse events; Ctrl-C becomes Esc and
// a quit request.
#pragma once

#include "platform/console/mouse.h"

// Keyboard. readKeyByte blocks for one code without echo: a plain key gives
// its character, an extended key gives 0 and then, at the next read, its scan
// code. keyWaiting answers whether a code is waiting (1) or not (0).
int readKeyByte();
int keyWaiting();

// Ctrl-C (code 0x03, from the terminal or a key script) asks the program to
// quit: the read that meets it gives Esc and records a quit request; while
// the request stands, reads give Esc (at most QUIT_ESCAPES of them, so that
// a reader that ignores Esc reads real keys again) and closes whatever is
// open. The main loop takes the request and asks Quit's question.
constexpr int KEY_CTRL_C = 0x03;
constexpr int QUIT_ESCAPES = 16;
void requestQuit();
int takeQuitRequest();  // 1 when a quit was asked for; the request is cleared

// A question that must be answerable even on a terminal too small to show the
// screen: the terminal's notice shows text and lets the answer keys (and
// Ctrl-C) through. nullptr ends it.
void setUrgentQuestion(const char *text, const char *answerKeys);
const char *urgentQuestion();
const char *urgentAnswerKeys();

// Whether mouse events reach readKeyByte and keyWaiting (1) or are dropped
// (0, the start state). Returns the setting it replaces.
int acceptMouseEvents(int on);
// The event of the KEY_MOUSE read last.
MouseEvent lastMouseEvent();
// 1 when mouse events are accepted and the next input already received is
// one (the terminal is polled without showing anything and without the
// frame-rate wait: a reader uses it to take together the events that came
// while it drew).
int mouseEventWaiting();

// Accepts mouse events for as long as it lives, then puts back the setting
// it found.
class MouseEventsAccepted {
 public:
  MouseEventsAccepted() : previous_(acceptMouseEvents(1)) {}
  ~MouseEventsAccepted() { acceptMouseEvents(previous_); }
  MouseEventsAccepted(const MouseEventsAccepted &) = delete;
  MouseEventsAccepted &operator=(const MouseEventsAccepted &) = delete;

 private:
  int previous_;
};

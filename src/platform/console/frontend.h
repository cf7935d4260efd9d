// frontend.h - the front-end seam: what shows the console model (and the
// graphics page while a graphics mode is on) and supplies the keys and the
// mouse. The layers above talk to the console and the graphics kit only; the
// console and the kit talk to the front end in use through this interface.
// Front ends: the terminal (the interactive one this build links, see
// interactive_front_end.h) and a key script (headless, platform/script).
// Another interactive front end (a browser) is another implementation of
// FrontEnd, linked in place of the terminal.
#pragma once
#include <string>

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;

  // The next key or mouse code (mouse.h), waiting for one; the console turns
  // codes into what readKeyByte gives.
  virtual int readCode() = 0;
  // 1 when a code is waiting (the screen is shown first), else 0.
  virtual int codeWaiting() = 0;
  // The next code already received, or -1; shows nothing and never waits.
  virtual int peekCode() = 0;
  // The whole-second wait: the screen shown, then the time passed (or, for
  // a key script, what it set for the wait done instead).
  virtual void waitSeconds(int seconds) = 0;
  // The visible graphics page was switched while a graphics mode is on: it
  // is shown at once.
  virtual void graphicsPageShown() = 0;
  // The graphics mode has ended: the picture goes and the text screen is
  // shown in full again.
  virtual void graphicsEnded() = 0;
  // Gives back what the front end took (the terminal exactly as it was
  // found), before the program writes to its standard output or ends.
  virtual void stop() = 0;
  // Back to the start state, after giving back what it took (the program's
  // reset between runs and tests).
  virtual void reset() = 0;
};

// The front end in use, null while none is chosen (the program chooses at
// start: the interactive one, or a key script for a headless run).
void useFrontEnd(FrontEnd *frontEnd);
FrontEnd *currentFrontEnd();

// Work to save before a signal ends the program (a front end that holds a
// terminal runs it at the key wait after the signal, with the terminal still
// taken). Returns a line to print once the screen has been given back
// (empty: nothing to say). Kept until the console's reset.
using EndingSignalRescue = std::string (*)();
void setEndingSignalRescue(EndingSignalRescue rescue);
EndingSignalRescue endingSignalRescue();

// Gives the front end's screen back (FrontEnd::stop); nothing without one.
void stopFrontEnd();

// Ends the process with the given exit status, first giving the terminal
// back exactly as it was found (alternate screen left, modes restored).
[[noreturn]] void platformExit(int status);

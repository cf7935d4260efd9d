// terminal_signals.h - the signals of a program that holds the terminal.
// Handlers only record a signal (or, for a fault, write the bytes that give
// the terminal back and end the process); the terminal front end acts on a
// record at its next key wait, where ordinary code may run: a signal that
// ends the program first has the rescue hook save the user's work, a stop
// gives the terminal back and takes it again on continue. The rescue hook
// is the front-end seam's (platform/console/frontend.h).
#pragma once
#include <string>
#include <termios.h>

// Installs the handlers (before the terminal is taken, so that ncurses keeps
// its own off the signals we catch). Removing puts every caught signal back
// to its default action.
void installTerminalSignals();
void removeTerminalSignals();
// Once the curses library has set its own SIGWINCH handler: a resize is
// also recorded for waitForInput, which then ends even when the signal came
// just before it began (the library's flag alone is seen only at a read).
void watchWindowSize();

// What must be written to fd, and the terminal modes set there, to give the
// terminal back from a handler; bytes are copied (at most 255). active 0
// says the terminal is not ours at the moment (stopped, or given back).
void setEmergencyRestore(int fd, const char *bytes, long length, const termios *saved);
void setEmergencyRestoreActive(int active);

// The signal that asked the program to end and has not yet been acted on,
// or 0.
int pendingEndSignal();
// Records an end as if sig had arrived (the terminal's input has gone).
void requestEnd(int sig);
// Asks for a stop as SIGTSTP does; wholeGroup stops the process group, as
// the terminal's own suspend character would.
void requestStop(int wholeGroup);
// 0 when no stop is waiting, 1 for the process, 2 for its process group;
// the request is cleared.
int takeStopRequest();

// Waits for input on fd for timeoutMs (-1: no limit). A recorded signal
// that arrives before or during the wait ends it without a race; so does a
// resize (INPUT_INTERRUPTED), which the caller's next read reports.
enum InputWait { INPUT_READY, INPUT_TIMEOUT, INPUT_INTERRUPTED, INPUT_SIGNALLED };
InputWait waitForInput(int fd, int timeoutMs);

// Stops the process (or its group) with SIGTSTP's default action; returns
// once it has been continued, with the handler back in place.
void stopProcess(int wholeGroup);
// Ends the process with sig's default action (killed by sig, as the shell
// and the parent see it).
[[noreturn]] void endWithDefaultAction(int sig);

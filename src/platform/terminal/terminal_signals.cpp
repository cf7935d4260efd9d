// terminal_signals.cpp - the handlers of the terminal front end and the
// waits that see their records. A signal that ends the program by default
// is recorded and acted on at the next key wait; if a second one comes, or
// no key wait is reached within RESCUE_DEADLINE_SECONDS, or the signal is a
// fault, the handler gives the terminal back itself with nothing but
// write(2) and tcsetattr and ends the process with the signal's default
// action. SIGTSTP is recorded as a stop request.
#include "platform/terminal/terminal_signals.h"

#include <csignal>
#include <cstring>
#include <poll.h>
#include <unistd.h>

#include "platform/files/live_temporaries.h"
#include "platform/files/safe_file.h"

namespace {

constexpr unsigned RESCUE_DEADLINE_SECONDS = 10;  // longest wait for a key wait to act on an ending signal

// Ending by default, acted on at the next key wait (the real-time signals too).
constexpr int ENDING_SIGNALS[] = {
    SIGHUP,    SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGIO,
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};
// Faults: the program cannot go on to a key wait.
constexpr int FAULT_SIGNALS[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};

volatile sig_atomic_t pendingSignal = 0;  // the ending signal recorded, 0 none
volatile sig_atomic_t stopRequest = 0;    // 1 stop the process, 2 its group
volatile sig_atomic_t windowResized = 0;  // SIGWINCH came since the last wait looked
struct sigaction cursesWindowHandler {};  // the curses library's own SIGWINCH handler, which ours passes on to

struct EmergencyRestore {
  volatile sig_atomic_t active = 0;  // the terminal is ours: give it back
  int fd = -1;
  char bytes[256]{};
  long length = 0;
  int haveModes = 0;
  termios modes{};
};
EmergencyRestore restore;

// Room for the fault handler when the fault is a stack overflow.
alignas(16) char alternateStack[64 * 1024];

// Removes the temporaries of files being written when the process ends
// here, in the handler (async-signal-safe calls only).
void cleanUpFilesOnFatalSignal() { removeLiveTemporaries(); }

// Gives the terminal back from a handler and ends the process with sig.
[[noreturn]] void endFromHandler(int sig) {
  if (restore.active) {
    restore.active = 0;
    writeAll(restore.fd, restore.bytes, static_cast<size_t>(restore.length));
    if (restore.haveModes) tcsetattr(restore.fd, TCSANOW, &restore.modes);
  }
  cleanUpFilesOnFatalSignal();
  endWithDefaultAction(sig);
}

void onEndingSignal(int sig) {
  if (pendingSignal == 0) {
    pendingSignal = sig;
    alarm(RESCUE_DEADLINE_SECONDS);
    return;
  }
  endFromHandler(pendingSignal);  // a second signal, or the deadline: no key wait came
}

void onFault(int sig) { endFromHandler(sig); }

void onStop(int) {
  if (stopRequest == 0) stopRequest = 1;
}

// Records the resize for the wait, then lets the curses library note it too,
// so that its next read reports the new size.
void onWindowSize(int sig, siginfo_t *info, void *context) {
  windowResized = 1;
  const struct sigaction &next = cursesWindowHandler;
  if (next.sa_flags & SA_SIGINFO) {
    if (next.sa_sigaction) next.sa_sigaction(sig, info, context);
  } else if (next.sa_handler != SIG_DFL && next.sa_handler != SIG_IGN && next.sa_handler) {
    next.sa_handler(sig);
  }
}

void setHandler(int sig, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = flags;  // no SA_RESTART: a blocked read or wait ends with EINTR
  sigemptyset(&action.sa_mask);
  sigaction(sig, &action, nullptr);
}

void unblock(int sig) {
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, sig);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
}

template <typename F>
void forEachEndingSignal(F f) {
  for (int sig : ENDING_SIGNALS) f(sig);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; sig++) f(sig);
}

// The signals whose arrival must end a wait for input.
sigset_t waitSignals() {
  sigset_t set;
  sigemptyset(&set);
  forEachEndingSignal([&](int sig) { sigaddset(&set, sig); });
  sigaddset(&set, SIGTSTP);
  sigaddset(&set, SIGWINCH);
  return set;
}

}  // namespace

void installTerminalSignals() {
  stack_t stack{};
  stack.ss_sp = alternateStack;
  stack.ss_size = sizeof alternateStack;
  sigaltstack(&stack, nullptr);
  forEachEndingSignal([](int sig) { setHandler(sig, onEndingSignal, 0); });
  for (int sig : FAULT_SIGNALS) setHandler(sig, onFault, SA_ONSTACK);
  setHandler(SIGTSTP, onStop, 0);
}

void removeTerminalSignals() {
  forEachEndingSignal([](int sig) { setHandler(sig, SIG_DFL, 0); });
  for (int sig : FAULT_SIGNALS) setHandler(sig, SIG_DFL, 0);
  setHandler(SIGTSTP, SIG_DFL, 0);
}

void watchWindowSize() {
  struct sigaction current {};
  sigaction(SIGWINCH, nullptr, &current);
  if ((current.sa_flags & SA_SIGINFO) && current.sa_sigaction == onWindowSize) return;  // watching already
  cursesWindowHandler = current;
  struct sigaction action {};
  action.sa_sigaction = onWindowSize;
  action.sa_flags = (cursesWindowHandler.sa_flags & SA_RESTART) | SA_SIGINFO;  // as the library asked
  sigemptyset(&action.sa_mask);
  sigaction(SIGWINCH, &action, nullptr);
}

void setEmergencyRestore(int fd, const char *bytes, long length, const termios *saved) {
  restore.active = 0;
  restore.fd = fd;
  restore.length = length < static_cast<long>(sizeof restore.bytes) ? length : 0;
  std::memcpy(restore.bytes, bytes, static_cast<size_t>(restore.length));
  restore.haveModes = saved != nullptr;
  if (saved) restore.modes = *saved;
  restore.active = 1;
}

void setEmergencyRestoreActive(int active) { restore.active = active && restore.fd >= 0; }

int pendingEndSignal() { return pendingSignal; }

void requestEnd(int sig) {
  if (pendingSignal == 0) pendingSignal = sig;
}

void requestStop(int wholeGroup) { stopRequest = wholeGroup ? 2 : 1; }

int takeStopRequest() {
  int request = stopRequest;
  stopRequest = 0;
  return request;
}

InputWait waitForInput(int fd, int timeoutMs) {
  sigset_t caught = waitSignals(), previous;
  sigprocmask(SIG_BLOCK, &caught, &previous);
  InputWait result;
  if (pendingSignal || stopRequest) {
    result = INPUT_SIGNALLED;
  } else if (windowResized) {  // came after the last look, before this wait blocked it
    result = INPUT_INTERRUPTED;
  } else {
    pollfd input{fd, POLLIN, 0};
    timespec limit{timeoutMs / 1000, (timeoutMs % 1000) * 1000000L};
    int n = ppoll(&input, 1, timeoutMs < 0 ? nullptr : &limit, &previous);
    if (n > 0)
      result = INPUT_READY;
    else if (n == 0)
      result = INPUT_TIMEOUT;
    else
      result = pendingSignal || stopRequest ? INPUT_SIGNALLED : INPUT_INTERRUPTED;
  }
  windowResized = 0;  // the caller reads next, where the curses library reports the resize
  sigprocmask(SIG_SETMASK, &previous, nullptr);
  return result;
}

void stopProcess(int wholeGroup) {
  setHandler(SIGTSTP, SIG_DFL, 0);
  unblock(SIGTSTP);
  if (wholeGroup)
    kill(0, SIGTSTP);
  else
    raise(SIGTSTP);
  // Continued.
  setHandler(SIGTSTP, onStop, 0);
}

void endWithDefaultAction(int sig) {
  setHandler(sig, SIG_DFL, 0);
  unblock(sig);
  raise(sig);
  _exit(128 + sig);  // a signal whose default is not to end
}

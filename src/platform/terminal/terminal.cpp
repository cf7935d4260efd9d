// terminal.cpp - the terminal front end: shows the 80x25 console model at
// the top left of the terminal through ncursesw (on 24 rows as screen_fit
// lays it out) and reads keys as raw bytes.
// The terminal is taken over lazily, at the first key read or test, so that
// everything start-up prints (the banner, a failure message) goes to the
// normal screen. Output is sent only when the program reads or tests for a
// key, and only the cells that changed since the last present.
// Escape sequences: all text output goes through ncurses (alternate screen,
// colours, cursor, the mouse's click reports); raw bytes are written for the
// graphics display and for the mouse modes ncurses does not set: button-event
// tracking (drags) and the SGR report format, ESC [ ? 1002 h and
// ESC [ ? 1006 h on taking the terminal, the same with l on giving it back.
// Signals are acted on where keys are awaited (terminal_signals): an ending
// signal runs the rescue and gives the terminal back, Ctrl-Z (a byte in raw
// mode) or SIGTSTP gives it back, stops, and on continue takes it again and
// repaints the same screen. Keys typed under the too-small notice are dropped,
// but for q and Ctrl-C, which ask to quit, and the answers to an urgent
// question, which the notice shows.
#include "platform/terminal/terminal.h"

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <curses.h>
#include <deque>
#include <string>
#include <termios.h>
#include <sys/ioctl.h>
#include <ctime>
#include <unistd.h>
#include <vector>

#include "platform/console/console.h"
#include "platform/console/cp437.h"
#include "platform/console/frontend.h"
#include "platform/console/key_queue.h"
#include "platform/console/mouse.h"
#include "platform/graphics/graphics.h"
#include "platform/terminal/graphics_present.h"
#include "platform/terminal/key_decode.h"
#include "platform/terminal/screen_fit.h"
#include "platform/terminal/terminal_colours.h"
#include "platform/terminal/terminal_screen.h"
#include "platform/terminal/terminal_signals.h"
#include "platform/terminal/terminal_state.h"

namespace {
constexpr int ESC_WAIT_MS = 25;                  // how long a lone Esc waits for the rest of a sequence
constexpr long long POLL_INTERVAL_NS = 1000000;  // shortest time between two polls for keys
constexpr char MOUSE_ON[] = "\x1b[?1002h\x1b[?1006h";
constexpr char MOUSE_OFF[] = "\x1b[?1006l\x1b[?1002l";

long long nowNs() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

void drawCell(int row, int col, uint8_t ch, uint8_t attribute) {
  int fg = attribute & 15, bg = attribute >> 4;
  attr_t attrs = A_NORMAL;
  if (terminalColourCount() < 16 && fg >= 8) attrs |= A_BOLD;
  int pair = terminalColourPair(fg, bg);
  wchar_t text[2] = {static_cast<wchar_t>(cp437ToUnicode[ch]), 0};
  cchar_t cell;
  setcchar(&cell, text, attrs, 0, &pair);
  mvadd_wch(row, col, &cell);
}

// Mouse reports on: ncurses asks for clicks (and stops them at endwin); the
// drags and the SGR format are ours.
void mouseOn() {
  mousemask(BUTTON1_PRESSED | BUTTON1_RELEASED | REPORT_MOUSE_POSITION | BUTTON4_PRESSED | BUTTON5_PRESSED, nullptr);
  terminalWriteBytes(MOUSE_ON, sizeof MOUSE_ON - 1);
}

// Our mouse modes off; endwin, which follows, turns off ncurses' own.
void mouseOff() { terminalWriteBytes(MOUSE_OFF, sizeof MOUSE_OFF - 1); }

// What gives the terminal back from a signal handler: our mouse modes and
// ncurses' click reports off, attributes, palette and cursor reset, the
// alternate screen left; then the modes found at start.
void armEmergencyRestore(const termios *saved) {
  std::string bytes = MOUSE_OFF;
  bytes += "\x1b[?1000l";
  auto add = [&](const char *capability) {
    const char *text = tigetstr(capability);
    if (text && text != reinterpret_cast<const char *>(-1)) bytes += text;
  };
  add("sgr0");
  if (can_change_color()) add("oc");
  add("cnorm");
  add("rmcup");
  setEmergencyRestore(term.outputFd, bytes.data(), static_cast<long>(bytes.size()), saved);
}

void start(const char *termName = nullptr, FILE *out = nullptr, FILE *in = nullptr) {
  std::setlocale(LC_ALL, "");
  std::fflush(stdout);
  installTerminalSignals();  // first: ncurses then leaves the signals we catch alone
  term.outputFd = out ? fileno(out) : STDOUT_FILENO;
  term.inputFd = in ? fileno(in) : STDIN_FILENO;
  termios found{};
  int haveModes = tcgetattr(term.outputFd, &found) == 0;
  set_escdelay(ESC_WAIT_MS);
  if (out) {
    newterm(termName, out, in);
  } else {
    initscr();
  }
  watchWindowSize();
  raw();
  noecho();
  nonl();
  keypad(stdscr, FALSE);  // sequences are decoded by us, unknown ones dropped
  intrflush(stdscr, FALSE);
  meta(stdscr, TRUE);
  if (has_colors()) {
    start_color();
    setUpTerminalColours();
  }
  term.active = 1;
  term.shownValid = 0;
  std::memset(term.pairs, 0, sizeof term.pairs);
  mouseOn();
  armEmergencyRestore(haveModes ? &found : nullptr);
}

// The notice in short lines (ncurses wraps a line wider than the terminal),
// in the terminal's own colours so that any terminal shows it.
void showTooSmall(int cols, int rows) {
  attrset(A_NORMAL);
  erase();
  mvprintw(0, 0, "Meshview needs at least %dx%d;", SCREEN_COLS, MIN_TERMINAL_ROWS);
  mvprintw(1, 0, "this terminal is %dx%d.", cols, rows);
  if (const char *question = urgentQuestion())
    mvprintw(3, 0, "%s", question);
  else
    mvprintw(3, 0, "Enlarge the window, or press q to quit.");
  refresh();
}

// A byte typed under the notice: what goes on to the program, or -1.
int keyAtNotice(int c) {
  const char *answers = urgentAnswerKeys();
  if (c == KEY_CTRL_C || (!answers && (c == 'q' || c == 'Q'))) {
    if (term.quitAsked) return -1;  // one request at a time
    term.quitAsked = 1;
    return KEY_CTRL_C;
  }
  if (answers && c > 0 && std::strchr(answers, c)) return c;
  return -1;
}

void presentText() {
  if (term.shownValid && term.shownGeneration == consoleGeneration) return;  // nothing new
  int rows, cols;
  getmaxyx(stdscr, rows, cols);
  (void)cols;
  TextInfo info;
  readTextInfo(&info);
  int row = info.winTop + info.curY - 2, col = info.winLeft + info.curX - 2;
  int shownRows = fitScreen(screenCells, rows, term.fitted, &row);
  if (shownRows != term.shownRows) term.shownValid = 0;
  for (int r = 0; r < shownRows; r++)
    for (int c = 0; c < SCREEN_COLS; c++) {
      const uint8_t *cell = term.fitted[r][c];
      if (term.shownValid && cell[0] == term.shown[r][c][0] && cell[1] == term.shown[r][c][1]) continue;
      drawCell(r, c, cell[0], cell[1]);
      term.shown[r][c][0] = cell[0];
      term.shown[r][c][1] = cell[1];
    }
  term.shownValid = 1;
  term.shownRows = shownRows;
  term.shownGeneration = consoleGeneration;
  curs_set(1);
  move(row, col);
  refresh();
}

void present() {
  if (!term.active) start();
  int rows, cols;
  getmaxyx(stdscr, rows, cols);
  if (rows < MIN_TERMINAL_ROWS || cols < SCREEN_COLS) {
    if (!term.tooSmall) {  // keys typed ahead would act unseen: dropped
      term.codes.clear();
      term.input.clear();
      term.quitAsked = 0;
      if (graphicsActive()) graphicsHide();
      clearok(curscr, TRUE);  // pixels ncurses does not know of go too
    }
    showTooSmall(cols, rows);
    term.tooSmall = 1;
    return;
  }
  if (term.tooSmall) {
    term.tooSmall = 0;
    terminalRedrawText();
    graphicsForgetShown();  // the next picture is drawn whole
  }
  if (graphicsActive()) {
    graphicsPresent(0);
    return;
  }
  presentText();
}

// What fetchByte found besides a byte.
constexpr int FETCH_NONE = -1;          // no byte within the time
constexpr int FETCH_RESIZED = -2;       // the terminal was resized (the screen has been repainted)
constexpr int FETCH_SIGNALLED = -3;     // a signal waits to be acted on
constexpr int CTRL_Z = 0x1A;            // the terminal's suspend key, which raw mode passes on as a byte
constexpr int SILENT_READS_GONE = 100;  // ready input without a byte this often in a row: the terminal has gone

// One byte from the terminal within timeoutMs (-1: wait), or a FETCH_ code.
int fetchByte(int timeoutMs) {
  InputWait waited = waitForInput(term.inputFd, timeoutMs);
  if (waited == INPUT_SIGNALLED) return FETCH_SIGNALLED;
  timeout(0);
  int c = getch();
  if (c == KEY_RESIZE || c > 255) {
    terminalRedrawText();
    present();
    return FETCH_RESIZED;
  }
  if (c == ERR) {
    // A terminal that hangs up stays readable and gives no byte, for ever.
    if (waited == INPUT_READY && ++term.silentReads >= SILENT_READS_GONE) requestEnd(SIGHUP);
    return FETCH_NONE;
  }
  term.silentReads = 0;
  return c;
}

void queueKey(int key) { queueKeyCodes(term.codes, key); }

// Decodes input into key codes until one is queued; when block is 0, stops
// as soon as the terminal has nothing more to give.
void pumpKeys(int block) {
  while (term.codes.empty()) {
    while (!term.input.empty()) {
      int consumed = 0, key = 0;
      MouseEvent mouse{};
      KeyDecodeResult r =
          decodeKeyBytes(term.input.data(), static_cast<int>(term.input.size()), &consumed, &key, &mouse);
      if (r == DECODE_INCOMPLETE) break;
      term.input.erase(term.input.begin(), term.input.begin() + consumed);
      if (r == DECODE_KEY) queueKey(key);
      if (r == DECODE_MOUSE) term.codes.push_back(mouseCode(mouse));
    }
    if (!term.codes.empty()) return;
    int c = fetchByte(term.input.empty() ? (block ? -1 : 0) : ESC_WAIT_MS);
    if (c == FETCH_RESIZED) continue;
    if (c == FETCH_SIGNALLED) return;
    if (c == CTRL_Z) {
      requestStop(1);
      return;
    }
    if (c == FETCH_NONE) {
      if (term.input.empty()) return;
      // The rest of a sequence never came: a lone Esc is the Esc key, a
      // broken sequence is dropped.
      if (term.input.size() == 1 && term.input[0] == 0x1B) queueKey(0x1B);
      term.input.clear();
      continue;
    }
    if (term.tooSmall) {  // nothing else acts while the screen cannot be seen
      int key = keyAtNotice(c);
      if (key >= 0) term.codes.push_back(key);
      continue;
    }
    term.input.push_back(static_cast<unsigned char>(c));
  }
}

// Gives the terminal back and stops; on continue takes it again and shows
// exactly what it showed.
void suspend(int wholeGroup) {
  if (!term.active) {
    stopProcess(wholeGroup);
    return;
  }
  setEmergencyRestoreActive(0);
  mouseOff();
  endwin();
  std::fflush(stdout);
  stopProcess(wholeGroup);
  terminalRedrawText();
  graphicsForgetShown();
  refresh();  // the terminal modes and the alternate screen again
  mouseOn();
  setEmergencyRestoreActive(1);
  present();
}

// A signal asked the program to end: the rescue runs while the terminal is
// still taken, its note is printed once the terminal is given back.
[[noreturn]] void endOnSignal(int sig) {
  std::string note;
  if (EndingSignalRescue rescue = endingSignalRescue()) note = rescue();
  terminalStop();
  if (!note.empty()) std::fprintf(stderr, "%s\n", note.c_str());
  std::fflush(stderr);
  endWithDefaultAction(sig);
}

// Acts on what the handlers recorded; called where the program waits for
// keys, the only place ordinary code may run for them.
void actOnSignals() {
  if (int sig = pendingEndSignal()) endOnSignal(sig);
  if (int stop = takeStopRequest()) suspend(stop == 2);
}

int popCode() {
  int code = term.codes.front();
  term.codes.pop_front();
  if (code == KEY_CTRL_C) term.quitAsked = 0;
  return code;
}

int nextCode() {
  for (;;) {
    actOnSignals();
    if (!term.codes.empty()) return popCode();
    present();
    pumpKeys(1);
  }
}

int codeReady() {
  actOnSignals();
  if (!term.codes.empty()) return 1;
  present();
  // Printing tests for Escape after every byte: asking the terminal once a
  // millisecond is as quick for the user and costs almost nothing.
  long long now = nowNs();
  if (now - term.lastPollNs < POLL_INTERVAL_NS) return 0;
  term.lastPollNs = now;
  pumpKeys(0);
  actOnSignals();  // a Ctrl-Z just read
  return term.codes.empty() ? 0 : 1;
}

int codeAhead() {
  if (term.codes.empty() && term.active) pumpKeys(0);
  return term.codes.empty() ? -1 : term.codes.front();
}

// The terminal as the console's front end.
class TerminalFrontEnd : public FrontEnd {
 public:
  int readCode() override { return nextCode(); }
  int codeWaiting() override { return codeReady(); }
  int peekCode() override { return codeAhead(); }
  void waitSeconds(int seconds) override {
    present();
    if (seconds > 0) sleep(static_cast<unsigned>(seconds));
  }
  void graphicsPageShown() override {
    if (term.active) graphicsPresent(1);
  }
  void graphicsEnded() override {
    if (term.active) graphicsLeaveTerminal();
  }
  void stop() override { terminalStop(); }
  void reset() override {
    terminalStop();
    resetTerminalState();
  }
};
TerminalFrontEnd terminalFront;
}  // namespace

FrontEnd &terminalFrontEnd() { return terminalFront; }

void terminalStartOn(const char *termName, FILE *out, FILE *in) {
  start(termName, out, in);
  setEmergencyRestoreActive(0);
  removeTerminalSignals();
}

void terminalStop() {
  if (!term.active) return;
  term.active = 0;
  setEmergencyRestoreActive(0);
  mouseOff();
  endwin();
  std::fflush(stdout);
}

void terminalPresentNow() { present(); }

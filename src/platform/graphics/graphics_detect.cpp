// graphics_detect.cpp - which display the terminal can take: kitty from the
// environment, sixel from the terminal's primary device attributes, braille
// inside tmux and everywhere else; and the terminal's window size in pixels.
// Escape sequences: ESC [ 14 t (report window size in pixels), ESC [ c
// (primary device attributes).
#include "platform/graphics/graphics_detect.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int startsWith(const char *text, const char *prefix) { return std::strncmp(text, prefix, std::strlen(prefix)) == 0; }

// The numbers of a control sequence "ESC [ <lead> n ; n ; ... <final>" found
// in answer; how many were read (up to max), -1 when there is none.
int parseSequence(const char *answer, const char *lead, char final, long *numbers, int max) {
  for (const char *p = std::strstr(answer, lead); p; p = std::strstr(p + 1, lead)) {
    const char *q = p + std::strlen(lead);
    int count = 0;
    while (true) {
      char *end = nullptr;
      long value = std::strtol(q, &end, 10);
      if (end == q) break;
      if (count < max) numbers[count] = value;
      count++;
      q = end;
      if (*q != ';') break;
      q++;
    }
    if (*q == final) return count < max ? count : max;
  }
  return -1;
}

long elapsedMs(const timespec &since) {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (now.tv_sec - since.tv_sec) * 1000 + (now.tv_nsec - since.tv_nsec) / 1000000;
}

}  // namespace

int deviceAttributesHaveSixel(const char *answer) {
  long numbers[32];
  int count = parseSequence(answer, "\x1b[?", 'c', numbers, 32);
  for (int k = 0; k < count; k++)
    if (numbers[k] == 4) return 1;
  return 0;
}

int parseWindowPixelSize(const char *answer, int *width, int *height) {
  long numbers[3];
  if (parseSequence(answer, "\x1b[4;", 't', numbers, 3) != 2 || numbers[0] <= 0 || numbers[1] <= 0) return 0;
  *height = static_cast<int>(numbers[0]);
  *width = static_cast<int>(numbers[1]);
  return 1;
}

int insideTmux(const char *term, const char *tmux) {
  return (tmux && *tmux) || (term && (startsWith(term, "tmux") || startsWith(term, "screen")));
}

GraphicsOutput chooseGraphicsOutput(GraphicsOutput requested, const char *term, const char *tmux,
                                    const char *kittyWindowId, const char *deviceAttributes) {
  if (requested != OUTPUT_AUTO) return requested;
  if (insideTmux(term, tmux)) return OUTPUT_BRAILLE;
  if ((term && std::strcmp(term, "xterm-kitty") == 0) || (kittyWindowId && *kittyWindowId)) return OUTPUT_KITTY;
  if (deviceAttributes && deviceAttributesHaveSixel(deviceAttributes)) return OUTPUT_SIXEL;
  return OUTPUT_BRAILLE;
}

// Asks the terminal on /dev/tty for its window size in pixels and its device
// attributes and collects what it answers within timeoutMs (the device
// attributes answer, which every terminal gives, ends the wait); 1 when the
// device attributes answer arrived.
int queryTerminalAnswers(std::string &answer, int timeoutMs) {
  answer.clear();
  int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return 0;
  termios saved, quiet;
  int haveTermios = tcgetattr(fd, &saved) == 0;
  if (haveTermios) {
    quiet = saved;
    quiet.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    quiet.c_cc[VMIN] = 0;
    quiet.c_cc[VTIME] = 0;
    tcsetattr(fd, TCSANOW, &quiet);
  }
  static const char query[] = "\x1b[14t\x1b[c";
  int done = 0;
  if (write(fd, query, sizeof query - 1) == static_cast<ssize_t>(sizeof query - 1)) {
    timespec start;
    clock_gettime(CLOCK_MONOTONIC, &start);
    long waited;
    while (!done && (waited = elapsedMs(start)) < timeoutMs) {
      pollfd p = {fd, POLLIN, 0};
      if (poll(&p, 1, static_cast<int>(timeoutMs - waited)) <= 0) break;
      char buffer[256];
      ssize_t n = read(fd, buffer, sizeof buffer);
      if (n <= 0) break;
      answer.append(buffer, static_cast<size_t>(n));
      long ignored[1];
      done = parseSequence(answer.c_str(), "\x1b[?", 'c', ignored, 1) >= 0;
    }
  }
  if (haveTermios) tcsetattr(fd, TCSANOW, &saved);
  close(fd);
  return done;
}

// printer_port.cpp - the printer ports on Linux: one destination per port,
// opened for appending at the start of a print job and closed at its end,
// with the bytes held back in a small buffer; a terminal destination is put
// in raw mode and, for a COM port, given the speed and framing of the job.
// The destination stays non-blocking: while it is full a write waits with
// poll() in slices, asking the wait hook between them, up to the time-out.
#include "platform/ports/printer_port.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>

#include "platform/ports/printer_port_state.h"

PortState ports;

namespace {
const char *const PORT_NAMES[PRINTER_PORT_COUNT] = {"LPT1", "LPT2", "COM1", "COM2", "COM3", "COM4"};
constexpr int WAIT_SLICE_MS = 50;

bool serialPort(int port) { return port >= FIRST_SERIAL_PORT; }
int readyStatus(int port) {
  return serialPort(port) ? COM_STATUS_SENDER_EMPTY | COM_STATUS_HOLDING_EMPTY
                          : LPT_STATUS_NOT_BUSY | LPT_STATUS_SELECTED;
}
int errorStatus(int port) { return serialPort(port) ? COM_STATUS_TIMEOUT : LPT_STATUS_IO_ERROR; }

int jobStatus() {
  if (ports.fd < 0) return 0;
  return ports.failure ? ports.failure : readyStatus(ports.port);
}

long millisecondsSince(std::chrono::steady_clock::time_point t) {
  return static_cast<long>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t).count());
}

// Writes the held bytes. Any error ends the job's output; so does a
// destination that takes nothing for the time-out, or a wait the hook ends.
// The bytes not written are dropped.
void writeHeld() {
  const uint8_t *p = ports.held;
  int left = ports.heldCount;
  ports.heldCount = 0;
  auto progress = std::chrono::steady_clock::now();
  while (left > 0 && !ports.failure) {
    ssize_t n = write(ports.fd, p, static_cast<size_t>(left));
    if (n > 0) {
      p += n;
      left -= static_cast<int>(n);
      progress = std::chrono::steady_clock::now();
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
      ports.writeError = n == 0 ? EIO : errno;
      ports.failure = errorStatus(ports.port);  // EPIPE, ENOSPC, EIO ..
      break;
    }
    long waited = millisecondsSince(progress);
    if (waited >= ports.timeoutMs) {
      ports.failure = errorStatus(ports.port);
      break;
    }
    pollfd ready{ports.fd, POLLOUT, 0};
    poll(&ready, 1, static_cast<int>(std::min<long>(WAIT_SLICE_MS, ports.timeoutMs - waited)));
    if (ports.waitHook && ports.waitHook()) ports.failure = PORT_STATUS_ABORTED;
  }
}

// Raw output and input: no byte of a bit image may be translated.
void makeRaw(int fd) {
  termios t;
  if (tcgetattr(fd, &t) != 0) return;
  cfmakeraw(&t);
  t.c_cflag |= CLOCAL | CREAD;
  tcsetattr(fd, TCSANOW, &t);
}

speed_t speedOf(int code) {
  static const speed_t SPEEDS[8] = {B110, B150, B300, B600, B1200, B2400, B4800, B9600};
  return SPEEDS[code & 7];
}

int portIndexOf(const std::string &name) {
  std::string upper;
  for (char c : name) upper.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  if (!upper.empty() && upper.back() == ':') upper.pop_back();
  for (int k = 0; k < PRINTER_PORT_COUNT; k++)
    if (upper == PORT_NAMES[k]) return k;
  return -1;
}
}  // namespace

void resetPrinterPorts() {
  closePrinterPort();
  ports = PortState{};
}

void ignoreBrokenPipes() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, nullptr);
}

void setPortWaitHook(int (*hook)()) { ports.waitHook = hook; }

void setPortTimeoutMs(int ms) { ports.timeoutMs = ms; }

int readPortDestination(const char *nameEqualsPath, int *port, std::string *path) {
  const char *equals = std::strchr(nameEqualsPath, '=');
  if (!equals || !equals[1]) return 0;
  int named = portIndexOf(std::string(nameEqualsPath, equals));
  if (named < 0) return 0;
  *port = named;
  *path = equals + 1;
  return 1;
}

int setPortDestination(const char *nameEqualsPath) {
  int port;
  std::string path;
  if (!readPortDestination(nameEqualsPath, &port, &path)) return 0;
  ports.destinations[port] = path;
  ports.descriptors[port] = -1;
  return 1;
}

void setPortDescriptor(int port, int fd) {
  if (port >= 0 && port < PRINTER_PORT_COUNT) ports.descriptors[port] = fd;
}

int portWriteError() { return ports.writeError; }

const char *portDestination(int port) {
  return port >= 0 && port < PRINTER_PORT_COUNT ? ports.destinations[port].c_str() : nullptr;
}

const char *portName(int port) { return port >= 0 && port < PRINTER_PORT_COUNT ? PORT_NAMES[port] : nullptr; }

int openPrinterPort(int port) {
  closePrinterPort();
  ignoreBrokenPipes();
  const char *path = portDestination(port);
  if (!path) return errorStatus(port);
  ports.writeError = 0;
  // Not blocking while opening: a pipe without a reader (ENXIO) or a serial
  // line without carrier fails or opens at once instead of hanging the
  // program; and not blocking later, so that writeHeld can wait in slices.
  int fd = ports.descriptors[port] >= 0
               ? fcntl(ports.descriptors[port], F_DUPFD_CLOEXEC, 0)
               : open(path, O_WRONLY | O_APPEND | O_CREAT | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) {
    ports.writeError = errno;
    return errorStatus(port);
  }
  if (isatty(fd)) makeRaw(fd);
  ports.fd = fd;
  ports.port = port;
  ports.failure = 0;
  ports.heldCount = 0;
  return readyStatus(port);
}

// The parameter byte: speed in bits 7-5, parity in bits 4-3 (odd 01, even
// 11, none otherwise), two stop bits in bit 2, data bits 5 + bits 1-0.
void serialLineSettings(uint8_t parameters, termios *t) {
  cfsetospeed(t, speedOf(parameters >> 5));
  cfsetispeed(t, speedOf(parameters >> 5));
  t->c_cflag &= ~static_cast<tcflag_t>(PARENB | PARODD | CSTOPB | CSIZE);
  int parity = (parameters >> 3) & 3;
  if (parity == 1) t->c_cflag |= PARENB | PARODD;
  if (parity == 3) t->c_cflag |= PARENB;
  if (parameters & 0x04) t->c_cflag |= CSTOPB;
  static const tcflag_t SIZES[4] = {CS5, CS6, CS7, CS8};
  t->c_cflag |= SIZES[parameters & 3];
}

int setSerialParameters(uint8_t parameters) {
  if (ports.fd < 0 || !isatty(ports.fd)) return 0;
  termios t;
  if (tcgetattr(ports.fd, &t) != 0) return 0;
  serialLineSettings(parameters, &t);
  return tcsetattr(ports.fd, TCSANOW, &t) == 0 ? 1 : 0;
}

int portOutByte(uint8_t byte) {
  if (ports.fd < 0 || ports.failure) return jobStatus();
  ports.held[ports.heldCount++] = byte;
  if (ports.heldCount == HELD_BYTES) writeHeld();
  return jobStatus();
}

int flushPrinterPort() {
  if (ports.fd >= 0) writeHeld();
  return jobStatus();
}

int closePrinterPort() {
  int status = flushPrinterPort();
  if (ports.fd >= 0) close(ports.fd);
  ports.fd = -1;
  return status;
}

int printerPortOpen() { return ports.fd >= 0 ? 1 : 0; }

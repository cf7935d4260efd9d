// printer_port.cpp - the printer ports on Linux: one destination per port,
// opened for appending at the start of a print job and closed at its end,
// with the bytes held back in a small buffer; a terminal destination is put
// in raw mode and, for a COM port, given the speed and framing of the job.
#include "platform/ports/printer_port.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <string>

namespace {
const char *const PORT_NAMES[PRINTER_PORT_COUNT] = {"LPT1", "LPT2", "COM1", "COM2", "COM3", "COM4"};
const char *const DEFAULT_DESTINATIONS[PRINTER_PORT_COUNT] = {"lpt1.prn", "lpt2.prn", "com1.prn",
                                                              "com2.prn", "com3.prn", "com4.prn"};
constexpr int HELD_BYTES = 4096;

struct PortState {
  std::string destinations[PRINTER_PORT_COUNT] = {  // where each port sends; set by --port
      DEFAULT_DESTINATIONS[0], DEFAULT_DESTINATIONS[1], DEFAULT_DESTINATIONS[2],
      DEFAULT_DESTINATIONS[3], DEFAULT_DESTINATIONS[4], DEFAULT_DESTINATIONS[5]};
  int fd = -1;                                   // the open port's destination, -1 when none
  int heldCount = 0;                             // bytes waiting in held
  uint8_t held[HELD_BYTES];                      // bytes not yet written
};
PortState ports;

void writeHeld() {
  const uint8_t *p = ports.held;
  int left = ports.heldCount;
  while (left > 0) {
    ssize_t n = write(ports.fd, p, static_cast<size_t>(left));
    if (n <= 0) break;  // the bytes are lost, as on a port nobody listens to
    p += n;
    left -= static_cast<int>(n);
  }
  ports.heldCount = 0;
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
  for (int k = 0; k < PRINTER_PORT_COUNT; k++) ports.destinations[k] = DEFAULT_DESTINATIONS[k];
}

int setPortDestination(const char *nameEqualsPath) {
  const char *equals = std::strchr(nameEqualsPath, '=');
  if (!equals || !equals[1]) return 0;
  int port = portIndexOf(std::string(nameEqualsPath, equals));
  if (port < 0) return 0;
  ports.destinations[port] = equals + 1;
  return 1;
}

const char *portDestination(int port) {
  return port >= 0 && port < PRINTER_PORT_COUNT ? ports.destinations[port].c_str() : nullptr;
}

const char *portName(int port) { return port >= 0 && port < PRINTER_PORT_COUNT ? PORT_NAMES[port] : nullptr; }

int openPrinterPort(int port) {
  closePrinterPort();
  const char *path = portDestination(port);
  int serial = port >= FIRST_SERIAL_PORT;
  if (!path) return serial ? COM_STATUS_TIMEOUT : LPT_STATUS_IO_ERROR;
  // Not blocking while opening: a pipe without a reader or a serial line
  // without carrier fails or opens at once instead of hanging the program.
  int fd = open(path, O_WRONLY | O_APPEND | O_CREAT | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return serial ? COM_STATUS_TIMEOUT : LPT_STATUS_IO_ERROR;
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  if (isatty(fd)) makeRaw(fd);
  ports.fd = fd;
  ports.heldCount = 0;
  return serial ? COM_STATUS_SENDER_EMPTY | COM_STATUS_HOLDING_EMPTY : LPT_STATUS_NOT_BUSY | LPT_STATUS_SELECTED;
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

void portOutByte(uint8_t byte) {
  if (ports.fd < 0) return;
  ports.held[ports.heldCount++] = byte;
  if (ports.heldCount == HELD_BYTES) writeHeld();
}

void closePrinterPort() {
  if (ports.fd < 0) return;
  writeHeld();
  close(ports.fd);
  ports.fd = -1;
}

int printerPortOpen() { return ports.fd >= 0 ? 1 : 0; }

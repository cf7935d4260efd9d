// print_driver.cpp - the printer driver: the five print modes, the job's
// state, the serial parameter byte, the bytes sent through the port, the
// printer's set-up and the page eject, and the test for Escape between bytes.
#include "model/model_state.h"
#include "model/settings.h"
#include "platform/console/console.h"
#include "platform/ports/printer_port.h"
#include "print/print.h"
#include "tui/tui.h"

const PrintMode printModes[PRINT_MODE_COUNT] = {
    {Star9Pin, "Draft Quality", 480, 432, 1, sendDraft9},   {Star9Pin, "High Quality", 1920, 1296, 3, sendHigh9},
    {Star24Pin, "Draft Quality", 480, 432, 1, sendDraft24}, {Star24Pin, "Medium Quality", 1440, 1296, 3, sendMedium24},
    {Star24Pin, "High Quality", 2880, 1296, 3, sendHigh24},
};

PrintState printState;

void resetPrintState() { printState = PrintState{}; }

const PrintMode *findPrintMode(int printerType, int entry) {
  for (const PrintMode &m : printModes)
    if (m.printerType == printerType && entry-- == 0) return &m;
  return nullptr;
}

int qualityEntries(int printerType, const char **entries) {
  int count = 0;
  for (const PrintMode &m : printModes)
    if (m.printerType == printerType) entries[count++] = m.quality;
  return count;
}

void selectPrintMode(const PrintMode *mode) { printState.printJob.mode = mode; }

uint8_t serialParameterByte(const Settings &s) {
  static const uint8_t PARITY[3] = {0x00, 0x08, 0x18};
  return static_cast<uint8_t>(((s.baudRate & 7) << 5) | PARITY[s.parity % 3] | (s.stopBits ? 0x04 : 0x00) |
                              (s.dataBits ? 0x03 : 0x02));
}

namespace {
// What a port status means for the job: 0 while it takes bytes,
// PRINT_ABORTED once the user gave up waiting for it or it failed; the
// first failure of a job shows "Printer error".
int checkPrinter(int status) {
  if (status & PORT_STATUS_ABORTED) return PRINT_ABORTED;
  int errors = printState.printJob.printerPort < FIRST_SERIAL_PORT
                   ? LPT_STATUS_IO_ERROR | LPT_STATUS_OUT_OF_PAPER | LPT_STATUS_ACKNOWLEDGE
                   : COM_STATUS_TIMEOUT;
  if (!(status & errors)) return 0;
  if (!printState.printerErrorShown) messageBox("Printer error");
  printState.printerErrorShown = 1;
  return PRINT_ABORTED;
}

// The port's wait hook while a job runs: Escape gives up on a printer that
// takes no bytes.
int escapeWhileWaiting() { return escapeWaiting(1); }
}  // namespace

int printerOut(uint8_t byte) { return checkPrinter(portOutByte(byte)); }

namespace {
void sendBytes(const uint8_t *bytes, int count) {
  for (int i = 0; i < count; i++) printerOut(bytes[i]);
}
}  // namespace

// A port whose destination cannot be opened reports an I/O error (parallel)
// or a time-out (serial); either stops the job before anything is sent.
int initPrinter() {
  printState.printerErrorShown = 0;
  setPortWaitHook(escapeWhileWaiting);
  if (checkPrinter(openPrinterPort(printState.printJob.printerPort))) return 1;
  if (printState.printJob.printerPort >= FIRST_SERIAL_PORT)
    setSerialParameters(serialParameterByte(modelState.settings));
  static const uint8_t SETUP_9PIN[3] = {0x1B, 0x33, 0x01};   // ESC 3 1: lines of 1/216 inch
  static const uint8_t SETUP_24PIN[3] = {0x1B, 0x41, 0x08};  // ESC A 8: lines of 8/60 inch
  sendBytes(printState.printJob.mode->printerType == Star9Pin ? SETUP_9PIN : SETUP_24PIN, 3);
  return 0;
}

// The page's bytes are all written here, so that a printer failing on the
// last of them is reported too.
void ejectPage() {
  static const uint8_t EJECT[3] = {0x1B, 0x1B, 0x0C};
  sendBytes(EJECT, 3);
  checkPrinter(flushPrinterPort());
}

int escapeWaiting(int stopAtEscape) {
  int escape = 0;
  while (keyWaiting()) {
    if (readKey() != KEY_ESC) continue;
    escape = 1;
    if (stopAtEscape) break;
  }
  return escape;
}

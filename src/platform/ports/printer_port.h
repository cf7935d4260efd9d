// printer_port.h - the printer and serial ports LPT1, LPT2 and COM1 to COM4:
// each sends its bytes to a destination the user controls, by default a file
// named after the port (lpt1.prn ..) in the current directory, opened for
// appending for each print job. Takes the place of the BIOS port services.
#pragma once
#include <cstdint>

struct termios;

constexpr int PRINTER_PORT_COUNT = 6;  // LPT1, LPT2, COM1 .. COM4
constexpr int FIRST_SERIAL_PORT = 2;   // ports from COM1 on are serial

// Parallel printer status bits, as the printer service reports them.
constexpr int LPT_STATUS_IO_ERROR = 0x08;
constexpr int LPT_STATUS_SELECTED = 0x10;
constexpr int LPT_STATUS_OUT_OF_PAPER = 0x20;
constexpr int LPT_STATUS_ACKNOWLEDGE = 0x40;
constexpr int LPT_STATUS_NOT_BUSY = 0x80;
// Serial line status bits, as the serial service reports them (high byte).
constexpr int COM_STATUS_TIMEOUT = 0x80;
constexpr int COM_STATUS_SENDER_EMPTY = 0x40;
constexpr int COM_STATUS_HOLDING_EMPTY = 0x20;

// Sends port NAME to PATH for "NAME=PATH" (NAME is LPT1, LPT2, COM1 .. COM4
// in either case, a trailing ':' allowed; PATH not empty). Returns 1, or 0
// when the text is not of that form.
int setPortDestination(const char *nameEqualsPath);
// The destination of port 0..5 (a file name or device path).
const char *portDestination(int port);
// The port's name as the user types it ("LPT1" .. "COM4"), or null.
const char *portName(int port);
// Back to the default destinations, with no port open (start-up, tests).
void resetPrinterPorts();

// Opens port 0..5 for a print job (closing one left open) and reads its
// status. For LPT1 and LPT2 the printer status: LPT_STATUS_NOT_BUSY |
// LPT_STATUS_SELECTED when the destination is open for appending,
// LPT_STATUS_IO_ERROR when it cannot be opened. For COM ports the line
// status: the two empty bits, or COM_STATUS_TIMEOUT when it cannot be opened.
int openPrinterPort(int port);
// Sets a terminal destination of the open port up from the serial parameter
// byte (speed, parity, stop bits, data bits); other destinations need
// nothing. Returns 1 when a terminal was set up, 0 otherwise.
int setSerialParameters(uint8_t parameters);
// Puts the speed, parity, stop bits and data bits of the serial parameter
// byte into terminal settings, leaving the rest of them as they are.
void serialLineSettings(uint8_t parameters, termios *t);
// Sends one byte to the open port; nothing happens when none is open.
// Errors are not reported.
void portOutByte(uint8_t byte);
// Sends what is still held back and closes the open port, if any.
void closePrinterPort();
// 1 while a port is open.
int printerPortOpen();

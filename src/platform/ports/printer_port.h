// printer_port.h - the printer and serial ports LPT1, LPT2 and COM1 to COM4:
// each sends its bytes to a destination the user controls, by default a file
// named after the port (lpt1.prn ..) in the current directory, opened for
// appending for each print job. Takes the place of the BIOS port services.
// A destination that stops taking bytes (a stalled pipe, a printer off line)
// never holds the program for long: a write waits in short slices, asking a
// hook whether the user gave up, and times out.
#pragma once
#include <cstdint>
#include <string>

#include "platform/ports/printer_port_state.h"  // the ports' record, and how many ports there are

struct termios;

constexpr int FIRST_SERIAL_PORT = 2;  // ports from COM1 on are serial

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
// Beyond the bits of either service: a write waited for a port that took no
// bytes and the user gave up (the wait hook answered 1).
constexpr int PORT_STATUS_ABORTED = 0x100;

// Sends port NAME to PATH for "NAME=PATH" (NAME is LPT1, LPT2, COM1 .. COM4
// in either case, a trailing ':' allowed; PATH not empty). Returns 1, or 0
// when the text is not of that form.
int setPortDestination(const char *nameEqualsPath);
// Reads "NAME=PATH" as setPortDestination does, setting nothing: 1 with the
// port's number and the path, or 0.
int readPortDestination(const char *nameEqualsPath, int *port, std::string *path);
// Sends port 0..5 to the open descriptor fd (which the caller keeps and
// closes) in place of its destination, until setPortDestination names one
// again or the ports are reset; -1 goes back to the destination.
void setPortDescriptor(int port, int fd);
// The errno of what failed the last job that was opened (the open, or the
// write that ended its output), 0 while none did.
int portWriteError();
// The destination of port 0..5 (a file name or device path).
const char *portDestination(int port);
// The port's name as the user types it ("LPT1" .. "COM4"), or null.
const char *portName(int port);
// Back to the default destinations, with no port open, no wait hook and the
// time-out of 10 seconds (start-up, tests).
void resetPrinterPorts();
// Writing to a pipe whose reader has gone becomes an error the write
// reports instead of a signal that ends the program. Meant for start-up;
// openPrinterPort calls it too, so that it holds for every print job.
void ignoreBrokenPipes();
// While the open port takes no bytes, a write waits for it in slices of
// 50 ms and calls hook after each; when it returns 1 (Escape was pressed)
// the write gives up. Null: no hook.
void setPortWaitHook(int (*hook)());
// How long a write waits without one byte taken before the port reports a
// time-out; 10000 after resetPrinterPorts.
void setPortTimeoutMs(int ms);

// Opens port 0..5 for a print job (closing one left open) and reads its
// status. For LPT1 and LPT2 the printer status: LPT_STATUS_NOT_BUSY |
// LPT_STATUS_SELECTED when the destination is open for appending,
// LPT_STATUS_IO_ERROR when it cannot be opened. For COM ports the line
// status: the two empty bits, or COM_STATUS_TIMEOUT when it cannot be opened.
// Opening never waits: a pipe without a reader cannot be opened.
int openPrinterPort(int port);
// Sets a terminal destination of the open port up from the serial parameter
// byte (speed, parity, stop bits, data bits); other destinations need
// nothing. Returns 1 when a terminal was set up, 0 otherwise.
int setSerialParameters(uint8_t parameters);
// Puts the speed, parity, stop bits and data bits of the serial parameter
// byte into terminal settings, leaving the rest of them as they are.
void serialLineSettings(uint8_t parameters, termios *t);
// Sends one byte to the open port (bytes are held back and written 4096 at
// a time) and returns the port's status: that of openPrinterPort while the
// bytes go; once a write has failed or timed out, LPT_STATUS_IO_ERROR (LPT)
// or COM_STATUS_TIMEOUT (COM) alone; PORT_STATUS_ABORTED alone once a wait
// was given up. After either the job's bytes are dropped. 0 when no port is
// open.
int portOutByte(uint8_t byte);
// Writes what is held back to the open port; its status as portOutByte
// gives it.
int flushPrinterPort();
// Writes what is still held back and closes the open port, if any. Returns
// the port's last status as portOutByte gives it, 0 when none was open.
int closePrinterPort();
// 1 while a port is open.
int printerPortOpen();

// printer_port_state.h - everything the printer ports keep, in one record:
// where each port sends, the open job's destination and its bytes held back,
// the wait hook and the time-out; resetPrinterPorts (printer_port.h) puts it
// back.
#pragma once
#include <cstdint>
#include <string>

constexpr int PRINTER_PORT_COUNT = 6;  // LPT1, LPT2, COM1 .. COM4

constexpr const char *DEFAULT_PORT_DESTINATIONS[PRINTER_PORT_COUNT] = {"lpt1.prn", "lpt2.prn", "com1.prn",
                                                                       "com2.prn", "com3.prn", "com4.prn"};
constexpr int HELD_BYTES = 4096;
constexpr int DEFAULT_TIMEOUT_MS = 10000;

struct PortState {
  std::string destinations[PRINTER_PORT_COUNT] = {  // where each port sends; set by --port
      DEFAULT_PORT_DESTINATIONS[0], DEFAULT_PORT_DESTINATIONS[1], DEFAULT_PORT_DESTINATIONS[2],
      DEFAULT_PORT_DESTINATIONS[3], DEFAULT_PORT_DESTINATIONS[4], DEFAULT_PORT_DESTINATIONS[5]};
  int descriptors[PRINTER_PORT_COUNT] = {-1, -1, -1,
                                         -1, -1, -1};  // set by setPortDescriptor, in place of the destination
  int fd = -1;                                         // the open port's destination, -1 when none
  int writeError = 0;                                  // errno of the write that failed the job
  int port = 0;                                        // the open port's number
  int failure = 0;                                     // the job's error or abort status, 0 while bytes go
  int heldCount = 0;                                   // bytes waiting in held
  uint8_t held[HELD_BYTES]{};                          // bytes not yet written
  int (*waitHook)() = nullptr;                         // asked between the slices of a wait
  int timeoutMs = DEFAULT_TIMEOUT_MS;                  // a wait without progress this long is a time-out
  bool operator==(const PortState &) const = default;
};

extern PortState ports;  // the ports

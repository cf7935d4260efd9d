// settings_record.h - the type of the options record and its defaults
// (settings.h has what works on it).
#pragma once
#include <cstdint>

#include "platform/ports/printer_port.h"

// Printer types.
constexpr int16_t Star9Pin = 0;
constexpr int16_t Star24Pin = 1;

constexpr int PORT_COUNT = PRINTER_PORT_COUNT;     // LPT1:, LPT2:, COM1: .. COM4:
constexpr int FIRST_COM_PORT = FIRST_SERIAL_PORT;  // ports from here on are serial
constexpr int MAX_ANGLE_STEP = 15;                 // degrees per arrow key, at most

struct Settings {
  int16_t printerType;         // Star9Pin or Star24Pin; byte 0 of setup.dat
  int16_t printerPort;         // 0 LPT1: .. 5 COM4:; byte 1
  int16_t graphInColor;        // 1: height colours when the display can; byte 2
  int16_t useDoubleBuffering;  // 1: draw on a hidden page and flip; byte 3
  int16_t angleStep;           // degrees per arrow key, 1..15; byte 4
  int16_t baudRate;            // 0..7: 110 .. 9600 baud; not saved
  int16_t parity;              // 0 none, 1 odd, 2 even; not saved
  int16_t stopBits;            // 0 one, 1 two; not saved
  int16_t dataBits;            // 0 seven, 1 eight; not saved
  bool operator==(const Settings &) const = default;
};

// The options of a run without setup.dat.
constexpr Settings DEFAULT_SETTINGS = {Star9Pin, 0, 0, 1, 3, 0, 0, 0, 0};

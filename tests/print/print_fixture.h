// print_fixture.h - what the print tests share: a fixture whose printer
// ports all send to files in a temporary directory, the bytes a port
// received, hex texts of byte strings, and the dots of the band buffer read
// back as raster positions.
#pragma once
#include <cstdio>
#include <set>
#include <string>
#include <utility>

#include "model/model_state.h"
#include "model/settings.h"
#include "platform/ports/printer_port.h"
#include "print/print.h"
#include "test_support.h"

using Dots = std::set<std::pair<int, int>>;  // (column, raster row)

// Bytes from a text of hex pairs ("1B 2A 00").
inline std::string hexBytes(const char *text) {
  std::string out;
  unsigned value;
  int used;
  while (std::sscanf(text, " %x%n", &value, &used) == 1) {
    out.push_back(static_cast<char>(value));
    text += used;
  }
  return out;
}

// The band buffer's dots of a band (the planes and columns the job sends) starting at raster row `first`, read back
// through the layout of the job's printer: 9-pin passes interleave rows,
// 24-pin planes stack them.
inline Dots bandDots(int first) {
  Dots dots;
  const PrintMode &m = *printState.printJob.mode;
  for (int p = 0; p < m.passes; p++) {
    for (int x = 0; x < m.rasterWidth; x++) {
      for (int bit = 0; bit < 8; bit++) {
        if (!(printState.bandBuffer[p][x] & (1 << bit))) continue;
        int r = m.printerType == Star9Pin ? (7 - bit) * m.passes + p : p * 8 + (7 - bit);
        dots.insert({x, first + r});
      }
    }
  }
  return dots;
}

// Each test runs in a temporary directory with every port sending to a file
// there, the job reset and an empty key script.
class PrintFixture : public testing::Test {
 protected:
  TempDir dir;

  void SetUp() override {
    resetPrinterPorts();
    for (int port = 0; port < PRINTER_PORT_COUNT; port++) {
      std::string spec = std::string(portName(port)) + "=" + portFile(port);
      ASSERT_EQ(setPortDestination(spec.c_str()), 1);
    }
    resetPrintState();
    resetSettings();
    startScript("");
  }
  void TearDown() override { resetPrinterPorts(); }

  std::string portFile(int port) const { return (dir / (std::string(portName(port)) + ".out")).string(); }
  // Everything port `port` has received, after closing it.
  std::string received(int port) {
    closePrinterPort();
    return readWholeFile(portFile(port));
  }
  // Selects mode `modeIndex` (a row of printModes) on port `port`. A fresh
  // empty key script: a test for a key counts toward the script's end.
  void useMode(int modeIndex, int port = 0, const std::string &script = "") {
    startScript(script);
    selectPrintMode(&printModes[modeIndex]);
    printState.printJob.printerPort = static_cast<int16_t>(port);
    modelState.settings.printerType = printModes[modeIndex].printerType;
    modelState.settings.printerPort = static_cast<int16_t>(port);
  }
};

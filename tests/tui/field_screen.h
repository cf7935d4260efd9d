// field_screen.h - screen dumps read by cells, for the choice-list, field and
// options tests: key-script actions that dump the screen into a temporary
// directory, the text of a run of cells and the attribute of one cell.
#pragma once
#include <string>

#include "test_support.h"

// The screen and its attributes as dumped by a key script.
struct ScreenDump {
  std::string text, attrs;
};

// Names dumps taken during a key script and reads them back afterwards.
struct Dumps {
  TempDir dir;
  // The script actions that dump screen and attributes under name.
  std::string at(const std::string &name) const {
    return "<screen:" + (dir / (name + ".txt")).string() + "><attrs:" + (dir / (name + ".attrs")).string() + ">";
  }
  ScreenDump operator[](const std::string &name) const {
    return {readWholeFile(dir / (name + ".txt")), readWholeFile(dir / (name + ".attrs"))};
  }
};

// The text of count cells from (col, row), 1-based, of a screen as text.
inline std::string cells(const std::string &screen, int col, int row, int count) {
  std::string line = screenRow(screen, row), out;
  int cell = 1;
  for (size_t i = 0; i < line.size() && cell < col + count;) {
    size_t length = 1;
    auto lead = static_cast<unsigned char>(line[i]);
    if (lead >= 0xF0)
      length = 4;
    else if (lead >= 0xE0)
      length = 3;
    else if (lead >= 0xC0)
      length = 2;
    if (cell >= col) out += line.substr(i, length);
    i += length;
    cell++;
  }
  return out;
}
inline std::string cells(const ScreenDump &dump, int col, int row, int count) {
  return cells(dump.text, col, row, count);
}
inline std::string liveCells(int col, int row, int count) { return cells(screenText(), col, row, count); }

// The attribute of the cell at (col, row), 1-based, in a dump.
inline int attrAt(const ScreenDump &dump, int col, int row) {
  return std::stoi(attrAt(dump.attrs, col, row), nullptr, 16);
}

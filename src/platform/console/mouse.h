// mouse.h - the console's mouse: the events a terminal's mouse reports or a
// key script's mouse tokens stand for. Front ends queue an event as one
// mouse code among the key codes; the console hands it to the program as the
// key KEY_MOUSE (0, then its scan code) only while the reader has opted in
// with MouseEventsAccepted, and drops it everywhere else, so code that reads
// keys as characters never sees one.
#pragma once

enum MouseKind { MOUSE_PRESS, MOUSE_DRAG, MOUSE_RELEASE, MOUSE_WHEEL_UP, MOUSE_WHEEL_DOWN };

struct MouseEvent {
  MouseKind kind;
  int column, row;  // 0-based terminal cell; the text screen is columns 0..79, rows 0..24
  int button;       // 1 left, 2 middle, 3 right, 0 not reported (a release in the old format); 4, 5 the wheel
  bool operator==(const MouseEvent &) const = default;
};

// Mouse codes: what the front ends queue for an event. Never a key code
// (those are 0..255); the column and row are kept up to 4095 and 2047.
constexpr int MOUSE_CODE_FLAG = 0x40000000;

constexpr int mouseCode(const MouseEvent &e) {
  int column = e.column < 0 ? 0 : e.column > 4095 ? 4095 : e.column;
  int row = e.row < 0 ? 0 : e.row > 2047 ? 2047 : e.row;
  return MOUSE_CODE_FLAG | static_cast<int>(e.kind) << 26 | (e.button & 7) << 23 | column << 11 | row;
}
constexpr bool isMouseCode(int code) { return code >= 0 && (code & MOUSE_CODE_FLAG) != 0; }
constexpr MouseEvent mouseEventOfCode(int code) {
  return {static_cast<MouseKind>(code >> 26 & 7), code >> 11 & 4095, code & 2047, code >> 23 & 7};
}

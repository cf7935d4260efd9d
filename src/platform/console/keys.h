// keys.h - the program's key codes: a character, or 0x80 plus the scan code
// of an extended key; and the keyboard-flags bits. Defined once for the
// terminal's decoder, key scripts and every widget that reads keys.
#pragma once
#include <cstdint>

constexpr int KEY_BACKSPACE = 0x08;
constexpr int KEY_TAB = 0x09;
constexpr int KEY_ENTER = 0x0D;
constexpr int KEY_ESC = 0x1B;
constexpr int KEY_F1 = 0xBB;
constexpr int KEY_HOME = 0xC7;
constexpr int KEY_UP = 0xC8;
constexpr int KEY_PGUP = 0xC9;
constexpr int KEY_LEFT = 0xCB;
constexpr int KEY_RIGHT = 0xCD;
constexpr int KEY_END = 0xCF;
constexpr int KEY_DOWN = 0xD0;
constexpr int KEY_PGDN = 0xD1;
constexpr int KEY_INSERT = 0xD2;
constexpr int KEY_DELETE = 0xD3;
// A mouse event (platform/console/mouse.h): read only where the reader
// accepts mouse events; no key script's <0xNN> or terminal key gives it.
constexpr int KEY_MOUSE = 0x80 + 0xFF;

// The Num Lock bit of the keyboard-flags byte (bios.h).
constexpr uint8_t NUM_LOCK_FLAG = 0x20;

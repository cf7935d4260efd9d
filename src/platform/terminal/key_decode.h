// key_decode.h - turns the bytes a terminal sends into the program's key
// codes (a character, or 0x80 plus the scan code of an extended key) and
// mouse events. Pure, so every sequence can be tested without a terminal.
#pragma once

#include "platform/console/mouse.h"

enum KeyDecodeResult {
  DECODE_KEY,         // *keyCode holds the key; *consumed bytes used
  DECODE_UNKNOWN,     // a sequence the program has no key for; skip *consumed bytes
  DECODE_INCOMPLETE,  // more bytes are needed (a lone Esc until its timeout)
  DECODE_MOUSE,       // *mouse holds a mouse report's event; *consumed bytes used
};

// Without a place for mouse events (mouse null) a mouse report is
// DECODE_UNKNOWN, read past whole.
KeyDecodeResult decodeKeyBytes(const unsigned char *bytes, int length, int *consumed, int *keyCode,
                               MouseEvent *mouse = nullptr);

// A mouse report at bytes (which begin ESC [ < for the SGR format, or
// ESC [ M for the old one of three raw bytes): DECODE_MOUSE, DECODE_UNKNOWN
// for a report of nothing we use (motion without a button, sideways wheel,
// extra buttons) or a malformed one, or DECODE_INCOMPLETE.
KeyDecodeResult decodeMouseReport(const unsigned char *bytes, int length, int *consumed, MouseEvent *mouse);

// mouse_decode.h - the mouse reports a terminal sends, as the console's mouse
// events; and what decoding a terminal's bytes can find (key_decode.h).
#pragma once

#include "platform/console/mouse.h"

enum KeyDecodeResult {
  DECODE_KEY,         // *keyCode holds the key; *consumed bytes used
  DECODE_UNKNOWN,     // a sequence the program has no key for; skip *consumed bytes
  DECODE_INCOMPLETE,  // more bytes are needed (a lone Esc until its timeout)
  DECODE_MOUSE,       // *mouse holds a mouse report's event; *consumed bytes used
};

// A mouse report at bytes (which begin ESC [ < for the SGR format, or
// ESC [ M for the old one of three raw bytes): DECODE_MOUSE, DECODE_UNKNOWN
// for a report of nothing we use (motion without a button, sideways wheel,
// extra buttons) or a malformed one, or DECODE_INCOMPLETE.
KeyDecodeResult decodeMouseReport(const unsigned char *bytes, int length, int *consumed, MouseEvent *mouse);

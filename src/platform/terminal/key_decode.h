// key_decode.h - turns the bytes a terminal sends into the program's key
// codes (a character, or 0x80 plus the scan code of an extended key) and
// mouse events. Pure, so every sequence can be tested without a terminal.
#pragma once

#include "platform/console/mouse.h"
#include "platform/terminal/mouse_decode.h"

// Without a place for mouse events (mouse null) a mouse report is
// DECODE_UNKNOWN, read past whole.
KeyDecodeResult decodeKeyBytes(const unsigned char *bytes, int length, int *consumed, int *keyCode,
                               MouseEvent *mouse = nullptr);

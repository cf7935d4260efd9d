// key_decode.h - turns the bytes a terminal sends into the program's key
// codes (a character, or 0x80 plus the scan code of an extended key). Pure,
// so every sequence can be tested without a terminal.
#pragma once

enum KeyDecodeResult {
  DECODE_KEY,         // *keyCode holds the key; *consumed bytes used
  DECODE_UNKNOWN,     // a sequence the program has no key for; skip *consumed bytes
  DECODE_INCOMPLETE,  // more bytes are needed (a lone Esc until its timeout)
};

KeyDecodeResult decodeKeyBytes(const unsigned char *bytes, int length, int *consumed, int *keyCode);

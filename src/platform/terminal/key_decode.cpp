// key_decode.cpp - decodes terminal input: plain bytes, UTF-8 characters that
// code page 437 has, and the escape sequences of xterm-like terminals, tmux
// and the Linux console for the arrows, Home, End, PgUp, PgDn, Delete and F1;
// mouse reports are left to mouse_decode.cpp.
#include "platform/terminal/key_decode.h"

#include "platform/console/cp437.h"
#include "platform/console/keys.h"

namespace {

// The key of a CSI or SS3 final byte without parameters, or -1.
int finalKey(unsigned char final) {
  switch (final) {
    case 'A': return KEY_UP;
    case 'B': return KEY_DOWN;
    case 'C': return KEY_RIGHT;
    case 'D': return KEY_LEFT;
    case 'H': return KEY_HOME;
    case 'F': return KEY_END;
    case 'P': return KEY_F1;
    case 'M': return 0x0D;  // keypad Enter in application mode
    default: return -1;
  }
}

// The key of "ESC [ n ~", or -1.
int tildeKey(int n) {
  switch (n) {
    case 1:
    case 7: return KEY_HOME;
    case 2: return KEY_INSERT;
    case 3: return KEY_DELETE;
    case 4:
    case 8: return KEY_END;
    case 5: return KEY_PGUP;
    case 6: return KEY_PGDN;
    case 11: return KEY_F1;
    default: return -1;
  }
}

KeyDecodeResult done(int consumed, int key, int *outConsumed, int *outKey) {
  *outConsumed = consumed;
  if (key < 0) return DECODE_UNKNOWN;
  *outKey = key;
  return DECODE_KEY;
}

KeyDecodeResult decodeCsi(const unsigned char *b, int length, int *consumed, int *key, MouseEvent *mouse) {
  if (length >= 3 && (b[2] == '<' || b[2] == 'M')) {
    MouseEvent event{};
    KeyDecodeResult r = decodeMouseReport(b, length, consumed, &event);
    if (r == DECODE_MOUSE && !mouse) return DECODE_UNKNOWN;
    if (r == DECODE_MOUSE) *mouse = event;
    return r;
  }
  // ESC [ [ A..E: the Linux console's F1..F5.
  if (length >= 3 && b[2] == '[') {
    if (length < 4) return DECODE_INCOMPLETE;
    return done(4, b[3] == 'A' ? KEY_F1 : -1, consumed, key);
  }
  int first = -1;  // the first numeric parameter
  int i = 2;
  for (; i < length; i++) {
    unsigned char c = b[i];
    if (c >= '0' && c <= '9') {
      if (first < 0) first = 0;
      if (first < 10000) first = first * 10 + (c - '0');
    } else if (c == ';') {
      if (first < 0) first = 1;
      // later parameters (modifiers) are read past and ignored
      while (i + 1 < length && b[i + 1] >= 0x30 && b[i + 1] <= 0x3F) i++;
    } else if (c >= 0x20 && c <= 0x3F) {
      continue;  // other parameter and intermediate bytes
    } else if (c >= 0x40 && c <= 0x7E) {
      int k = c == '~' ? tildeKey(first) : (first <= 1 ? finalKey(c) : -1);
      if (c == 'M') k = -1;  // a mouse report in a format we do not ask for
      return done(i + 1, k, consumed, key);
    } else {
      return done(i, -1, consumed, key);  // a broken sequence ends here
    }
  }
  return DECODE_INCOMPLETE;
}

KeyDecodeResult decodeUtf8(const unsigned char *b, int length, int *consumed, int *key) {
  int need = (b[0] & 0xE0) == 0xC0 ? 2 : (b[0] & 0xF0) == 0xE0 ? 3 : (b[0] & 0xF8) == 0xF0 ? 4 : 0;
  if (need == 0) return done(1, -1, consumed, key);
  if (length < need) return DECODE_INCOMPLETE;
  char32_t ch = b[0] & (0x7F >> need);
  for (int i = 1; i < need; i++) {
    if ((b[i] & 0xC0) != 0x80) return done(i, -1, consumed, key);
    ch = (ch << 6) | (b[i] & 0x3F);
  }
  return done(need, unicodeToCp437(ch), consumed, key);
}
}  // namespace

KeyDecodeResult decodeKeyBytes(const unsigned char *b, int length, int *consumed, int *key, MouseEvent *mouse) {
  if (length <= 0) return DECODE_INCOMPLETE;
  if (b[0] >= 0x80) return decodeUtf8(b, length, consumed, key);
  if (b[0] != 0x1B) {
    int k = b[0];
    if (k == 0x7F) k = 0x08;  // the Backspace key of most terminals
    if (k == 0x0A) k = 0x0D;
    return done(1, k, consumed, key);
  }
  if (length == 1) return DECODE_INCOMPLETE;
  if (b[1] == '[') return decodeCsi(b, length, consumed, key, mouse);
  if (b[1] == 'O') {
    if (length < 3) return DECODE_INCOMPLETE;
    return done(3, finalKey(b[2]), consumed, key);
  }
  if (b[1] == 0x1B) return done(1, 0x1B, consumed, key);  // Esc, then whatever follows
  return done(2, -1, consumed, key);                      // Alt with a key: not a key of ours
}

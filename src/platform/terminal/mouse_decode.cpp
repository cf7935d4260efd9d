// mouse_decode.cpp - decodes the mouse reports of xterm-like terminals and
// tmux: the SGR format ESC [ < b ; x ; y M (press, motion) or m (release),
// and the old format ESC [ M followed by b, x and y as raw bytes plus 32.
// b holds the button in its low two bits (3: none, a release in the old
// format), 4, 8 and 16 for Shift, Alt and Ctrl (ignored), 32 for motion, 64
// for the wheel and 128 for extra buttons; x and y count cells from 1.
#include "platform/terminal/mouse_decode.h"

namespace {
constexpr int MOTION_BIT = 32, WHEEL_BIT = 64, EXTRA_BUTTON_BIT = 128;
constexpr int NUMBER_LIMIT = 100000;  // larger numbers are kept at this

// The event of report (b, x, y), released when release is set; 0 when it is
// nothing we use.
int eventOf(int b, int x, int y, bool release, MouseEvent *event) {
  if (x < 1 || y < 1 || (b & EXTRA_BUTTON_BIT)) return 0;
  int low = b & 3;
  event->column = x - 1;
  event->row = y - 1;
  if (b & WHEEL_BIT) {
    if (release || (b & MOTION_BIT) || low > 1) return 0;  // sideways wheel
    event->kind = low == 0 ? MOUSE_WHEEL_UP : MOUSE_WHEEL_DOWN;
    event->button = 4 + low;
    return 1;
  }
  if (b & MOTION_BIT) {
    if (release || low == 3) return 0;  // motion with no button held
    event->kind = MOUSE_DRAG;
    event->button = low + 1;
    return 1;
  }
  event->kind = release || low == 3 ? MOUSE_RELEASE : MOUSE_PRESS;
  event->button = low == 3 ? 0 : low + 1;
  return 1;
}

KeyDecodeResult finish(int used, bool ok, int *consumed) {
  *consumed = used;
  return ok ? DECODE_MOUSE : DECODE_UNKNOWN;
}

KeyDecodeResult decodeSgr(const unsigned char *b, int length, int *consumed, MouseEvent *mouse) {
  int values[3] = {0, 0, 0};
  int count = 0;        // separators seen
  bool digits = false;  // the current number has a digit
  bool wellFormed = true;
  for (int i = 3; i < length; i++) {
    unsigned char c = b[i];
    if (c >= '0' && c <= '9') {
      int &v = values[count < 3 ? count : 2];
      v = v * 10 + (c - '0');
      if (v > NUMBER_LIMIT) v = NUMBER_LIMIT;
      digits = true;
    } else if (c == ';') {
      if (!digits || count >= 2) wellFormed = false;
      count++;
      digits = false;
    } else if (c >= 0x20 && c <= 0x3F) {
      wellFormed = false;  // other parameter or intermediate bytes: read past
    } else if (c >= 0x40 && c <= 0x7E) {
      bool ok = wellFormed && digits && count == 2 && (c == 'M' || c == 'm') &&
                eventOf(values[0], values[1], values[2], c == 'm', mouse);
      return finish(i + 1, ok, consumed);
    } else {
      return finish(i, false, consumed);  // a broken sequence ends here
    }
  }
  return DECODE_INCOMPLETE;
}
}  // namespace

KeyDecodeResult decodeMouseReport(const unsigned char *b, int length, int *consumed, MouseEvent *mouse) {
  if (length < 3) return DECODE_INCOMPLETE;
  if (b[2] == '<') return decodeSgr(b, length, consumed, mouse);
  if (length < 6) return DECODE_INCOMPLETE;
  bool ok = b[3] >= 32 && b[4] >= 32 && b[5] >= 32 && eventOf(b[3] - 32, b[4] - 32, b[5] - 32, false, mouse);
  return finish(6, ok, consumed);
}

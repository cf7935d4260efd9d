// key_decode_test.cpp - terminal input bytes to key codes: plain keys, the
// escape sequences of common terminals, UTF-8, sequences we have no key
// for, which must never come out as Esc, and mouse reports.
#include "platform/terminal/key_decode.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A lone Esc is incomplete because it may begin a sequence; a second Esc settles it, and one byte
// is consumed so that the second is decoded afresh. Unknown sequences are consumed whole, or their
// tail would arrive as typed letters.
TEST(KeyDecode, Sequences) {
  struct Case {
    int line;
    std::string bytes;
    KeyDecodeResult result;
    int consumed;
    // Keys without a character are their PC scan code plus 0x80: Up is 0x48 + 0x80 = 0xC8.
    // Characters beyond ASCII become code page 437, so the UTF-8 bytes C3 A9 give 0x82, and a
    // character that page lacks is unknown.
    int key;
  } cases[] = {
      {__LINE__, "a", DECODE_KEY, 1, 'a'},          {__LINE__, "\r", DECODE_KEY, 1, 0x0D},
      {__LINE__, "\n", DECODE_KEY, 1, 0x0D},        {__LINE__, "\x7f", DECODE_KEY, 1, 0x08},
      {__LINE__, "\x1b", DECODE_INCOMPLETE, 0, 0},  {__LINE__, "\x1b\x1b", DECODE_KEY, 1, 0x1B},
      {__LINE__, "\x1b[A", DECODE_KEY, 3, 0xC8},    {__LINE__, "\x1b[B", DECODE_KEY, 3, 0xD0},
      {__LINE__, "\x1b[D", DECODE_KEY, 3, 0xCB},    {__LINE__, "\x1bOC", DECODE_KEY, 3, 0xCD},
      {__LINE__, "\x1b[H", DECODE_KEY, 3, 0xC7},    {__LINE__, "\x1b[F", DECODE_KEY, 3, 0xCF},
      {__LINE__, "\x1b[1~", DECODE_KEY, 4, 0xC7},   {__LINE__, "\x1b[4~", DECODE_KEY, 4, 0xCF},
      {__LINE__, "\x1b[5~", DECODE_KEY, 4, 0xC9},   {__LINE__, "\x1b[6~", DECODE_KEY, 4, 0xD1},
      {__LINE__, "\x1b[3~", DECODE_KEY, 4, 0xD3},   {__LINE__, "\x1bOP", DECODE_KEY, 3, 0xBB},
      {__LINE__, "\x1b[11~", DECODE_KEY, 5, 0xBB},  {__LINE__, "\x1b[[A", DECODE_KEY, 4, 0xBB},
      {__LINE__, "\x1b[1;5A", DECODE_KEY, 6, 0xC8}, {__LINE__, "\x1b[A\x1b[B", DECODE_KEY, 3, 0xC8},
      {__LINE__, "\x1b[", DECODE_INCOMPLETE, 0, 0}, {__LINE__, "\x1b[15", DECODE_INCOMPLETE, 0, 0},
      {__LINE__, "\x1b[15~", DECODE_UNKNOWN, 5, 0}, {__LINE__, "\x1b[1;2Q", DECODE_UNKNOWN, 6, 0},
      {__LINE__, "\x1bOQ", DECODE_UNKNOWN, 3, 0},   {__LINE__, "\x1bx", DECODE_UNKNOWN, 2, 0},
      {__LINE__, "\xc3\xa9", DECODE_KEY, 2, 0x82},  {__LINE__, "\xe2\x96\x92", DECODE_KEY, 3, 0xB1},
      {__LINE__, "\xc3", DECODE_INCOMPLETE, 0, 0},  {__LINE__, "\xe4\xb8\xad", DECODE_UNKNOWN, 3, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    int consumed = 0, key = 0;
    KeyDecodeResult r = decodeKeyBytes(reinterpret_cast<const unsigned char *>(c.bytes.data()),
                                       static_cast<int>(c.bytes.size()), &consumed, &key);
    EXPECT_EQ(r, c.result);
    // An incomplete result asks for more bytes, so the count is not compared for it.
    if (r != DECODE_INCOMPLETE) {
      EXPECT_EQ(consumed, c.consumed);
    }
    if (r == DECODE_KEY) {
      EXPECT_EQ(key, c.key);
    }
  }
}

TEST(KeyDecode, MouseReports) {
  // Spares counting the bytes by hand; it is replaced by the real length in the loop below.
  constexpr int ALL = -1;  // the whole text is the report
  struct Case {
    int line;
    std::string bytes;
    KeyDecodeResult result;
    int consumed;
    // Positions count from 0, one less than in the report. In the SGR button number the low two
    // bits choose the button, 4 and 16 are modifiers and are ignored, 32 marks motion and 64 the
    // wheel: 33 is 32 + 1, a drag with button 2, while 35 is motion with no button.
    MouseEvent event;
  } cases[] = {
      // SGR: ESC [ < b ; x ; y, M for press and motion, m for release; x, y from 1.
      {__LINE__, "\x1b[<0;13;1M", DECODE_MOUSE, ALL, {MOUSE_PRESS, 12, 0, 1}},
      {__LINE__, "\x1b[<0;13;1m", DECODE_MOUSE, ALL, {MOUSE_RELEASE, 12, 0, 1}},
      {__LINE__, "\x1b[<2;80;25M", DECODE_MOUSE, ALL, {MOUSE_PRESS, 79, 24, 3}},
      {__LINE__, "\x1b[<32;41;7M", DECODE_MOUSE, ALL, {MOUSE_DRAG, 40, 6, 1}},
      {__LINE__, "\x1b[<33;41;7M", DECODE_MOUSE, ALL, {MOUSE_DRAG, 40, 6, 2}},
      {__LINE__, "\x1b[<64;5;6M", DECODE_MOUSE, ALL, {MOUSE_WHEEL_UP, 4, 5, 4}},
      {__LINE__, "\x1b[<65;5;6M", DECODE_MOUSE, ALL, {MOUSE_WHEEL_DOWN, 4, 5, 5}},
      {__LINE__, "\x1b[<16;200;300M", DECODE_MOUSE, ALL, {MOUSE_PRESS, 199, 299, 1}},  // Ctrl, beyond 80x25
      {__LINE__, "\x1b[<4;2;3mx", DECODE_MOUSE, 9, {MOUSE_RELEASE, 1, 2, 1}},          // Shift; the x is left
      // Nothing we use: motion without a button, sideways wheel, extra buttons.
      {__LINE__, "\x1b[<35;10;10M", DECODE_UNKNOWN, ALL, {}},
      {__LINE__, "\x1b[<66;10;10M", DECODE_UNKNOWN, ALL, {}},
      {__LINE__, "\x1b[<128;10;10M", DECODE_UNKNOWN, ALL, {}},
      {__LINE__, "\x1b[<64;10;10m", DECODE_UNKNOWN, ALL, {}},
      // Malformed: read past whole, never a key or an event.
      {__LINE__, "\x1b[<0;0;5M", DECODE_UNKNOWN, ALL, {}},
      {__LINE__, "\x1b[<0;5M", DECODE_UNKNOWN, ALL, {}},
      {__LINE__, "\x1b[<0;5;5;5M", DECODE_UNKNOWN, ALL, {}},
      {__LINE__, "\x1b[<;5;5M", DECODE_UNKNOWN, ALL, {}},
      {__LINE__, "\x1b[<0;5;5~", DECODE_UNKNOWN, ALL, {}},
      {__LINE__, "\x1b[<0;5:1;5M", DECODE_UNKNOWN, ALL, {}},
      {__LINE__, "\x1b[<0;5;5\x01", DECODE_UNKNOWN, 8, {}},
      {__LINE__, "\x1b[<0;99999999999;1M", DECODE_MOUSE, ALL, {MOUSE_PRESS, 99999, 0, 1}},
      {__LINE__, "\x1b[<", DECODE_INCOMPLETE, 0, {}},
      {__LINE__, "\x1b[<0;13;", DECODE_INCOMPLETE, 0, {}},
      // The old format: ESC [ M and three bytes of value + 32; button 3 is a release.
      {__LINE__, "\x1b[M !\"", DECODE_MOUSE, ALL, {MOUSE_PRESS, 0, 1, 1}},
      {__LINE__, "\x1b[M#+%", DECODE_MOUSE, ALL, {MOUSE_RELEASE, 10, 4, 0}},
      {__LINE__, "\x1b[M@+%", DECODE_MOUSE, ALL, {MOUSE_DRAG, 10, 4, 1}},
      {__LINE__, "\x1b[Ma\xff\xff", DECODE_MOUSE, ALL, {MOUSE_WHEEL_DOWN, 222, 222, 5}},
      {__LINE__, "\x1b[M  \x01", DECODE_UNKNOWN, ALL, {}},
      {__LINE__, "\x1b[M !", DECODE_INCOMPLETE, 0, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    const auto *bytes = reinterpret_cast<const unsigned char *>(c.bytes.data());
    int length = static_cast<int>(c.bytes.size());
    // Two rows leave a byte behind: the x after a complete report, and the control byte 0x01,
    // which breaks off a report after 8 bytes and is not part of it.
    int whole = c.consumed == ALL ? length : c.consumed;
    // The key starts at -1, which no row expects to change, so a decoder that wrote a key for a
    // mouse report would be noticed.
    int consumed = 0, key = -1;
    // Impossible positions and button, so a field the decoder forgot to fill cannot match by
    // chance.
    MouseEvent event{MOUSE_PRESS, -1, -1, -1};
    KeyDecodeResult r = decodeKeyBytes(bytes, length, &consumed, &key, &event);
    EXPECT_EQ(r, c.result);
    EXPECT_EQ(key, -1);  // never a key
    if (r != DECODE_INCOMPLETE) {
      EXPECT_EQ(consumed, whole);
    }
    if (r == DECODE_MOUSE) {
      EXPECT_EQ(event.kind, c.event.kind);
      EXPECT_EQ(event.column, c.event.column);
      EXPECT_EQ(event.row, c.event.row);
      EXPECT_EQ(event.button, c.event.button);
    }
    // Without a place for events a report is read past as unknown, never keys.
    int plainConsumed = 0;
    // The event argument is left out here. The same number of bytes must still be consumed,
    // otherwise the digits of a report would reach a caller without mouse support as typed keys.
    KeyDecodeResult plain = decodeKeyBytes(bytes, length, &plainConsumed, &key);
    // A good report turns from an event into unknown; the incomplete and malformed rows give the
    // same result either way.
    EXPECT_EQ(plain, c.result == DECODE_MOUSE ? DECODE_UNKNOWN : c.result);
    if (plain != DECODE_INCOMPLETE) {
      EXPECT_EQ(plainConsumed, whole);
    }
    EXPECT_EQ(key, -1);
  }
}

// A mouse event travels as a single int through the same path as keys, so packing and unpacking
// must give back the four fields, and the codes must lie above the key range, which ends at 0x17F.
TEST(KeyDecode, MouseCodesCarryTheEventAndAreNeverKeyCodes) {
  MouseEvent events[] = {{MOUSE_PRESS, 0, 0, 1},
                         {MOUSE_DRAG, 79, 24, 1},
                         {MOUSE_RELEASE, 4095, 2047, 0},
                         {MOUSE_WHEEL_DOWN, 1000, 500, 5},
                         {MOUSE_WHEEL_UP, 3, 2, 4}};
  for (const MouseEvent &e : events) {
    int code = mouseCode(e);
    EXPECT_TRUE(isMouseCode(code));
    EXPECT_GT(code, 0x17F);
    MouseEvent back = mouseEventOfCode(code);
    EXPECT_EQ(back.kind, e.kind);
    EXPECT_EQ(back.column, e.column);
    EXPECT_EQ(back.row, e.row);
    EXPECT_EQ(back.button, e.button);
  }
  // Positions too large for the code are held at its limits, 4095 and 2047. Letting them overflow
  // would spill into the other fields and could change the kind or button.
  MouseEvent far = mouseEventOfCode(mouseCode({MOUSE_DRAG, 99999, 99999, 1}));
  EXPECT_EQ(far.column, 4095);  // kept at the largest it can carry
  EXPECT_EQ(far.row, 2047);
  // Checks the whole key range and also -1, so that a reader can tell the two sorts of code apart
  // by value alone.
  for (int code = -1; code <= 0x17F; code++) EXPECT_FALSE(isMouseCode(code));
}

}  // namespace

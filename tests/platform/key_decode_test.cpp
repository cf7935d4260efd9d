// key_decode_test.cpp - terminal input bytes to key codes: plain keys, the
// escape sequences of common terminals, UTF-8, and sequences we have no key
// for, which must never come out as Esc.
#include "platform/console/key_decode.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(KeyDecode, Sequences) {
  struct Case {
    int line;
    std::string bytes;
    KeyDecodeResult result;
    int consumed;
    int key;
  } cases[] = {
      {__LINE__, "a", DECODE_KEY, 1, 'a'},
      {__LINE__, "\r", DECODE_KEY, 1, 0x0D},
      {__LINE__, "\n", DECODE_KEY, 1, 0x0D},
      {__LINE__, "\x7f", DECODE_KEY, 1, 0x08},
      {__LINE__, "\x1b", DECODE_INCOMPLETE, 0, 0},
      {__LINE__, "\x1b\x1b", DECODE_KEY, 1, 0x1B},
      {__LINE__, "\x1b[A", DECODE_KEY, 3, 0xC8},
      {__LINE__, "\x1b[B", DECODE_KEY, 3, 0xD0},
      {__LINE__, "\x1b[D", DECODE_KEY, 3, 0xCB},
      {__LINE__, "\x1bOC", DECODE_KEY, 3, 0xCD},
      {__LINE__, "\x1b[H", DECODE_KEY, 3, 0xC7},
      {__LINE__, "\x1b[F", DECODE_KEY, 3, 0xCF},
      {__LINE__, "\x1b[1~", DECODE_KEY, 4, 0xC7},
      {__LINE__, "\x1b[4~", DECODE_KEY, 4, 0xCF},
      {__LINE__, "\x1b[5~", DECODE_KEY, 4, 0xC9},
      {__LINE__, "\x1b[6~", DECODE_KEY, 4, 0xD1},
      {__LINE__, "\x1b[3~", DECODE_KEY, 4, 0xD3},
      {__LINE__, "\x1bOP", DECODE_KEY, 3, 0xBB},
      {__LINE__, "\x1b[11~", DECODE_KEY, 5, 0xBB},
      {__LINE__, "\x1b[[A", DECODE_KEY, 4, 0xBB},
      {__LINE__, "\x1b[1;5A", DECODE_KEY, 6, 0xC8},
      {__LINE__, "\x1b[A\x1b[B", DECODE_KEY, 3, 0xC8},
      {__LINE__, "\x1b[", DECODE_INCOMPLETE, 0, 0},
      {__LINE__, "\x1b[15", DECODE_INCOMPLETE, 0, 0},
      {__LINE__, "\x1b[15~", DECODE_UNKNOWN, 5, 0},
      {__LINE__, "\x1b[1;2Q", DECODE_UNKNOWN, 6, 0},
      {__LINE__, "\x1bOQ", DECODE_UNKNOWN, 3, 0},
      {__LINE__, "\x1bx", DECODE_UNKNOWN, 2, 0},
      {__LINE__, "\xc3\xa9", DECODE_KEY, 2, 0x82},
      {__LINE__, "\xe2\x96\x92", DECODE_KEY, 3, 0xB1},
      {__LINE__, "\xc3", DECODE_INCOMPLETE, 0, 0},
      {__LINE__, "\xe4\xb8\xad", DECODE_UNKNOWN, 3, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    int consumed = 0, key = 0;
    KeyDecodeResult r = decodeKeyBytes(reinterpret_cast<const unsigned char *>(c.bytes.data()),
                                       static_cast<int>(c.bytes.size()), &consumed, &key);
    EXPECT_EQ(r, c.result);
    if (r != DECODE_INCOMPLETE) {
      EXPECT_EQ(consumed, c.consumed);
    }
    if (r == DECODE_KEY) {
      EXPECT_EQ(key, c.key);
    }
  }
}

}  // namespace

// control_bytes_test.cpp - escaping control bytes in messages: which bytes
// count, the line feed that is kept, and the form of the escape.
#include <gtest/gtest.h>

#include <string>

#include "platform/console/control_bytes.h"

namespace {

TEST(ControlBytes, EscapesC0DeleteAndC1ButNotLineFeedsOrOtherBytes) {
  using namespace std::string_literals;
  struct Case {
    int line;
    std::string text, expected;
  } cases[] = {
      {__LINE__, "", ""},
      {__LINE__, "plain text ~ \n", "plain text ~ \n"},
      {__LINE__, "\x1b]0;title\x07\n", "\\x1b]0;title\\x07\n"},
      {__LINE__, "a\0b"s, "a\\x00b"},
      {__LINE__, "\t\r\x1f \x7f", "\\x09\\x0d\\x1f \\x7f"},
      {__LINE__,
       "\x9b"
       "31m\x80\x9f",
       "\\x9b31m\\x80\\x9f"},                              // the 8-bit controls
      {__LINE__, "\xa0\xff\xc3\xa9", "\xa0\xff\xc3\xa9"},  // bytes above them pass unchanged
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(escapeControlBytes(c.text), c.expected);
  }
}

}  // namespace

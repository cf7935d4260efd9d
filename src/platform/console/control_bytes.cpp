// control_bytes.cpp - escaping the control bytes of a message before it is
// printed on the terminal.
#include "platform/console/control_bytes.h"

std::string escapeControlBytes(const std::string &text) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    auto byte = static_cast<unsigned char>(ch);
    if ((byte < 0x20 && byte != '\n') || (byte >= 0x7F && byte <= 0x9F)) {
      out += "\\x";
      out += digits[byte >> 4];
      out += digits[byte & 0xF];
    } else {
      out += ch;
    }
  }
  return out;
}

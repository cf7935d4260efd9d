// control_bytes.h - making text from a user's file safe to print on a
// terminal: control bytes are written out as \xNN instead of being sent, so a
// crafted file cannot set the window title or clear the screen.
#pragma once
#include <string>

// text with every byte 0x00-0x1F (line feeds excepted, they end the lines of
// a message), 0x7F and 0x80-0x9F (the 8-bit controls, such as the one-byte
// CSI 0x9B) written as \x and two lower-case hex digits. Other bytes pass as
// they are.
std::string escapeControlBytes(const std::string &text);

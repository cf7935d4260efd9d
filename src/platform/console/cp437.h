// cp437.h - the code-page-437 character set as Unicode, for showing the text
// screen in a UTF-8 terminal and in screen dumps.
#pragma once
#include <string>

extern const char32_t cp437ToUnicode[256];

// The code-page-437 byte for a Unicode character, or -1 when it has none.
int unicodeToCp437(char32_t ch);
// Appends the UTF-8 encoding of ch.
void appendUtf8(std::string *out, char32_t ch);

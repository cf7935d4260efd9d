// web_keys.cpp - the browser's key names against the program's key codes:
// the named keys from a table, printable characters as themselves, Control
// with a letter as the control character.
#include "platform/web/web_keys.h"

#include <cstring>

#include "platform/console/keys.h"

namespace {
struct NamedKey {
  const char *name;
  int code;
};

constexpr int F1_SCAN = KEY_F1 - 0x80;  // F1..F10 have consecutive scan codes

constexpr NamedKey NAMED_KEYS[] = {
    {"Enter", KEY_ENTER},       {"Escape", KEY_ESC},        {"Backspace", KEY_BACKSPACE}, {"Tab", KEY_TAB},
    {"ArrowUp", KEY_UP},        {"ArrowDown", KEY_DOWN},    {"ArrowLeft", KEY_LEFT},      {"ArrowRight", KEY_RIGHT},
    {"Home", KEY_HOME},         {"End", KEY_END},           {"PageUp", KEY_PGUP},         {"PageDown", KEY_PGDN},
    {"Insert", KEY_INSERT},     {"Delete", KEY_DELETE},     {"F1", 0x80 + F1_SCAN},       {"F2", 0x80 + F1_SCAN + 1},
    {"F3", 0x80 + F1_SCAN + 2}, {"F4", 0x80 + F1_SCAN + 3}, {"F5", 0x80 + F1_SCAN + 4},   {"F6", 0x80 + F1_SCAN + 5},
    {"F7", 0x80 + F1_SCAN + 6}, {"F8", 0x80 + F1_SCAN + 7}, {"F9", 0x80 + F1_SCAN + 8},   {"F10", 0x80 + F1_SCAN + 9},
};
}  // namespace

int webKeyCode(const char *name, bool ctrl) {
  for (const NamedKey &k : NAMED_KEYS)
    if (std::strcmp(name, k.name) == 0) return k.code;
  // One printable ASCII character (the browser gives other characters as
  // several UTF-8 bytes, which the program's keyboard cannot type).
  if (std::strlen(name) != 1) return -1;
  unsigned char c = static_cast<unsigned char>(name[0]);
  if (c < 0x20 || c > 0x7E) return -1;
  if (ctrl) {
    if (c >= 'a' && c <= 'z') return c - 'a' + 1;
    if (c >= 'A' && c <= 'Z') return c - 'A' + 1;
    return -1;
  }
  return c;
}

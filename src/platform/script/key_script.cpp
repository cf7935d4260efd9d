// key_script.cpp - parses key scripts: plain characters are keys, <Name>
// tokens name keys, <0xNN> gives a code, and <screen:..>, <attrs:..>,
// <picture:..>, <ahead:N>, <idle:N>, <wait> are actions and timing marks;
// <mouse:KIND:COL,ROW> and <wheel:up|down:COL,ROW> are mouse events.
// Each <wait> moves the actions after it one whole-second wait further on.
#include "platform/script/key_script.h"

#include "platform/console/keys.h"
#include "platform/console/mouse.h"

#include <cstdlib>

namespace {
struct KeyName {
  const char *name;
  int code;
};
constexpr KeyName KEY_NAMES[] = {
    {"Enter", KEY_ENTER}, {"Esc", KEY_ESC},   {"Bksp", KEY_BACKSPACE}, {"Tab", KEY_TAB},   {"Up", KEY_UP},
    {"Down", KEY_DOWN},   {"Left", KEY_LEFT}, {"Right", KEY_RIGHT},    {"Home", KEY_HOME}, {"End", KEY_END},
    {"PgUp", KEY_PGUP},   {"PgDn", KEY_PGDN}, {"Del", KEY_DELETE},     {"F1", KEY_F1},
};

// A whole number 0..limit from text, or -1.
long parseCount(const std::string &text, long limit) {
  if (text.empty() || text.size() > 9) return -1;
  for (char c : text)
    if (c < '0' || c > '9') return -1;
  long n = std::strtol(text.c_str(), nullptr, 10);
  return n > limit ? -1 : n;
}

// The key code of the two hex digits of a <0xNN> token, or -1. Code 0 is
// no key: it only starts an extended key's two codes.
int keyCodeOfHex(const std::string &digits) {
  int code = 0;
  for (char c : digits) {
    int value = c >= '0' && c <= '9'   ? c - '0'
                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                       : -1;
    if (value < 0) return -1;
    code = code * 16 + value;
  }
  return digits.size() == 2 && code > 0 ? code : -1;
}

// The mouse code of <mouse:press|drag|release:COL,ROW> (the left button) or
// <wheel:up|down:COL,ROW>, COL and ROW a cell of the 80x25 screen from 0;
// -1 when malformed.
int mouseTokenCode(const std::string &word, const std::string &arg) {
  size_t colon = arg.find(':');
  if (colon == std::string::npos) return -1;
  std::string kind = arg.substr(0, colon), cell = arg.substr(colon + 1);
  MouseEvent event{MOUSE_PRESS, 0, 0, 1};
  if (word == "mouse" && kind == "press")
    event.kind = MOUSE_PRESS;
  else if (word == "mouse" && kind == "drag")
    event.kind = MOUSE_DRAG;
  else if (word == "mouse" && kind == "release")
    event.kind = MOUSE_RELEASE;
  else if (word == "wheel" && kind == "up")
    event = {MOUSE_WHEEL_UP, 0, 0, 4};
  else if (word == "wheel" && kind == "down")
    event = {MOUSE_WHEEL_DOWN, 0, 0, 5};
  else
    return -1;
  size_t comma = cell.find(',');
  if (comma == std::string::npos) return -1;
  long column = parseCount(cell.substr(0, comma), 79), row = parseCount(cell.substr(comma + 1), 24);
  if (column < 0 || row < 0) return -1;
  event.column = static_cast<int>(column);
  event.row = static_cast<int>(row);
  return mouseCode(event);
}
}  // namespace

int keyCodeByName(const std::string &name) {
  for (const KeyName &k : KEY_NAMES)
    if (name == k.name) return k.code;
  return -1;
}

int parseKeyScript(const std::string &text, std::vector<ScriptKey> *keys, std::string *error) {
  keys->clear();
  ScriptKey pending{0, DEFAULT_IDLE_TESTS, false, {}};
  long aheadLeft = 0;  // keys still to be marked as typed ahead
  int wait = 0;        // actions now belong to this wait before the key (0: the key)
  auto addKey = [&](int code) {
    pending.code = code;
    if (aheadLeft > 0) {
      pending.typedAhead = true;
      aheadLeft--;
    }
    keys->push_back(pending);
    pending = ScriptKey{0, DEFAULT_IDLE_TESTS, false, {}};
    wait = 0;
  };
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c != '<') {
      if (c >= 0x80) {
        *error = "non-ASCII character in key script at offset " + std::to_string(i);
        return 0;
      }
      if (c == 0) {  // no key: 0 only starts an extended key's two codes
        *error = "NUL in key script at offset " + std::to_string(i);
        return 0;
      }
      addKey(c);
      i++;
      continue;
    }
    if (i + 1 < text.size() && text[i + 1] == '<') {
      addKey('<');
      i += 2;
      continue;
    }
    size_t close = text.find('>', i);
    if (close == std::string::npos) {
      *error = "unclosed '<' in key script at offset " + std::to_string(i);
      return 0;
    }
    std::string token = text.substr(i + 1, close - i - 1);
    i = close + 1;
    size_t colon = token.find(':');
    std::string word = token.substr(0, colon);
    std::string arg = colon == std::string::npos ? "" : token.substr(colon + 1);
    int named = keyCodeByName(token);
    if (named >= 0) {
      addKey(named);
    } else if (token.size() == 4 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X')) {
      int code = keyCodeOfHex(token.substr(2));
      if (code < 0) {
        *error = "bad key code <" + token + ">";
        return 0;
      }
      addKey(code);
    } else if (colon != std::string::npos && (word == "screen" || word == "attrs" || word == "picture")) {
      if (arg.empty()) {
        *error = "<" + word + ":> needs a path";
        return 0;
      }
      ScriptActionKind kind = word == "screen" ? ACTION_SCREEN : word == "attrs" ? ACTION_ATTRS : ACTION_PICTURE;
      pending.actions.push_back({kind, arg, wait});
    } else if (colon != std::string::npos && (word == "ahead" || word == "idle")) {
      long n = parseCount(arg, 100000000);
      if (n < 0) {
        *error = "bad count in <" + token + ">";
        return 0;
      }
      if (word == "ahead")
        aheadLeft = n;
      else
        pending.idleTests = n;
    } else if (word == "mouse" || word == "wheel") {
      int code = mouseTokenCode(word, arg);
      if (code < 0) {
        *error = "bad mouse event <" + token + ">";
        return 0;
      }
      addKey(code);
    } else if (token == "wait") {
      wait++;
    } else {
      *error = "unknown key script token <" + token + ">";
      return 0;
    }
  }
  pending.code = -1;
  keys->push_back(pending);
  return 1;
}

// key_script_fuzz.cpp - libFuzzer target for key-script parsing. Any byte
// string is parsed; a refusal must say why. A script that parses must give
// keys the player can deliver (codes 1..255 or mouse codes on the screen,
// counts in range, actions with a path), ending in the one sentinel; and the
// script written back from those keys must parse to the same keys.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/console/mouse.h"
#include "platform/script/key_script.h"

namespace {

void require(bool holds) {
  if (!holds) std::abort();
}

const char *const KEY_NAMES[] = {"Enter", "Esc",  "Bksp", "Tab",  "Up",   "Down", "Left",
                                 "Right", "Home", "End",  "PgUp", "PgDn", "Del",  "F1"};

// The token that stands for key or mouse code `code`.
std::string tokenOf(int code) {
  if (isMouseCode(code)) {
    static const char *const KINDS[] = {"mouse:press", "mouse:drag", "mouse:release", "wheel:up", "wheel:down"};
    MouseEvent e = mouseEventOfCode(code);
    require(e.kind >= MOUSE_PRESS && e.kind <= MOUSE_WHEEL_DOWN && e.column <= 79 && e.row <= 24);
    return std::string("<") + KINDS[e.kind] + ":" + std::to_string(e.column) + "," + std::to_string(e.row) + ">";
  }
  for (const char *name : KEY_NAMES)
    if (keyCodeByName(name) == code) return std::string("<") + name + ">";
  if (code == '<') return "<<";
  if (code >= 0x20 && code < 0x7F) return std::string(1, static_cast<char>(code));
  static const char HEX[] = "0123456789abcdef";
  return std::string("<0x") + HEX[code >> 4] + HEX[code & 15] + ">";
}

std::string scriptOf(const std::vector<ScriptKey> &keys) {
  static const char *const ACTIONS[] = {"screen", "attrs", "picture"};
  std::string out;
  for (const ScriptKey &k : keys) {
    int wait = 0;
    for (const ScriptAction &a : k.actions) {
      for (; wait < a.wait; wait++) out += "<wait>";
      out += std::string("<") + ACTIONS[a.kind] + ":" + a.path + ">";
    }
    if (k.idleTests != DEFAULT_IDLE_TESTS) out += "<idle:" + std::to_string(k.idleTests) + ">";
    if (k.code < 0) break;
    if (k.typedAhead) out += "<ahead:1>";
    out += tokenOf(k.code);
  }
  return out;
}

bool sameKeys(const std::vector<ScriptKey> &a, const std::vector<ScriptKey> &b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); i++) {
    if (a[i].code != b[i].code || a[i].idleTests != b[i].idleTests || a[i].typedAhead != b[i].typedAhead) return false;
    if (a[i].actions.size() != b[i].actions.size()) return false;
    for (size_t j = 0; j < a[i].actions.size(); j++) {
      const ScriptAction &x = a[i].actions[j], &y = b[i].actions[j];
      if (x.kind != y.kind || x.path != y.path || x.wait != y.wait) return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::string text(reinterpret_cast<const char *>(data), size), error;
  std::vector<ScriptKey> keys;
  if (!parseKeyScript(text, &keys, &error)) {
    require(!error.empty());
    return 0;
  }
  require(!keys.empty() && keys.back().code == -1 && !keys.back().typedAhead);
  for (size_t i = 0; i < keys.size(); i++) {
    const ScriptKey &k = keys[i];
    if (i + 1 < keys.size()) require(isMouseCode(k.code) || (k.code >= 1 && k.code <= 0xFF));
    require(k.idleTests >= 0 && k.idleTests <= 100000000);
    int wait = 0;
    for (const ScriptAction &a : k.actions) {
      require(!a.path.empty() && a.path.find('>') == std::string::npos);
      require(a.wait >= wait);
      wait = a.wait;
    }
  }
  std::vector<ScriptKey> again;
  require(parseKeyScript(scriptOf(keys), &again, &error) == 1);
  require(sameKeys(keys, again));
  return 0;
}

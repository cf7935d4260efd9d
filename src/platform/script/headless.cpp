// headless.cpp - plays a key script as a person typing: a key arrives when
// the program reads one; a test for a waiting key answers no until the key's
// idle count of tests has passed; <ahead:N> keys are already typed; actions
// run just before the key that follows them is delivered.
#include "platform/script/headless.h"

#include <cstdio>
#include <deque>
#include <vector>

#include "platform/console/console.h"
#include "platform/console/cp437.h"
#include "platform/console/frontend.h"
#include "platform/console/mouse.h"
#include "platform/files/safe_file.h"
#include "platform/script/key_script.h"
#include "platform/graphics/picture.h"

namespace {
struct Player {
  std::vector<ScriptKey> keys;  // the parsed script, ending in a sentinel
  size_t next = 0;              // the next key not yet delivered
  std::deque<int> typed;        // codes delivered and not yet read
  long tests = 0;               // tests for a waiting key since the last delivery
  int waits = 0;                // whole-second waits since the last delivery
};
Player player;

void runAction(const ScriptAction &a) {
  int ok = 1;
  switch (a.kind) {
    case ACTION_SCREEN: ok = writeScreenText(a.path.c_str()); break;
    case ACTION_ATTRS: ok = writeScreenAttributes(a.path.c_str()); break;
    case ACTION_PICTURE: ok = writePicture(a.path.c_str()); break;
  }
  if (!ok) std::fprintf(stderr, "meshview: could not write %s\n", a.path.c_str());
}

void runActions(ScriptKey &key) {
  for (const ScriptAction &a : key.actions) runAction(a);
  key.actions.clear();
}

// Ends the program when the script has nothing more to give.
[[noreturn]] void scriptUsedUp() {
  runActions(player.keys.back());
  platformExit(SCRIPT_EXHAUSTED_STATUS);
}

void deliverNext() {
  ScriptKey &key = player.keys[player.next++];
  runActions(key);
  if (isMouseCode(key.code)) {
    player.typed.push_back(key.code);
  } else if (key.code >= 0x80) {
    player.typed.push_back(0);
    player.typed.push_back(key.code - 0x80);
  } else {
    player.typed.push_back(key.code);
  }
  player.tests = 0;
  player.waits = 0;
}

bool atEnd() { return player.keys[player.next].code < 0; }

// Keys marked as typed ahead are in the keyboard buffer by the next read or test.
void deliverTypedAhead() {
  while (!atEnd() && player.keys[player.next].typedAhead) deliverNext();
}
}  // namespace

int startHeadless(const std::string &script, std::string *error) {
  player = Player{};
  if (!parseKeyScript(script, &player.keys, error)) return 0;
  frontEnd = FRONT_HEADLESS;
  return 1;
}

int scriptReadKeyByte() {
  deliverTypedAhead();
  if (player.typed.empty()) {
    if (atEnd()) scriptUsedUp();
    deliverNext();
  }
  int code = player.typed.front();
  player.typed.pop_front();
  return code;
}

int scriptKeyWaiting() {
  deliverTypedAhead();
  if (!player.typed.empty()) return 1;
  player.tests++;
  if (atEnd()) {
    if (player.tests >= DEFAULT_IDLE_TESTS) scriptUsedUp();
    return 0;
  }
  if (player.tests >= player.keys[player.next].idleTests) {
    deliverNext();
    return 1;
  }
  return 0;
}

int scriptPeekKeyByte() {
  deliverTypedAhead();
  return player.typed.empty() ? -1 : player.typed.front();
}

void scriptWaitActions() {
  if (player.keys.empty()) return;
  player.waits++;
  std::vector<ScriptAction> &actions = player.keys[player.next].actions;
  for (size_t i = 0; i < actions.size();) {
    if (actions[i].wait == player.waits) {
      runAction(actions[i]);
      actions.erase(actions.begin() + static_cast<long>(i));
    } else {
      i++;
    }
  }
}

std::string screenText() {
  std::string out;
  for (int r = 0; r < SCREEN_ROWS; r++) {
    for (int c = 0; c < SCREEN_COLS; c++) appendUtf8(&out, cp437ToUnicode[screenCells[r][c][0]]);
    out.push_back('\n');
  }
  return out;
}

std::string screenAttributes() {
  static const char HEX[] = "0123456789abcdef";
  std::string out;
  for (int r = 0; r < SCREEN_ROWS; r++) {
    for (int c = 0; c < SCREEN_COLS; c++) {
      out.push_back(HEX[screenCells[r][c][1] >> 4]);
      out.push_back(HEX[screenCells[r][c][1] & 15]);
    }
    out.push_back('\n');
  }
  return out;
}

namespace {
int writeText(const char *path, const std::string &text) {
  std::string error;
  return replaceUserFile(path, text, &error);
}
}  // namespace

int writeScreenText(const char *path) { return writeText(path, screenText()); }
int writeScreenAttributes(const char *path) { return writeText(path, screenAttributes()); }

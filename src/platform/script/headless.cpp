// headless.cpp - plays a key script as a person typing: a key arrives when
// the program reads one; a test for a waiting key answers no until the key's
// idle count of tests has passed; <ahead:N> keys are already typed; actions
// run just before the key that follows them is delivered.
#include "platform/script/headless.h"

#include <cstdio>
#include <deque>
#include <vector>

#include "platform/console/console.h"
#include "platform/console/console_state.h"
#include "platform/console/cp437.h"
#include "platform/console/frontend.h"
#include "platform/console/mouse.h"
#include "platform/files/safe_file.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/graphics_png.h"
#include "platform/script/headless_state.h"
#include "platform/script/key_script.h"

ScriptPlayer player;

namespace {

// Writes the screen, its attributes or the picture to the action's path; a
// dump that cannot be written ends the run, since what the script was for is
// lost.
void runAction(const ScriptAction &a) {
  std::string contents, error;
  switch (a.kind) {
    case ACTION_SCREEN: contents = screenText(); break;
    case ACTION_ATTRS: contents = screenAttributes(); break;
    case ACTION_PICTURE:
      if (!encodeVisiblePagePng(contents)) error = a.path + ": the picture could not be encoded";
      break;
  }
  if (error.empty() && replaceUserFile(a.path.c_str(), contents, &error)) return;
  std::fprintf(stderr, "meshview: %s\n", error.c_str());
  platformExit(SCRIPT_ACTION_FAILED_STATUS);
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

int scriptReadCode() {
  deliverTypedAhead();
  if (player.typed.empty()) {
    if (atEnd()) scriptUsedUp();
    deliverNext();
  }
  int code = player.typed.front();
  player.typed.pop_front();
  return code;
}

int scriptCodeWaiting() {
  deliverTypedAhead();
  if (!player.typed.empty()) return 1;
  player.tests++;
  if (atEnd()) {
    // A new frame on the visible page since the last test is continuous
    // motion, which with nothing more to type would go on for ever. Other
    // polls (a print's checks for Esc) end on their own, up to a bound.
    bool newFrame = player.tests > 1 && gfx.visibleGeneration != player.generation;
    player.generation = gfx.visibleGeneration;
    if (newFrame || player.tests >= player.keys[player.next].idleTests) scriptUsedUp();
    return 0;
  }
  if (player.tests >= player.keys[player.next].idleTests) {
    deliverNext();
    return 1;
  }
  return 0;
}

int scriptPeekCode() {
  deliverTypedAhead();
  return player.typed.empty() ? -1 : player.typed.front();
}

// Runs the actions the script set for this whole-second wait (the first,
// second, .. since the last key was delivered).
void scriptWait() {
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

// The key script as the console's front end: no screen, so nothing to show
// or give back.
class ScriptFrontEnd : public FrontEnd {
 public:
  int readCode() override { return scriptReadCode(); }
  int codeWaiting() override { return scriptCodeWaiting(); }
  int peekCode() override { return scriptPeekCode(); }
  void waitSeconds(int) override { scriptWait(); }
  void graphicsPageShown() override {}
  void graphicsEnded() override {}
  void stop() override {}
  void reset() override { player = ScriptPlayer{}; }
};
ScriptFrontEnd scriptFront;
}  // namespace

int startHeadless(const std::string &script, std::string *error) {
  player = ScriptPlayer{};
  if (!parseKeyScript(script, &player.keys, error)) return 0;
  useFrontEnd(&scriptFront);
  return 1;
}

void resetHeadless() {
  scriptFront.reset();
  if (currentFrontEnd() == &scriptFront) useFrontEnd(nullptr);
}

std::string screenText() {
  std::string out;
  for (int r = 0; r < SCREEN_ROWS; r++) {
    for (int c = 0; c < SCREEN_COLS; c++) appendUtf8(&out, cp437ToUnicode[con.cells[r][c][0]]);
    out.push_back('\n');
  }
  return out;
}

std::string screenAttributes() {
  static const char HEX[] = "0123456789abcdef";
  std::string out;
  for (int r = 0; r < SCREEN_ROWS; r++) {
    for (int c = 0; c < SCREEN_COLS; c++) {
      out.push_back(HEX[con.cells[r][c][1] >> 4]);
      out.push_back(HEX[con.cells[r][c][1] & 15]);
    }
    out.push_back('\n');
  }
  return out;
}

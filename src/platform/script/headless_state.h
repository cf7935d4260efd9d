// headless_state.h - everything the key script player keeps, in one record:
// the parsed script and how far it has been played; the script front end's
// reset (resetHeadless, headless.h) puts it back.
#pragma once
#include <cstddef>
#include <deque>
#include <vector>

#include "platform/script/key_script.h"

struct ScriptPlayer {
  std::vector<ScriptKey> keys;  // the parsed script, ending in a sentinel
  size_t next = 0;              // the next key not yet delivered
  std::deque<int> typed;        // codes delivered and not yet read
  long tests = 0;               // tests for a waiting key since the last delivery
  int waits = 0;                // whole-second waits since the last delivery
  unsigned generation = 0;      // the visible page's generation at the last test
  bool operator==(const ScriptPlayer &) const = default;
};

extern ScriptPlayer player;  // the one player

// key_script.h - key scripts: the text that stands for a person typing in
// headless mode. Parsing is pure; the headless front end plays the result.
#pragma once
#include <string>
#include <vector>

enum ScriptActionKind { ACTION_SCREEN, ACTION_ATTRS, ACTION_PICTURE };

struct ScriptAction {
  ScriptActionKind kind;
  std::string path;
  int wait;  // 0: done at the key; n: done in the n-th whole-second wait before it
  bool operator==(const ScriptAction &) const = default;
};

constexpr long DEFAULT_IDLE_TESTS = 1000000;  // tests before a key arrives unasked

struct ScriptKey {
  int code;         // key code (0x80 and above: extended), a mouse code (isMouseCode), or -1 at the script's end
  long idleTests;   // tests for a waiting key after which it arrives unasked
  bool typedAhead;  // already typed when the program next reads or tests
  std::vector<ScriptAction> actions;  // done just before the key is delivered
  bool operator==(const ScriptKey &) const = default;
};

// Parses a key script into keys, ending with a sentinel of code -1 that
// carries any trailing actions. Returns 1, or 0 with a message in *error.
int parseKeyScript(const std::string &text, std::vector<ScriptKey> *keys, std::string *error);

// The key code of a key name such as "Enter" or "F1", or -1.
int keyCodeByName(const std::string &name);

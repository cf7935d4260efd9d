// headless.h - the headless front end: keys from a key script, no terminal.
// Mouse tokens queue mouse codes (platform/console/mouse.h).
// When the script is used up and the program asks for another key, the
// program ends with exit status 3.
#pragma once
#include <string>

constexpr int SCRIPT_EXHAUSTED_STATUS = 3;
// A screen, attribute or picture dump that cannot be written ends the run at
// once with this status, after a line naming the file and the reason.
constexpr int SCRIPT_ACTION_FAILED_STATUS = 1;

// Starts headless mode with the given script. Returns 1, or 0 with a message.
int startHeadless(const std::string &script, std::string *error);

int scriptReadKeyByte();
int scriptKeyWaiting();
// The next code already typed (typed-ahead keys count), or -1; not a test.
int scriptPeekKeyByte();
// Runs the actions the script set for this whole-second wait (the first,
// second, .. since the last key was delivered).
void scriptWaitActions();

// The screen dumps of the key-script actions, also used by tests.
std::string screenText();        // 25 lines of 80 characters, UTF-8, each ending in '\n'
std::string screenAttributes();  // 25 lines of 80 two-digit hex numbers

// headless.h - the headless front end: keys from a key script, no terminal.
// Its whole-second waits run the script's <wait> actions instead of waiting.
// Mouse tokens queue mouse codes (platform/console/mouse.h).
// When the script is used up and the program asks for another key, the
// program ends with exit status 3.
#pragma once
#include <string>

constexpr int SCRIPT_EXHAUSTED_STATUS = 3;
// A screen, attribute or picture dump that cannot be written ends the run at
// once with this status, after a line naming the file and the reason.
constexpr int SCRIPT_ACTION_FAILED_STATUS = 1;

// Starts headless mode with the given script: the key script becomes the
// console's front end (platform/console/frontend.h). Returns 1, or 0 with a
// message (the front end in use stays).
int startHeadless(const std::string &script, std::string *error);
// Forgets the script played (and stops being the front end in use).
void resetHeadless();

// The screen dumps of the key-script actions, also used by tests.
std::string screenText();        // 25 lines of 80 characters, UTF-8, each ending in '\n'
std::string screenAttributes();  // 25 lines of 80 two-digit hex numbers

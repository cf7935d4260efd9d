// hot_letter.cpp - finding and matching the hot letters of menu texts.
#include "tui/hot_letter.h"

#include <cctype>

// The first '~' with a character after it decides the hot letter, so "E~xit" gives 'x' and has
// four shown characters; a null text gives 0.
int hotLetter(const char *text) {
  for (const char *p = text; p && *p; p++)
    if (*p == '~' && p[1]) return static_cast<unsigned char>(p[1]);
  return 0;
}

int matchesHotLetter(const char *text, int key) {
  int hot = hotLetter(text);
  // A key above 0x7F matches no text.
  if (hot == 0 || key <= 0 || key > 0x7F) return 0;
  return std::tolower(hot) == key || std::toupper(hot) == key;
}

int shownLength(const char *text) {
  int n = 0;
  for (const char *p = text; *p; p++)
    if (*p != '~') n++;
  return n;
}

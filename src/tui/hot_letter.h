// hot_letter.h - texts with a hot letter: '~' marks the letter that follows,
// which is never shown and is matched without regard to case.
#pragma once

// The hot letter of a text, or 0 when it has none.
int hotLetter(const char *text);
// Whether key is the text's hot letter in lower or upper case.
int matchesHotLetter(const char *text, int key);
// The number of characters shown (every character but the '~').
int shownLength(const char *text);

// field_integer.cpp - the whole-number field: digits are taken only while the
// number stays within the maximum, and Enter only within both bounds.

#include "platform/console/console.h"
#include "tui/fields.h"
#include "tui/language_card_window.h"

// Keys are checked against the number typed so far before they act: a refused one changes nothing,
// an accepted digit or Backspace updates the number and its echo together.
int editInteger(int minimum, int maximum, int width, int value, int keepOnEmptyEnter, int allowLeaving, FieldExit *exit,
                FieldHelp help) {
  // n counts the digits typed, so a typed 0 differs from an empty field.
  int typed = 0, n = 0;
  for (;;) {
    int key = readKey();
    if (key == KEY_F1 && help == FIELD_HELP_FORMULAS) {
      showLanguageCard();
      continue;
    }
    // With a range of 10 to 50, a 1 after 5 is refused because 51 is too large, and Enter on 5
    // alone is ignored.
    int accepted = (isDigitKey(key) && typed * 10 + (key - '0') <= maximum) || (key == KEY_BACKSPACE && n > 0) ||
                   (isLeavingKey(key) && allowLeaving) ||
                   (key == KEY_ENTER && (n == 0 || (minimum <= typed && typed <= maximum)));
    if (!accepted) continue;

    // Also true once Backspace has removed every digit; Enter then acts as on an untouched field.
    if (n == 0) {
      if (key == KEY_ENTER) {
        if (!keepOnEmptyEnter) continue;
        *exit = KEY_DOWN;
        return value;
      }
      for (int k = 0; k < width; k++) consolePutChar(' ');
      for (int k = 0; k < width; k++) consolePutChar('\b');
    }

    if (key == KEY_BACKSPACE) {
      typed /= 10;
      n--;
      consolePrint("\b \b");
    } else if (isLeavingKey(key)) {
      *exit = key;
      return value;
    } else if (key == KEY_ENTER) {
      *exit = KEY_DOWN;
      return typed;
    } else {
      typed = typed * 10 + (key - '0');
      n++;
      consolePutChar(key);
    }
  }
}

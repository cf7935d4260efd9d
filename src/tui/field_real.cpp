// field_real.cpp - the real-number field: digits, one point and a leading
// minus collected in EditBuffer and scanned when Enter is pressed.
#include <cstdio>

#include "expr/compiled_expr.h"
#include "platform/console/console.h"
#include "tui/fields.h"
#include "tui/language_card_window.h"

double editReal(int x, int y, int maxLength, double value, int keepOnEmptyEnter, int allowLeaving, FieldExit *exit,
                FieldHelp help) {
  int i = 0, point = 0;
  for (;;) {
    int key = readKey();
    if (key == KEY_F1 && help == FIELD_HELP_FORMULAS) {
      showLanguageCard();
      continue;
    }
    int accepted = (isDigitKey(key) && i < maxLength) || (key == '.' && i < maxLength && !point) ||
                   (key == '-' && i == 0 && maxLength > 0) || (key == KEY_BACKSPACE && i > 0) ||
                   (key == KEY_ENTER && !(i == 1 && exprState.EditBuffer[0] == '.')) ||
                   (isLeavingKey(key) && allowLeaving);
    if (!accepted) continue;

    if (i == 0) {
      if (key == KEY_ENTER) {
        if (!keepOnEmptyEnter) continue;
        *exit = KEY_DOWN;
        return value;
      }
      moveCursor(x, y);
      for (int k = 0; k < maxLength; k++) consolePutChar(' ');
      moveCursor(x, y);
    }

    if (key == KEY_BACKSPACE) {
      if (exprState.EditBuffer[--i] == '.') point = 0;
      consolePrint("\b \b");
    } else if (isLeavingKey(key)) {
      *exit = key;
      return value;
    } else if (key == KEY_ENTER) {
      exprState.EditBuffer[i] = '\0';
      double typed;
      *exit = KEY_DOWN;
      // A lone minus, or a minus and a point, holds no number: the value stays.
      return std::sscanf(exprState.EditBuffer, "%lf\n", &typed) == 1 ? typed : value;
    } else {
      if (key == '.') point = 1;
      exprState.EditBuffer[i++] = static_cast<char>(key);
      consolePutChar(key);
    }
  }
}

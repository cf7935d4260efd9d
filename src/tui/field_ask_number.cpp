// field_ask_number.cpp - the number prompt: a small red dialog centred on the
// screen around a whole-number field that only Enter on a number in range
// can leave.
#include <cstring>

#include "platform/console/console.h"
#include "tui/fields.h"

int askNumber(const char *prompt, int minimum, int maximum) {
  int length = static_cast<int>(std::strlen(prompt));
  Window dialog = openDialog(length + 8, 6);
  writeInWindow(2, 2, prompt);
  FieldExit exit;
  int value = editInteger(minimum, maximum, 5, 1, 0, 0, &exit);
  closeWindow(dialog);
  return value;
}

// field_string.cpp - the text field: the caller's heap string is edited in
// EditBuffer with its unedited copy in BackupBuffer; characters are inserted
// at the cursor, Backspace and Delete close up the text, Home and End move the
// cursor to the text's ends.
#include <cstring>

#include "expr/compiled_expr.h"
#include "platform/console/console.h"
#include "tui/fields.h"
#include "tui/language_card_window.h"

namespace {
// Puts a heap copy of source (length characters) in text and releases the old
// string. Keeps the old string when the heap is exhausted.
void replaceText(char *&text, const char *source, size_t length) {
  char *copy = static_cast<char *>(allocBlock(length + 1));
  if (!copy) return;
  std::memcpy(copy, source, length);
  copy[length] = '\0';
  freeBlock(text);
  text = copy;
}

// Writes EditBuffer from pos to len at the field's cells.
void writeFrom(int x, int y, int pos, int len) {
  moveCursor(x + pos, y);
  for (int k = pos; k < len; k++) consolePutChar(static_cast<unsigned char>(exprState.EditBuffer[k]));
}
}  // namespace

FieldExit editString(int x, int y, char *&text, int maxLength, int allowLeaving, FieldHelp help) {
  const char *old = text ? text : "";
  int len = static_cast<int>(strnlen(old, TEXT_BUFFER_SIZE - 1));
  std::memcpy(exprState.EditBuffer, old, static_cast<size_t>(len));
  exprState.EditBuffer[len] = '\0';
  std::memcpy(exprState.BackupBuffer, exprState.EditBuffer, static_cast<size_t>(len) + 1);
  int pos = 0;
  moveCursor(x, y);
  setAttribute(ATTR_DIALOG);

  for (;;) {
    int key = readKey();
    if (key == KEY_F1 && help == FIELD_HELP_FORMULAS) {
      showLanguageCard();
      continue;
    }
    if (key == KEY_LEFT && pos > 0) {
      moveCursor(x + --pos, y);
    } else if (key == KEY_RIGHT && pos < len) {
      moveCursor(x + ++pos, y);
    } else if (key == KEY_HOME || key == KEY_END) {
      pos = key == KEY_HOME ? 0 : len;
      moveCursor(x + pos, y);
    } else if ((key == KEY_BACKSPACE && pos > 0) || (key == KEY_DELETE && pos < len)) {
      if (key == KEY_BACKSPACE) pos--;
      std::memmove(exprState.EditBuffer + pos, exprState.EditBuffer + pos + 1, static_cast<size_t>(len - pos));
      len--;
      writeFrom(x, y, pos, len);
      setAttribute(ATTR_SUMMARY);
      consolePutChar(' ');
      setAttribute(ATTR_DIALOG);
      moveCursor(x + pos, y);
    } else if (key >= 0x20 && key <= 0x7E) {
      if (len >= maxLength) continue;
      std::memmove(exprState.EditBuffer + pos + 1, exprState.EditBuffer + pos, static_cast<size_t>(len - pos) + 1);
      exprState.EditBuffer[pos] = static_cast<char>(key);
      len++;
      writeFrom(x, y, pos, len);
      moveCursor(x + ++pos, y);
    } else if (key == KEY_ENTER) {
      setAttribute(ATTR_SUMMARY);
      while (len > 0 && exprState.EditBuffer[len - 1] == ' ') {
        len--;
        moveCursor(x + len, y);
        consolePutChar(' ');
      }
      replaceText(text, exprState.EditBuffer, static_cast<size_t>(len));
      return KEY_DOWN;
    } else if (isLeavingKey(key) && allowLeaving) {
      replaceText(text, exprState.BackupBuffer, std::strlen(exprState.BackupBuffer));
      return key;
    }
  }
}

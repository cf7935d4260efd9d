// fields.h - the single-line input fields for reals, whole numbers and texts,
// and the centred number prompt. A field owns the keyboard until it is left
// and reports the key it was left with; only Enter commits what was typed.
#pragma once

#include "tui/tui.h"

// The key a field was left with: KEY_DOWN after Enter (or Down), KEY_UP or
// KEY_ESC. Up, Down and Esc leave a field only when its caller allows it.
using FieldExit = int;

// What F1 does in a field: nothing, or show the formula language's card and
// come back to the field as it was.
enum FieldHelp { FIELD_HELP_NONE, FIELD_HELP_FORMULAS };

// 1 when key is one of the digits 0 to 9.
inline int isDigitKey(int key) { return key >= '0' && key <= '9'; }
// 1 when key leaves a field whose caller allows leaving (Up, Down, Esc).
inline int isLeavingKey(int key) { return key == KEY_UP || key == KEY_DOWN || key == KEY_ESC; }

// Reads a real number typed at (x, y) of the current window, where the caller
// has written the current value and put the cursor. Returns the number typed
// and committed with Enter, or value when the field is left any other way (or
// with Enter on an untouched field when keepOnEmptyEnter is set, or with
// Enter on a text that holds no number).
double editReal(int x, int y, int maxLength, double value, int keepOnEmptyEnter, int allowLeaving, FieldExit *exit,
                FieldHelp help = FIELD_HELP_NONE);

// Reads a whole number from minimum to maximum in a field of width columns
// starting at the cursor. Returns the number committed with Enter, or value
// when the field is left any other way.
int editInteger(int minimum, int maximum, int width, int value, int keepOnEmptyEnter, int allowLeaving, FieldExit *exit,
                FieldHelp help = FIELD_HELP_NONE);

// Edits the heap string text (shorter than maxLength + 1 characters) at
// (x, y), where the caller has written it in the field colours. On return
// text is a new heap string: the edited text without trailing blanks after
// Enter, or the text as it was after Up, Down or Esc; the old one has been
// released. When the new string cannot be allocated, text keeps the old one.
// Returns the key the field was left with.
FieldExit editString(int x, int y, char *&text, int maxLength, int allowLeaving, FieldHelp help = FIELD_HELP_NONE);

// Asks for a whole number from minimum to maximum in a small centred dialog
// that cannot be cancelled. Returns the number.
int askNumber(const char *prompt, int minimum, int maximum);

// normalised_text.cpp - makes sure the normalised text of a compiled equation
// (what the editor shows and graph.dat stores) means what the user typed.
// Dropping every blank can run two tokens together ("1 2" into "12"); where
// that happens, one blank is kept between the tokens that touch.
#include "expr/compiled_expr.h"

namespace {

// Reads one token at *cursor, writing its spelling into scratchText.
ExprEntry tokenAt(const char **cursor) {
  exprState.inputCursor = *cursor;
  exprState.normalisedCursor = exprState.scratchText;
  nextToken();
  *cursor = exprState.inputCursor;
  return exprState.currentToken;
}

// 1 when normal reads as the same tokens as source (same opcodes, same
// values for numbers); source must be a text that compiled.
int readsAsSameTokens(const char *source, const char *normal) {
  for (;;) {
    ExprEntry expected = tokenAt(&source);
    ExprEntry found = tokenAt(&normal);
    if (exprState.parseError || found.op != expected.op) return 0;
    if (found.op == OP_NUMBER && found.value != expected.value) return 0;
    if (found.op == OP_END) return 1;
  }
}

// A letter, a digit or '.': two spellings whose facing characters are both of
// these run together when nothing separates them.
int joinsNeighbour(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.';
}

// Writes the normalised text of source into BackupBuffer again, with one
// blank wherever the source has blanks between two touching spellings.
void keepTouchingBlanks(const char *source) {
  exprState.inputCursor = source;
  exprState.normalisedCursor = exprState.BackupBuffer;
  do {
    const char *lead = exprState.inputCursor;
    while (*lead == ' ') ++lead;
    if (lead != exprState.inputCursor && exprState.normalisedCursor != exprState.BackupBuffer &&
        joinsNeighbour(exprState.normalisedCursor[-1]) && joinsNeighbour(*lead))
      *exprState.normalisedCursor++ = ' ';
    nextToken();
  } while (exprState.currentToken.op != OP_END);
}

}  // namespace

void mendNormalisedText(const char *source) {
  const char *message = exprState.errorString;
  if (!readsAsSameTokens(source, exprState.BackupBuffer)) keepTouchingBlanks(source);
  exprState.parseError = 0;  // reading the normalised text back may have failed; the compilation did not
  exprState.errorString = message;
}

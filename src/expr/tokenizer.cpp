// tokenizer.cpp - reads an equation's text one token at a time for the
// parser: numbers, the constants E and PI, function names in any case, X and
// Y, operators and parentheses. Writes each token's normalised spelling as it
// goes.
#include "expr/compiled_expr.h"

#include <cmath>
#include <cstring>

#include "platform/numbers/decimal_text.h"

void failCompile(const char *message) {
  exprState.parseError = 1;
  exprState.errorString = message;
}

// Tried in this order for names with the same first letter: the first whose
// letters follow the lead letter wins, so COSH is found before COS.
const FunctionName functionNames[] = {
    {"ABS", OP_ABS},   {"COSH", OP_COSH}, {"COS", OP_COS},   {"EXP", OP_EXP},   {"LN", OP_LN},   {"LOG", OP_LOG},
    {"SINH", OP_SINH}, {"SIN", OP_SIN},   {"SQRT", OP_SQRT}, {"TANH", OP_TANH}, {"TAN", OP_TAN},
};
const int functionNameCount = sizeof functionNames / sizeof functionNames[0];

namespace {

int isDigit(char c) { return c >= '0' && c <= '9'; }

char upperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

void writeSpelling(const char *spelling) {
  while (*spelling) *exprState.normalisedCursor++ = *spelling++;
}

void setToken(uint8_t op, const char *spelling) {
  exprState.currentToken.op = op;
  writeSpelling(spelling);
}

void setConstant(double value, const char *spelling) {
  exprState.currentToken.value = value;
  setToken(OP_NUMBER, spelling);
}

// 1 when the characters at inputCursor are rest (in any case); inputCursor
// then stands behind them. 0 leaves inputCursor where it was.
int takeLetters(const char *rest) {
  const char *p = exprState.inputCursor;
  for (; *rest; ++rest, ++p)
    if (upperCase(*p) != *rest) return 0;
  exprState.inputCursor = p;
  return 1;
}

// The message for a name with this first letter that is no known function.
const char *undefinedFunction(char lead) {
  switch (lead) {
    case 'A': return "Undefined function: A";
    case 'C': return "Undefined function: C";
    case 'L': return "Undefined function: L";
    case 'P': return "Undefined function: P";
    case 'S': return "Undefined function: S";
    default: return "Undefined function: T";
  }
}

// A name whose upper-case first letter, lead, is already consumed.
void readName(char lead) {
  if (lead == 'X' || lead == 'Y') {
    if (!(lead == 'X' ? exprState.allowX : exprState.allowY)) {
      failCompile(lead == 'X' ? "X not valid in equation" : "Y not valid in equation");
      return;
    }
    setToken(lead == 'X' ? OP_X : OP_Y, lead == 'X' ? "X" : "Y");
    return;
  }
  if (lead == 'P') {  // the letter after P is consumed whatever it is
    char next = upperCase(*exprState.inputCursor++);
    if (next == 'I')
      setConstant(PI_CONSTANT, "PI");
    else
      failCompile(undefinedFunction(lead));
    return;
  }
  for (const FunctionName &f : functionNames) {
    if (f.name[0] == lead && takeLetters(f.name + 1)) {
      setToken(f.op, f.name);
      return;
    }
  }
  if (lead == 'E')
    setConstant(E_CONSTANT, "E");
  else
    failCompile(undefinedFunction(lead));
}

// The value of a number text of digits and at most two points: its longest
// prefix that forms a number, as a double.
double numberValue(const char *text, const char *end) {
  double value = 0.0;
  const char *stop = nullptr;
  if (readFixedDecimal(text, end, &value, &stop) == DecimalRead::OutOfRange) {
    // Too large or too small for a double: infinity, or zero when no digit
    // before the point is nonzero.
    for (const char *p = text; p < end && *p != '.'; ++p)
      if (*p != '0') return HUGE_VAL;
    return 0.0;
  }
  return value;
}

// A number whose first character, lead (a digit or '.'), is already consumed.
void readNumber(char lead) {
  char *text = exprState.normalisedCursor;
  *exprState.normalisedCursor++ = lead;
  while (isDigit(*exprState.inputCursor)) *exprState.normalisedCursor++ = *exprState.inputCursor++;
  if (*exprState.inputCursor == '.') {
    *exprState.normalisedCursor++ = *exprState.inputCursor++;
    while (isDigit(*exprState.inputCursor)) *exprState.normalisedCursor++ = *exprState.inputCursor++;
  }
  char *end = exprState.normalisedCursor;
  *end = '\0';  // the next token's spelling overwrites it
  int digits = 0;
  for (const char *p = text; p < end; ++p) digits += isDigit(*p);
  if (!digits) {
    failCompile("Expecting real number");
    return;
  }
  exprState.currentToken.op = OP_NUMBER;
  exprState.currentToken.value = numberValue(text, end);
}

}  // namespace

void nextToken() {
  while (*exprState.inputCursor == ' ') ++exprState.inputCursor;
  char lead = *exprState.inputCursor++;
  switch (lead) {
    case '\0':
      exprState.currentToken.op = OP_END;
      *exprState.normalisedCursor++ = '\0';
      return;
    case '(': exprState.currentToken.op = OP_LPAREN; break;
    case ')': exprState.currentToken.op = OP_RPAREN; break;
    case '*': exprState.currentToken.op = OP_MUL; break;
    case '+': exprState.currentToken.op = OP_ADD; break;
    case '-': exprState.currentToken.op = OP_SUB; break;
    case '/': exprState.currentToken.op = OP_DIV; break;
    case '^': exprState.currentToken.op = OP_POW; break;
    default:
      if (isDigit(lead) || lead == '.') {
        readNumber(lead);
      } else if (std::strchr("ACELPSTXY", upperCase(lead))) {
        readName(upperCase(lead));
      } else {
        failCompile("Invalid token");
      }
      return;
  }
  *exprState.normalisedCursor++ = lead;
}

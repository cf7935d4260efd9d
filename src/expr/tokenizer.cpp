// tokenizer.cpp - reads an equation's text one token at a time for the
// parser: numbers, the constants E and PI, function names in any case, X and
// Y, operators and parentheses. Writes each token's normalised spelling as it
// goes, and holds the compiler's global state.
#include "expr/compiled_expr.h"

#include <charconv>
#include <cmath>
#include <cstring>

const char *inputCursor;  // read position in the source text; set by compileExpression
char *normalisedCursor;   // write position of the normalised text; set by compileExpression
int16_t allowX;           // X may appear; set by compileExpression
int16_t allowY;           // Y may appear; set by compileExpression
ExprEntry currentToken;   // the token just read; written by nextToken
int16_t parseError;       // an error ended the compilation; written by failCompile
const char *errorString;  // message of the last error; written by failCompile

void resetCompiler() {
  inputCursor = nullptr;
  normalisedCursor = nullptr;
  allowX = 0;
  allowY = 0;
  currentToken = ExprEntry{};
  parseError = 0;
  errorString = nullptr;
}

void failCompile(const char *message) {
  parseError = 1;
  errorString = message;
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
  while (*spelling) *normalisedCursor++ = *spelling++;
}

void setToken(uint8_t op, const char *spelling) {
  currentToken.op = op;
  writeSpelling(spelling);
}

void setConstant(double value, const char *spelling) {
  currentToken.value = value;
  setToken(OP_NUMBER, spelling);
}

// 1 when the characters at inputCursor are rest (in any case); inputCursor
// then stands behind them. 0 leaves inputCursor where it was.
int takeLetters(const char *rest) {
  const char *p = inputCursor;
  for (; *rest; ++rest, ++p)
    if (upperCase(*p) != *rest) return 0;
  inputCursor = p;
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
    if (!(lead == 'X' ? allowX : allowY)) {
      failCompile(lead == 'X' ? "X not valid in equation" : "Y not valid in equation");
      return;
    }
    setToken(lead == 'X' ? OP_X : OP_Y, lead == 'X' ? "X" : "Y");
    return;
  }
  if (lead == 'P') {  // the letter after P is consumed whatever it is
    char next = upperCase(*inputCursor++);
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
  auto result = std::from_chars(text, end, value, std::chars_format::fixed);
  if (result.ec == std::errc::result_out_of_range) {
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
  char *text = normalisedCursor;
  *normalisedCursor++ = lead;
  while (isDigit(*inputCursor)) *normalisedCursor++ = *inputCursor++;
  if (*inputCursor == '.') {
    *normalisedCursor++ = *inputCursor++;
    while (isDigit(*inputCursor)) *normalisedCursor++ = *inputCursor++;
  }
  char *end = normalisedCursor;
  *end = '\0';  // the next token's spelling overwrites it
  int digits = 0;
  for (const char *p = text; p < end; ++p) digits += isDigit(*p);
  if (!digits) {
    failCompile("Expecting real number");
    return;
  }
  currentToken.op = OP_NUMBER;
  currentToken.value = numberValue(text, end);
}

}  // namespace

void nextToken() {
  while (*inputCursor == ' ') ++inputCursor;
  char lead = *inputCursor++;
  switch (lead) {
    case '\0':
      currentToken.op = OP_END;
      *normalisedCursor++ = '\0';
      return;
    case '(': currentToken.op = OP_LPAREN; break;
    case ')': currentToken.op = OP_RPAREN; break;
    case '*': currentToken.op = OP_MUL; break;
    case '+': currentToken.op = OP_ADD; break;
    case '-': currentToken.op = OP_SUB; break;
    case '/': currentToken.op = OP_DIV; break;
    case '^': currentToken.op = OP_POW; break;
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
  *normalisedCursor++ = lead;
}

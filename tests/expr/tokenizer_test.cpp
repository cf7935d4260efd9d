// tokenizer_test.cpp - the tokens read from equation texts, the normalised
// text written as they are read, and the tokenizer's error messages.
#include <string>

#include "expr/expr_test_support.h"

namespace {

struct TokenRun {
  std::string tokens;      // "COS ( X ) END", or the tokens read then "error: <message>"
  std::string normalised;  // what the tokenizer wrote, up to its first NUL
};

// Reads text to its end or first error the way the parser drives the tokenizer.
TokenRun readTokens(const char *text, int16_t xAllowed, int16_t yAllowed) {
  exprState.inputCursor = text;
  exprState.normalisedCursor = exprState.BackupBuffer;
  exprState.allowX = xAllowed;
  exprState.allowY = yAllowed;
  // The loop below stops on this flag, so one left set by an earlier failing row would end the run
  // at its first token.
  exprState.parseError = 0;
  TokenRun run;
  for (;;) {
    // The result arrives in exprState, not as a return value. The loop has no other exit than an
    // error or OP_END, so the end of the text, even of an empty one, must yield OP_END.
    nextToken();
    if (!run.tokens.empty()) run.tokens += ' ';
    // The error is checked before currentToken is read, because after a bad token its op is still
    // that of the token before and would be listed twice.
    if (exprState.parseError) {
      run.tokens += std::string("error: ") + exprState.errorString;
      break;
    }
    run.tokens += exprState.currentToken.op == OP_NUMBER ? numberText(exprState.currentToken.value)
                                                         : opcodeNames[exprState.currentToken.op];
    if (exprState.currentToken.op == OP_END) {
      // Copied only at the end of the text; after an error normalised stays empty.
      run.normalised = exprState.BackupBuffer;
      break;
    }
  }
  return run;
}

using TokenizerTest = ExprTest;

TEST_F(TokenizerTest, TokensAndNormalisedText) {
  // These two go beyond the range of a double on either side: 1e400 is above the largest, about
  // 1.8e308, and reads as infinity, while 1e-401 is below the smallest and reads as 0. Neither is
  // an error, and all digits are kept in the normalised text. Both strings must outlive the table,
  // whose rows hold pointers into them.
  const std::string bigNumber = "1" + std::string(400, '0');
  const std::string tinyNumber = "0." + std::string(400, '0') + "1";
  const struct {
    int line;
    std::string text;
    const char *tokens;
    const char *normalised;
  } cases[] = {
      {__LINE__, "", "END", ""},
      {__LINE__, "   ", "END", ""},
      {__LINE__, "  cos ( x )", "COS ( X ) END", "COS(X)"},
      {__LINE__, "2 cos(x) + pi", "2 COS ( X ) ADD 3.1415926535 END", "2COS(X)+PI"},
      {__LINE__, "+-*/^()", "ADD SUB MUL DIV POW ( ) END", "+-*/^()"},
      {__LINE__, "Cosh(x)", "COSH ( X ) END", "COSH(X)"},
      {__LINE__, "COSX", "COS X END", "COSX"},
      {__LINE__, "sinhx", "SINH X END", "SINHX"},
      {__LINE__, "sin tan tanh sqrt abs", "SIN TAN TANH SQRT ABS END", "SINTANTANHSQRTABS"},
      {__LINE__, "ln LOG", "LN LOG END", "LNLOG"},
      {__LINE__, "pi Pi", "3.1415926535 3.1415926535 END", "PIPI"},
      {__LINE__, "E", "2.718281828 END", "E"},
      {__LINE__, "e", "2.718281828 END", "E"},
      {__LINE__, "ex", "2.718281828 X END", "EX"},
      {__LINE__, "exp", "EXP END", "EXP"},
      {__LINE__, "1E5", "1 2.718281828 5 END", "1E5"},
      {__LINE__, "5.", "5 END", "5."},
      {__LINE__, ".5", "0.5 END", ".5"},
      {__LINE__, "007.250", "7.25 END", "007.250"},
      {__LINE__, "1.2.3", "1.2 0.3 END", "1.2.3"},
      {__LINE__, ".5.5", "0.5 END", ".5.5"},  // one number text, read as its longest prefix
      {__LINE__, bigNumber, "inf END", bigNumber.c_str()},
      {__LINE__, tinyNumber, "0 END", tinyNumber.c_str()},
      {__LINE__, "x Y", "X Y END", "XY"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.text);
    TokenRun run = readTokens(c.text.c_str(), 1, 1);
    EXPECT_EQ(run.tokens, c.tokens);
    EXPECT_EQ(run.normalised, c.normalised);
  }
}

// Tokens read before the error stay in the list, so 2,5 gives 2 and then the message. A letter
// that could begin a name but completes none is reported as an undefined function by that one
// letter, as L for lg; a letter that begins no name, such as b or Z, is an invalid token. A tab is
// invalid too, as only the space counts as a blank.
TEST_F(TokenizerTest, ErrorsStopAtTheOffendingToken) {
  const struct {
    int line;
    const char *text;
    int16_t xAllowed, yAllowed;
    const char *tokens;
  } cases[] = {
      {__LINE__, "sqr(x)", 1, 1, "error: Undefined function: S"},
      {__LINE__, "lg", 1, 1, "error: Undefined function: L"},
      {__LINE__, "ab", 1, 1, "error: Undefined function: A"},
      {__LINE__, "co", 1, 1, "error: Undefined function: C"},
      {__LINE__, "pa", 1, 1, "error: Undefined function: P"},
      {__LINE__, "p", 1, 1, "error: Undefined function: P"},
      {__LINE__, "ta", 1, 1, "error: Undefined function: T"},
      {__LINE__, "2 ti", 1, 1, "2 error: Undefined function: T"},
      {__LINE__, ".", 1, 1, "error: Expecting real number"},
      {__LINE__, "..", 1, 1, "error: Expecting real number"},
      {__LINE__, "1+.", 1, 1, "1 ADD error: Expecting real number"},
      {__LINE__, "X", 0, 1, "error: X not valid in equation"},
      {__LINE__, "y", 1, 0, "error: Y not valid in equation"},
      {__LINE__, "x+y", 1, 0, "X ADD error: Y not valid in equation"},
      {__LINE__, "2,5", 1, 1, "2 error: Invalid token"},
      {__LINE__, "[x]", 1, 1, "error: Invalid token"},
      {__LINE__, "x!", 1, 1, "X error: Invalid token"},
      {__LINE__, "\tx", 1, 1, "error: Invalid token"},
      {__LINE__, "2*Z", 1, 1, "2 MUL error: Invalid token"},
      {__LINE__, "b", 1, 1, "error: Invalid token"},
      {__LINE__, "\xC3\xA9", 1, 1, "error: Invalid token"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.text);
    EXPECT_EQ(readTokens(c.text, c.xAllowed, c.yAllowed).tokens, c.tokens);
  }
}

// A bad token leaves the op of the token before it in place.
TEST_F(TokenizerTest, ErrorLeavesPreviousOpcode) {
  // readTokens leaves exprState as the last nextToken call left it, so the op can still be
  // examined after the run.
  TokenRun run = readTokens("COS#", 1, 1);
  EXPECT_EQ(run.tokens, "COS error: Invalid token");
  EXPECT_EQ(exprState.currentToken.op, OP_COS);
}

}  // namespace

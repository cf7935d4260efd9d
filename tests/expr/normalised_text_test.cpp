// normalised_text_test.cpp - the text kept for a compiled equation: blanks
// dropped and names in upper case, except where dropping a blank would run
// two tokens together; and such a text always compiles to the same form.
#include <string>

#include "expr/expr_test_support.h"

namespace {

using NormalisedTextTest = ExprTest;

TEST_F(NormalisedTextTest, KeepsOnlyTheBlanksThatSeparateTokens) {
  const struct {
    int line;
    const char *text;
    const char *normalised;
  } cases[] = {
      {__LINE__, "2 cos(x) + pi", "2COS(X)+PI"},
      {__LINE__, "  x  ", "X"},
      {__LINE__, "cos x", "COSX"},
      {__LINE__, "e x", "EX"},
      {__LINE__, "2 pi", "2PI"},
      {__LINE__, "x 2", "X2"},
      {__LINE__, "sin x ^ 2", "SINX^2"},
      {__LINE__, "1 2", "1 2"},
      {__LINE__, ".5 .5", ".5 .5"},
      {__LINE__, "e x pi", "E X PI"},
      {__LINE__, "1 .5", "1 .5"},
      {__LINE__, "1.  5", "1. 5"},
      {__LINE__, "2 cos(x) + 1 2", "2 COS(X)+1 2"},
      {__LINE__, "1   2 +   3", "1 2+3"},
      {__LINE__, "( 1 ) 2 x", "(1)2X"},
      {__LINE__, "( 1 ) 2 3 x", "(1)2 3 X"},
      {__LINE__, "exp x", "EXPX"},
      {__LINE__, "e xp(x)", "error: Undefined function: P"},  // E, X, then P followed by '('
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.text);
    CompiledExpr e{};
    if (compileExpression(c.text, 1, 1, &e)) {
      EXPECT_EQ(std::string(exprState.BackupBuffer), c.normalised);
      EXPECT_LE(std::strlen(exprState.BackupBuffer), std::strlen(c.text));
    } else {
      EXPECT_EQ(std::string("error: ") + exprState.errorString, c.normalised);
    }
  }
}

// Compiling the normalised text again gives the same entries and the same text.
TEST_F(NormalisedTextTest, NormalisedTextCompilesToTheSameForm) {
  const char *texts[] = {
      "1 2",   ".5 .5", "e x pi",    "2 cos(x) + pi", "1.2.3",      "1E5",          "sinh x ^ 2", "x y 2 3",
      "5. .5", "3 e 1", "((2 X)) 3", "(x)(y)",        "ln -x 2 .0", "9 9. 9 .9 9.", "2  ^ 3 4",   "1.5 .5.5 5",
  };
  for (const char *text : texts) {
    SCOPED_TRACE(text);
    CompiledExpr first{}, second{};
    ASSERT_EQ(compileExpression(text, 1, 1, &first), 1);
    std::string normalised = exprState.BackupBuffer;
    ASSERT_EQ(compileExpression(normalised.c_str(), 1, 1, &second), 1) << normalised;
    EXPECT_TRUE(sameForm(second, first)) << normalised << ": " << renderCompiled(second);
    EXPECT_EQ(std::string(exprState.BackupBuffer), normalised);
  }
}

}  // namespace

// parser_test.cpp - compiled forms of equations, precedence and association
// checked as equal values, the parser's error messages and the refusal of
// forms longer than the entry array.
#include <string>

#include "expr/expr_test_support.h"

namespace {

using ParserTest = ExprTest;

// Entries are compared as written-out text, operands before their operator. An implied product
// ranks with a written one, so 1/2X groups as (1/2)X and gives 1 2 DIV X MUL. A function's
// argument takes in a following power but stops before a product: COS(X)^2 gives X 2 POW COS,
// while COS 2X gives 2 COS X MUL.
TEST_F(ParserTest, CompiledForms) {
  const struct {
    int line;
    const char *text;
    const char *entries;
  } cases[] = {
      {__LINE__, "2X^2+1", "2 X 2 POW MUL 1 ADD"},
      {__LINE__, "-X^2", "X 2 POW NEG"},
      {__LINE__, "COS(X)^2", "X 2 POW COS"},
      {__LINE__, "COS X^2", "X 2 POW COS"},
      {__LINE__, "X-Y-1", "X Y SUB 1 SUB"},
      {__LINE__, "2^3^2", "2 3 2 POW POW"},
      {__LINE__, "(2+3COS(Y))COS(X)", "2 3 Y COS MUL ADD X COS MUL"},
      {__LINE__, "-1.0", "1 NEG"},
      {__LINE__, "2X", "2 X MUL"},
      {__LINE__, "2 X", "2 X MUL"},
      {__LINE__, "2*X", "2 X MUL"},
      {__LINE__, "XY", "X Y MUL"},
      {__LINE__, "--X", "X NEG NEG"},
      {__LINE__, "((X))", "X"},
      {__LINE__, "SIN X", "X SIN"},
      {__LINE__, "SINX", "X SIN"},
      {__LINE__, "1E5", "1 2.718281828 MUL 5 MUL"},
      {__LINE__, "1.2.3", "1.2 0.3 MUL"},
      {__LINE__, "1/2X", "1 2 DIV X MUL"},
      {__LINE__, "X/2Y", "X 2 DIV Y MUL"},
      {__LINE__, "COS 2X", "2 COS X MUL"},
      {__LINE__, "2^-X", "2 X NEG POW"},
      {__LINE__, "(1+X)(1-X)", "1 X ADD 1 X SUB MUL"},
      {__LINE__, "(X)^2^3", "X 2 3 POW POW"},
      {__LINE__, "-X-1", "X NEG 1 SUB"},
      {__LINE__, "X*Y/2*3", "X Y MUL 2 DIV 3 MUL"},
      {__LINE__, "EXP -X^2", "X 2 POW NEG EXP"},
      {__LINE__, "SQRT ABS LN LOG TANH SINH COSH TAN X", "X TAN COSH SINH TANH LOG LN ABS SQRT"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.text);
    EXPECT_EQ(compiledText(c.text), c.entries);
  }
}

// A missing operand, a blank text and a leading plus all end as Invalid factor; text left after a
// whole expression, as in X), gives Incomplete expression. The last three rows expect the
// tokenizer's own messages, so the parser must pass those on and not overwrite them.
TEST_F(ParserTest, ErrorMessages) {
  const struct {
    int line;
    const char *text;
    const char *error;
  } cases[] = {
      {__LINE__, "", "Invalid factor"},
      {__LINE__, "   ", "Invalid factor"},
      {__LINE__, "X+", "Invalid factor"},
      {__LINE__, "*X", "Invalid factor"},
      {__LINE__, "2^", "Invalid factor"},
      {__LINE__, "()", "Invalid factor"},
      {__LINE__, "COS", "Invalid factor"},
      {__LINE__, "+X", "Invalid factor"},
      {__LINE__, "X++1", "Invalid factor"},
      {__LINE__, "X*/Y", "Invalid factor"},
      {__LINE__, "(X", "Missing right parenthesis"},
      {__LINE__, "(X+1", "Missing right parenthesis"},
      {__LINE__, "((X)", "Missing right parenthesis"},
      {__LINE__, "X)", "Incomplete expression"},
      {__LINE__, "X+1)", "Incomplete expression"},
      {__LINE__, "2*Z", "Invalid token"},
      {__LINE__, "X+sqr(X)", "Undefined function: S"},
      {__LINE__, "2^.", "Expecting real number"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.text);
    EXPECT_EQ(compiledText(c.text), std::string("error: ") + c.error);
    // The flag stays set after a failed compile. The fixture resets the state once per test, not
    // per row, so the next row starts with it still 1.
    EXPECT_EQ(exprState.parseError, 1);
  }
}

// The flags come in the order x, y. PI is a constant and compiles with both off. The last call
// follows two refused ones and must still succeed, so an error may not stick.
TEST_F(ParserTest, VariablesFollowTheFlags) {
  EXPECT_EQ(compiledText("2PI", 0, 0), "2 3.1415926535 MUL");
  EXPECT_EQ(compiledText("X", 0, 1), "error: X not valid in equation");
  EXPECT_EQ(compiledText("X+Y", 1, 0), "error: Y not valid in equation");
  EXPECT_EQ(compiledText("X+Y", 1, 1), "X Y ADD");
}

// The form in front of a guard that must stay untouched.
struct GuardedForm {
  CompiledExpr form;
  // Members lie in declaration order, so a write running past the end of form lands here.
  ExprEntry guard[4];
};

// Two limits are tested from both sides. Entries: 100 fit and 101 are refused, as with one and two
// minus signs before the 99 entries of fiftyX. Characters: 499 fit and 500 are refused, blanks
// included, although each of those texts needs only one entry. The 450 nines pass because they
// make a single number.
TEST_F(ParserTest, RefusesFormsLongerThanTheEntryArray) {
  const std::string fiftyX(50, 'X');  // 50 operands and 49 implied products: 99 entries
  const struct {
    int line;
    std::string text;
    int count;  // entries of the compiled form, or -1 when refused
  } cases[] = {
      {__LINE__, fiftyX, 99},
      {__LINE__, "-" + fiftyX, 100},
      {__LINE__, "--" + fiftyX, -1},
      {__LINE__, fiftyX + "X", -1},
      {__LINE__, std::string(60, 'X'), -1},
      {__LINE__, std::string(498, ' ') + "X", 1},
      {__LINE__, std::string(499, ' ') + "X", -1},  // longer than the normalised text buffer
      {__LINE__, std::string(450, '9'), 1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.text.size() << " characters");
    GuardedForm g;
    // A filler other than zero makes a stray write of zeros show as well.
    std::memset(&g, 0xA5, sizeof g);
    ExprEntry untouched[4];
    std::memcpy(untouched, g.guard, sizeof untouched);
    int compiled = compileExpression(c.text.c_str(), 1, 1, &g.form);
    if (c.count < 0) {
      EXPECT_EQ(compiled, 0);
      // Too many entries and too many characters share this message.
      EXPECT_STREQ(exprState.errorString, "Expression too long");
    } else {
      EXPECT_EQ(compiled, 1);
      EXPECT_EQ(g.form.count, c.count);
    }
    EXPECT_LE(g.form.count, MAX_EXPR_ENTRIES);
    EXPECT_EQ(std::memcmp(untouched, g.guard, sizeof untouched), 0);
  }
}

// Each pair must give the same value, bit for bit, everywhere on a small grid.
TEST_F(ParserTest, PrecedenceAndAssociation) {
  // Values are compared rather than entries because a pair may compile differently: --X keeps two
  // NEG entries, X has none.
  const struct {
    int line;
    const char *text;
    const char *same;
  } cases[] = {
      {__LINE__, "COS X^2", "COS(X^2)"},
      {__LINE__, "COS(X)^2", "COS(X^2)"},
      {__LINE__, "-X^2", "-(X^2)"},
      {__LINE__, "2^X^Y", "2^(X^Y)"},
      {__LINE__, "2^-X", "2^(-X)"},
      {__LINE__, "1/2X", "(1/2)*X"},
      {__LINE__, "X/2Y", "(X/2)*Y"},
      {__LINE__, "COS 2X", "COS(2)*X"},
      {__LINE__, "X-Y-1", "(X-Y)-1"},
      {__LINE__, "X-Y+1", "(X-Y)+1"},
      {__LINE__, "X/Y/2", "(X/Y)/2"},
      {__LINE__, "2X^2+1", "2*(X^2)+1"},
      {__LINE__, "1+X*Y", "1+(X*Y)"},
      {__LINE__, "(1+X)(1-Y)", "(1+X)*(1-Y)"},
      {__LINE__, "--X", "X"},
      {__LINE__, "3SIN X COS Y", "3*SIN(X)*COS(Y)"},
  };
  // The points tell groupings apart: at x=2, y=1 (X-Y)-1 is 0 where X-(Y-1) would be 2. The values
  // 0.0 and -0.05 bring in the divisor floor, and a negative x to the power 0.3 is NaN, which
  // sameDouble accepts when both sides give it.
  const double grid[] = {-2.5, -1.0, -0.05, 0.0, 0.3, 1.0, 2.0};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.text << " against " << c.same);
    CompiledExpr a{}, b{};
    ASSERT_EQ(compileExpression(c.text, 1, 1, &a), 1);
    ASSERT_EQ(compileExpression(c.same, 1, 1, &b), 1);
    for (double x : grid)
      for (double y : grid)
        EXPECT_TRUE(sameDouble(evaluate(a.entries, a.count, x, y), evaluate(b.entries, b.count, x, y)))
            << "x=" << x << " y=" << y;
  }
}

}  // namespace

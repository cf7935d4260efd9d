// evaluator_test.cpp - values of compiled equations: the divisor floor, the
// absolute values under SQRT, LOG and LN, the constants as typed, maths
// library results passed on unchanged, and the row entry giving exactly the
// per-point values.
#include <cmath>
#include <limits>
#include <vector>

#include "expr/expr_test_support.h"

namespace {

using EvaluatorTest = ExprTest;

double valueOf(const char *text, double x, double y) {
  CompiledExpr e{};
  EXPECT_EQ(compileExpression(text, 1, 1, &e), 1) << text;
  return evaluate(e.entries, e.count, x, y);
}

TEST_F(EvaluatorTest, Values) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    int line;
    const char *text;
    double x, y;
    double expected;
  } cases[] = {
      // The divisor floor: magnitudes below 0.1 become 0.1 with the divisor's sign.
      {__LINE__, "X/0.05", 1, 0, 10},
      {__LINE__, "X/-0.05", 1, 0, -10},
      {__LINE__, "X/0", 1, 0, 10},
      {__LINE__, "X/-0", 1, 0, 10},  // negative zero counts as zero or more
      {__LINE__, "X/0.1", 1, 0, 10},
      {__LINE__, "X/0.2", 1, 0, 5},
      {__LINE__, "1/X", 0, 0, 10},
      {__LINE__, "1/X", -0.1, 0, 1 / -0.1},
      {__LINE__, "1/X", std::nextafter(0.1, 0.0), 0, 10},
      {__LINE__, "1/X", -std::nextafter(0.1, 0.0), 0, -10},
      {__LINE__, "1/X", -1e-300, 0, -10},
      {__LINE__, "X/Y", 1, nan, nan},
      {__LINE__, "X/Y", 1, -inf, -0.0},
      // Absolute values under the root and the logarithms.
      {__LINE__, "SQRT(X)", -9, 0, 3},
      {__LINE__, "SQRT(-4)", 0, 0, 2},
      {__LINE__, "LN(X)", -1, 0, 0},
      {__LINE__, "LN(-E)", 0, 0, std::log(2.718281828)},
      {__LINE__, "LOG(X)", -1000, 0, 3},
      {__LINE__, "LOG(-100)", 0, 0, 2},
      {__LINE__, "ABS(X)", -2.5, 0, 2.5},
      // Powers and negation.
      {__LINE__, "2^3^2", 0, 0, 512},
      {__LINE__, "-X^2", 3, 0, -9},
      {__LINE__, "(-X)^2", 3, 0, 9},
      {__LINE__, "COS(X)^2", 2, 0, std::cos(4.0)},
      {__LINE__, "X-Y-1", 5, 3, 1},
      {__LINE__, "--X", -0.0, 0, -0.0},
      // The constants as typed, not the mathematical ones.
      {__LINE__, "E", 0, 0, 2.718281828},
      {__LINE__, "PI", 0, 0, 3.1415926535},
      {__LINE__, "SIN(PI)", 0, 0, std::sin(3.1415926535)},
      {__LINE__, "2PI", 0, 0, 6.283185307},
      {__LINE__, "1E5", 0, 0, 1 * 2.718281828 * 5},
      // Every function on its own, so that no two are swapped.
      {__LINE__, "COS X", 0.5, 0, std::cos(0.5)},
      {__LINE__, "SIN X", 0.5, 0, std::sin(0.5)},
      {__LINE__, "TAN X", 0.5, 0, std::tan(0.5)},
      {__LINE__, "COSH X", 0.5, 0, std::cosh(0.5)},
      {__LINE__, "SINH X", 0.5, 0, std::sinh(0.5)},
      {__LINE__, "TANH X", 0.5, 0, std::tanh(0.5)},
      {__LINE__, "EXP X", 0.5, 0, std::exp(0.5)},
      {__LINE__, "Y", 0.5, -7, -7},
      // Poles, domain errors and overflow give what the maths library gives.
      {__LINE__, "LN(0)", 0, 0, -inf},
      {__LINE__, "LOG(X)+1", 0, 0, -inf},
      {__LINE__, "(-8)^(1/3)", 0, 0, nan},
      {__LINE__, "EXP(1000)", 0, 0, inf},
      {__LINE__, "COSH(X)-SINH(X)", 1000, 0, nan},
      {__LINE__, "X*X", 1e200, 0, inf},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.text);
    double value = valueOf(c.text, c.x, c.y);
    EXPECT_TRUE(sameDouble(value, c.expected)) << "got " << value << ", expected " << c.expected;
    EXPECT_EQ(exprState.evalStack.depth, 0);
  }
}

// Texts covering every opcode, poles, the floor and deep stacks.
const char *const rowTexts[] = {
    "SIN(X)*COS(Y)",
    "X^2-Y^2",
    "EXP(-(X^2+Y^2))",
    "SQRT(X^2+Y^2)",
    "1/X",
    "(3+COS(Y))COS(X)",
    "X*Y*(X^2-Y^2)/(X^2+Y^2+1)",
    "TAN X + COSH Y - SINH X / TANH Y",
    "LOG X + LN Y * ABS(X - Y) ^ 0.5",
    "X/(Y-0.5)",
    "1+(2+(3+(4+(5+(6+(7+(8+(9+X))))))))*Y",
    "-PI^-X",
    "SIN X + 1/X",
    "COS Y * 2 ^ X",
};

TEST_F(EvaluatorTest, RowEntryGivesThePerPointValues) {
  const double inf = std::numeric_limits<double>::infinity();
  const double special[] = {0.0, -0.0, 0.05, -0.05, 0.1, -0.1, 1e300, -inf, std::nan("")};
  const int nodes = 150;  // more than one chunk of the row entry
  std::vector<double> varied(nodes), falling(nodes), zeros(nodes);
  for (int k = 0; k < nodes; ++k) {
    varied[k] = k % 7 == 0 ? special[(k / 7) % 9] : -2.0 + k * 0.03125;
    falling[k] = k % 5 == 0 ? special[(k / 5) % 9] : 3.0 - k * 0.0625;
    zeros[k] = k % 2 ? -0.0 : 0.0;  // equal values, different bits
  }
  const std::vector<double> same(nodes, -0.75);
  const struct {
    int line;
    const std::vector<double> &xs, &ys;
  } rows[] = {
      {__LINE__, varied, falling}, {__LINE__, same, falling},  // a mesh row: x fixed, y stepping
      {__LINE__, varied, same},    {__LINE__, same, same},    {__LINE__, zeros, same}, {__LINE__, same, zeros},
  };
  for (const auto &row : rows) {
    for (const char *text : rowTexts) {
      SCOPED_TRACE(testing::Message() << "line " << row.line << ": " << text);
      CompiledExpr e{};
      ASSERT_EQ(compileExpression(text, 1, 1, &e), 1);
      for (int n : {1, 41, ROW_CHUNK, nodes}) {
        std::vector<double> results(n + 1, 12345.0);
        evaluateRow(e.entries, e.count, row.xs.data(), row.ys.data(), n, results.data());
        for (int k = 0; k < n; ++k)
          EXPECT_TRUE(sameDouble(results[k], evaluate(e.entries, e.count, row.xs[k], row.ys[k])))
              << "n=" << n << " node " << k << " x=" << row.xs[k] << " y=" << row.ys[k];
        EXPECT_EQ(results[n], 12345.0) << "written past the row";
      }
    }
  }
}

}  // namespace

namespace {

// Calls are remembered per entry position; a form recompiled in place must
// still get its own function's value, and repeated points the same bits.
TEST_F(EvaluatorTest, RememberedCallsNeverLeakIntoAnotherForm) {
  const double x = 0.7;
  CompiledExpr e{};
  const char *texts[] = {"SIN(X)", "COS(X)", "TAN(X)", "EXP(X)", "LN(X)", "LOG(X)", "X^X", "X^2", "SIN(X)"};
  const double expected[] = {std::sin(x),   std::cos(x),    std::tan(x),      std::exp(x), std::log(x),
                             std::log10(x), std::pow(x, x), std::pow(x, 2.0), std::sin(x)};
  for (size_t i = 0; i < std::size(texts); ++i) {
    SCOPED_TRACE(texts[i]);
    ASSERT_EQ(compileExpression(texts[i], 1, 1, &e), 1);
    for (int again = 0; again < 2; ++again) EXPECT_TRUE(sameDouble(evaluate(e.entries, e.count, x, 0), expected[i]));
  }
  // Along a row the remembered SIN(X) is reused while COS(Y) changes.
  ASSERT_EQ(compileExpression("SIN(X)*COS(Y)", 1, 1, &e), 1);
  for (double y : {0.0, 0.5, -1.25, 0.5})
    EXPECT_TRUE(sameDouble(evaluate(e.entries, e.count, x, y), std::sin(x) * std::cos(y))) << y;
}

}  // namespace

// expr_test_support.h - helpers shared by the expression tests: compiled
// forms and token lists written out as text, exact comparison of doubles and
// a fixture that starts every test from a reset compiler and evaluator.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "expr/compiled_expr.h"

// A number as the tables write it: 12 significant digits, enough to show the
// constants E and PI exactly as typed.
inline std::string numberText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.12g", value);
  return text;
}

// "2 X 2 POW MUL 1 ADD": numbers by value, other entries by opcode name.
inline std::string renderCompiled(const CompiledExpr &e) {
  std::string text;
  for (int i = 0; i < e.count; ++i) {
    if (i) text += ' ';
    const ExprEntry &entry = e.entries[i];
    text += entry.op == OP_NUMBER ? numberText(entry.value) : opcodeNames[entry.op];
  }
  return text;
}

// The compiled form of text with both variables allowed, or "error: <message>".
inline std::string compiledText(const char *text, int16_t xAllowed = 1, int16_t yAllowed = 1) {
  CompiledExpr e{};
  if (!compileExpression(text, xAllowed, yAllowed, &e)) return std::string("error: ") + exprState.errorString;
  return renderCompiled(e);
}

// 1 when a and b are the same double bit for bit (any NaN matches any NaN).
inline int sameDouble(double a, double b) {
  if (std::isnan(a) && std::isnan(b)) return 1;
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// 1 when a and b hold the same entries: the same opcodes, and the same
// values bit for bit where the entry is a number.
inline int sameForm(const CompiledExpr &a, const CompiledExpr &b) {
  if (a.count != b.count) return 0;
  for (int i = 0; i < a.count; ++i) {
    if (a.entries[i].op != b.entries[i].op) return 0;
    if (a.entries[i].op == OP_NUMBER && !sameDouble(a.entries[i].value, b.entries[i].value)) return 0;
  }
  return 1;
}

class ExprTest : public testing::Test {
 protected:
  void SetUp() override { resetExprState(); }
};

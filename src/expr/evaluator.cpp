// evaluator.cpp - runs a compiled equation for given x and y: one grid node
// at a time (evaluate) or a whole grid row at once (evaluateRow), with the
// divisor floor and the absolute values under SQRT, LOG and LN. The two give
// the same values bit for bit: the same operations in the same order.
#include "expr/compiled_expr.h"

#include <cmath>
#include <cstring>

EvalStack evalStack;  // values under the top of the per-point stack; written by evaluate

namespace {
// One stack slot per depth, each holding the values of ROW_CHUNK nodes;
// written by evaluateRow.
double rowStack[MAX_EXPR_ENTRIES][ROW_CHUNK];
}  // namespace

void resetEvaluator() {
  std::memset(&evalStack, 0, sizeof evalStack);
  std::memset(rowStack, 0, sizeof rowStack);
}

// The top of the stack lives in `top`; a push stores the old top in the
// slots, so slot 0 holds the meaningless top of the empty stack.
double evaluate(const ExprEntry *entries, int16_t count, double x, double y) {
  double *below = evalStack.slots;  // where the next push stores the old top
  double top = 0.0;
  for (const ExprEntry *e = entries, *end = entries + count; e != end; ++e) {
    switch (e->op) {
      case OP_ADD: top = *--below + top; break;
      case OP_SUB: top = *--below - top; break;
      case OP_MUL: top = *--below * top; break;
      case OP_DIV: top = *--below / flooredDivisor(top); break;
      case OP_POW: top = std::pow(*--below, top); break;
      case OP_NUMBER: *below++ = top; top = e->value; break;
      case OP_X: *below++ = top; top = x; break;
      case OP_Y: *below++ = top; top = y; break;
      case OP_NEG: top = -top; break;
      case OP_COS: top = std::cos(top); break;
      case OP_SIN: top = std::sin(top); break;
      case OP_TAN: top = std::tan(top); break;
      case OP_COSH: top = std::cosh(top); break;
      case OP_SINH: top = std::sinh(top); break;
      case OP_TANH: top = std::tanh(top); break;
      case OP_ABS: top = std::fabs(top); break;
      case OP_SQRT: top = std::sqrt(std::fabs(top)); break;
      case OP_LOG: top = std::log10(std::fabs(top)); break;
      case OP_LN: top = std::log(std::fabs(top)); break;
      case OP_EXP: top = std::exp(top); break;
      default: break;  // parentheses, end and unknown codes do nothing
    }
  }
  evalStack.depth = static_cast<int16_t>(below - evalStack.slots - 1);  // the result is popped
  return top;
}

namespace {

// Applies f to every value of one stack slot.
template <class F>
void eachValue(double *a, int n, F f) {
  for (int k = 0; k < n; ++k) a[k] = f(a[k]);
}

// Sets every value of one stack slot to value.
void fillSlot(double *a, int n, double value) {
  for (int k = 0; k < n; ++k) a[k] = value;
}

// Combines two stack slots into the lower one: a[k] = f(a[k], b[k]).
template <class F>
void eachPair(double *__restrict a, const double *__restrict b, int n, F f) {
  for (int k = 0; k < n; ++k) a[k] = f(a[k], b[k]);
}

// Evaluates at most ROW_CHUNK nodes: each entry is run over all nodes before
// the next, each stack slot holding the values of every node.
void evaluateChunk(const ExprEntry *entries, int16_t count, const double *xs, const double *ys,
                   int n, double *results) {
  int depth = 0;  // slots in use; the top is rowStack[depth - 1]
  for (const ExprEntry *e = entries, *end = entries + count; e != end; ++e) {
    switch (e->op) {
      case OP_ADD: --depth; eachPair(rowStack[depth - 1], rowStack[depth], n, [](double a, double b) { return a + b; }); break;
      case OP_SUB: --depth; eachPair(rowStack[depth - 1], rowStack[depth], n, [](double a, double b) { return a - b; }); break;
      case OP_MUL: --depth; eachPair(rowStack[depth - 1], rowStack[depth], n, [](double a, double b) { return a * b; }); break;
      case OP_DIV: --depth; eachPair(rowStack[depth - 1], rowStack[depth], n, [](double a, double b) { return a / flooredDivisor(b); }); break;
      case OP_POW: --depth; eachPair(rowStack[depth - 1], rowStack[depth], n, [](double a, double b) { return std::pow(a, b); }); break;
      case OP_NUMBER: fillSlot(rowStack[depth++], n, e->value); break;
      case OP_X: std::memcpy(rowStack[depth++], xs, n * sizeof *xs); break;
      case OP_Y: std::memcpy(rowStack[depth++], ys, n * sizeof *ys); break;
      case OP_NEG: eachValue(rowStack[depth - 1], n, [](double a) { return -a; }); break;
      case OP_COS: eachValue(rowStack[depth - 1], n, [](double a) { return std::cos(a); }); break;
      case OP_SIN: eachValue(rowStack[depth - 1], n, [](double a) { return std::sin(a); }); break;
      case OP_TAN: eachValue(rowStack[depth - 1], n, [](double a) { return std::tan(a); }); break;
      case OP_COSH: eachValue(rowStack[depth - 1], n, [](double a) { return std::cosh(a); }); break;
      case OP_SINH: eachValue(rowStack[depth - 1], n, [](double a) { return std::sinh(a); }); break;
      case OP_TANH: eachValue(rowStack[depth - 1], n, [](double a) { return std::tanh(a); }); break;
      case OP_ABS: eachValue(rowStack[depth - 1], n, [](double a) { return std::fabs(a); }); break;
      case OP_SQRT: eachValue(rowStack[depth - 1], n, [](double a) { return std::sqrt(std::fabs(a)); }); break;
      case OP_LOG: eachValue(rowStack[depth - 1], n, [](double a) { return std::log10(std::fabs(a)); }); break;
      case OP_LN: eachValue(rowStack[depth - 1], n, [](double a) { return std::log(std::fabs(a)); }); break;
      case OP_EXP: eachValue(rowStack[depth - 1], n, [](double a) { return std::exp(a); }); break;
      default: break;  // parentheses, end and unknown codes do nothing
    }
  }
  std::memcpy(results, rowStack[depth - 1], n * sizeof *results);
}

}  // namespace

void evaluateRow(const ExprEntry *entries, int16_t count, const double *xs, const double *ys,
                 int n, double *results) {
  for (int start = 0; start < n; start += ROW_CHUNK) {
    int chunk = n - start < ROW_CHUNK ? n - start : ROW_CHUNK;
    evaluateChunk(entries, count, xs + start, ys + start, chunk, results + start);
  }
}

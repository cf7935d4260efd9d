// evaluator.cpp - runs a compiled equation for given x and y: one grid node
// at a time (evaluate) or a whole grid row at once (evaluateRow), with the
// divisor floor and the absolute values under SQRT, LOG and LN. The two give
// the same values bit for bit: the same operations in the same order.
#include "expr/compiled_expr.h"

#include <cmath>
#include <cstring>

namespace {

uint64_t bitsOf(double v) {
  uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  return bits;
}

// fn(a), or the result the same call at this position gave last time.
template <double (*fn)(double)>
inline double memoCall(int position, uint8_t op, double a) {
  CallMemo &m = exprState.callMemo[position];
  uint64_t bits = bitsOf(a);
  if (m.op == op && m.a == bits) return m.result;
  double result = fn(a);
  m = {op, bits, 0, result};
  return result;
}

inline double memoPow(int position, double a, double b) {
  CallMemo &m = exprState.callMemo[position];
  uint64_t bitsA = bitsOf(a), bitsB = bitsOf(b);
  if (m.op == OP_POW && m.a == bitsA && m.b == bitsB) return m.result;
  double result = std::pow(a, b);
  m = {OP_POW, bitsA, bitsB, result};
  return result;
}

double cosOf(double v) { return std::cos(v); }
double sinOf(double v) { return std::sin(v); }
double tanOf(double v) { return std::tan(v); }
double coshOf(double v) { return std::cosh(v); }
double sinhOf(double v) { return std::sinh(v); }
double tanhOf(double v) { return std::tanh(v); }
double log10Of(double v) { return std::log10(v); }
double logOf(double v) { return std::log(v); }
double expOf(double v) { return std::exp(v); }

}  // namespace

// The top of the stack lives in `top`; a push stores the old top in the
// slots, so slot 0 holds the meaningless top of the empty stack.
double evaluate(const ExprEntry *entries, int16_t count, double x, double y) {
  double *below = exprState.evalStack.slots;  // where the next push stores the old top
  double top = 0.0;
  for (int k = 0; k < count; ++k) {
    const ExprEntry *e = entries + k;
    switch (e->op) {
      case OP_ADD: top = *--below + top; break;
      case OP_SUB: top = *--below - top; break;
      case OP_MUL: top = *--below * top; break;
      case OP_DIV: top = *--below / flooredDivisor(top); break;
      case OP_POW: top = memoPow(k, *--below, top); break;
      case OP_NUMBER:
        *below++ = top;
        top = e->value;
        break;
      case OP_X:
        *below++ = top;
        top = x;
        break;
      case OP_Y:
        *below++ = top;
        top = y;
        break;
      case OP_NEG: top = -top; break;
      case OP_COS: top = memoCall<cosOf>(k, OP_COS, top); break;
      case OP_SIN: top = memoCall<sinOf>(k, OP_SIN, top); break;
      case OP_TAN: top = memoCall<tanOf>(k, OP_TAN, top); break;
      case OP_COSH: top = memoCall<coshOf>(k, OP_COSH, top); break;
      case OP_SINH: top = memoCall<sinhOf>(k, OP_SINH, top); break;
      case OP_TANH: top = memoCall<tanhOf>(k, OP_TANH, top); break;
      case OP_ABS: top = std::fabs(top); break;
      case OP_SQRT: top = std::sqrt(std::fabs(top)); break;
      case OP_LOG: top = memoCall<log10Of>(k, OP_LOG, std::fabs(top)); break;
      case OP_LN: top = memoCall<logOf>(k, OP_LN, std::fabs(top)); break;
      case OP_EXP: top = memoCall<expOf>(k, OP_EXP, top); break;
      default: break;  // parentheses, end and unknown codes do nothing
    }
  }
  exprState.evalStack.depth = static_cast<int16_t>(below - exprState.evalStack.slots - 1);  // the result is popped
  return top;
}

namespace {

// 1 when every value is the same double, bit for bit.
int allSame(const double *values, int n) {
  uint64_t first;
  std::memcpy(&first, values, sizeof first);
  for (int k = 1; k < n; ++k) {
    uint64_t bits;
    std::memcpy(&bits, values + k, sizeof bits);
    if (bits != first) return 0;
  }
  return 1;
}

// Pushes the nodes' values, or their one value when uniform.
void pushRow(RowSlot &slot, const double *values, int uniform) {
  slot.values = values;
  slot.value = values[0];
  slot.uniform = uniform;
}

// Replaces the values of a slot by f of them, writing into out.
template <class F>
void unaryRow(RowSlot &slot, double *out, int n, F f) {
  if (slot.uniform) {
    slot.value = f(slot.value);
    return;
  }
  const double *in = slot.values;
  for (int k = 0; k < n; ++k) out[k] = f(in[k]);
  slot.values = out;
}

// Combines slot a (left operand) with the slot above it, b, into a, writing
// into out.
template <class F>
void binaryRow(RowSlot &a, const RowSlot &b, double *out, int n, F f) {
  if (a.uniform && b.uniform) {
    a.value = f(a.value, b.value);
    return;
  }
  const double *left = a.values, *right = b.values;
  const double leftValue = a.value, rightValue = b.value;  // kept out of memory the loops write
  if (a.uniform) {
    for (int k = 0; k < n; ++k) out[k] = f(leftValue, right[k]);
  } else if (b.uniform) {
    for (int k = 0; k < n; ++k) out[k] = f(left[k], rightValue);
  } else {
    for (int k = 0; k < n; ++k) out[k] = f(left[k], right[k]);
  }
  a.values = out;
  a.uniform = 0;
}

// Where slot d writes its values: the bottom slot, which ends with the
// result, writes straight into results.
double *storage(int d, double *results) { return d ? exprState.rowStorage[d] : results; }

// Evaluates at most ROW_CHUNK nodes: each entry is run over all nodes before
// the next.
void evaluateChunk(const ExprEntry *entries, int16_t count, const double *xs, const double *ys, int n,
                   double *results) {
  int xUniform = -1, yUniform = -1;  // whether xs and ys hold one value; -1 until asked
  int depth = 0;                     // slots in use
  auto unary = [&](auto f) { unaryRow(exprState.rowSlots[depth - 1], storage(depth - 1, results), n, f); };
  auto binary = [&](auto f) {
    --depth;
    binaryRow(exprState.rowSlots[depth - 1], exprState.rowSlots[depth], storage(depth - 1, results), n, f);
  };
  for (const ExprEntry *e = entries, *end = entries + count; e != end; ++e) {
    switch (e->op) {
      case OP_ADD: binary([](double a, double b) { return a + b; }); break;
      case OP_SUB: binary([](double a, double b) { return a - b; }); break;
      case OP_MUL: binary([](double a, double b) { return a * b; }); break;
      case OP_DIV: binary([](double a, double b) { return a / flooredDivisor(b); }); break;
      case OP_POW: binary([](double a, double b) { return std::pow(a, b); }); break;
      case OP_NUMBER: pushRow(exprState.rowSlots[depth++], &e->value, 1); break;
      case OP_X:
        if (xUniform < 0) xUniform = allSame(xs, n);
        pushRow(exprState.rowSlots[depth++], xs, xUniform);
        break;
      case OP_Y:
        if (yUniform < 0) yUniform = allSame(ys, n);
        pushRow(exprState.rowSlots[depth++], ys, yUniform);
        break;
      case OP_NEG: unary([](double a) { return -a; }); break;
      case OP_COS: unary([](double a) { return std::cos(a); }); break;
      case OP_SIN: unary([](double a) { return std::sin(a); }); break;
      case OP_TAN: unary([](double a) { return std::tan(a); }); break;
      case OP_COSH: unary([](double a) { return std::cosh(a); }); break;
      case OP_SINH: unary([](double a) { return std::sinh(a); }); break;
      case OP_TANH: unary([](double a) { return std::tanh(a); }); break;
      case OP_ABS: unary([](double a) { return std::fabs(a); }); break;
      case OP_SQRT: unary([](double a) { return std::sqrt(std::fabs(a)); }); break;
      case OP_LOG: unary([](double a) { return std::log10(std::fabs(a)); }); break;
      case OP_LN: unary([](double a) { return std::log(std::fabs(a)); }); break;
      case OP_EXP: unary([](double a) { return std::exp(a); }); break;
      default: break;  // parentheses, end and unknown codes do nothing
    }
  }
  const RowSlot &result = exprState.rowSlots[0];
  if (result.uniform) {
    for (int k = 0; k < n; ++k) results[k] = result.value;
  } else if (result.values != results) {  // the form is a lone X or Y
    std::memcpy(results, result.values, n * sizeof *results);
  }
}

}  // namespace

void evaluateRow(const ExprEntry *entries, int16_t count, const double *xs, const double *ys, int n, double *results) {
  for (int start = 0; start < n; start += ROW_CHUNK) {
    int chunk = n - start < ROW_CHUNK ? n - start : ROW_CHUNK;
    evaluateChunk(entries, count, xs + start, ys + start, chunk, results + start);
  }
}

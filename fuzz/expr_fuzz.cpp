// expr_fuzz.cpp - libFuzzer target for the expression language. Feeds any
// byte string to the compiler with each choice of allowed variables, and
// checks what compiles: a well-formed postfix form within its 100 entries,
// one value left by evaluation, the row entry agreeing with evaluate bit for
// bit, and a normalised text that compiles to the same entries.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "expr/compiled_expr.h"

namespace {

// Ends the run as a crash when a property does not hold.
void require(bool holds) {
  if (!holds) std::abort();
}

int sameBits(double a, double b) {
  if (std::isnan(a) && std::isnan(b)) return 1;
  return std::memcmp(&a, &b, sizeof a) == 0;
}

int sameForm(const CompiledExpr &a, const CompiledExpr &b) {
  if (a.count != b.count) return 0;
  for (int i = 0; i < a.count; ++i) {
    if (a.entries[i].op != b.entries[i].op) return 0;
    if (a.entries[i].op == OP_NUMBER && !sameBits(a.entries[i].value, b.entries[i].value)) return 0;
  }
  return 1;
}

// The form only holds entries that compute, never pops an empty stack, never
// holds more than 100 values and leaves exactly one.
void requireWellFormed(const CompiledExpr &form) {
  require(form.count >= 1 && form.count <= MAX_EXPR_ENTRIES);
  int depth = 0;
  for (int i = 0; i < form.count; ++i) {
    uint8_t op = form.entries[i].op;
    require(op >= 1 && op <= OPCODE_COUNT);
    switch (opcodeKinds[op]) {
      case KIND_OPERAND: ++depth; break;
      case KIND_FUNCTION:
      case KIND_NEGATION: require(depth >= 1); break;
      case KIND_BINARY:
        require(depth >= 2);
        --depth;
        break;
      default: require(false);
    }
    require(depth <= MAX_EXPR_ENTRIES);
  }
  require(depth == 1);
}

const double xs[] = {0.0, -0.0, 0.05, -1.5, 2.0, 1e300};
const double ys[] = {1.0, 0.1, -0.1, 0.0, -3.25, -1e-300};
constexpr int POINTS = sizeof xs / sizeof xs[0];

void requireEvaluates(const CompiledExpr &form) {
  double row[POINTS];
  evaluateRow(form.entries, form.count, xs, ys, POINTS, row);
  for (int k = 0; k < POINTS; ++k) {
    double value = evaluate(form.entries, form.count, xs[k], ys[k]);
    require(exprState.evalStack.depth == 0);
    require(sameBits(value, row[k]));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  // The text as a string; a NUL byte ends it early, as it would any caller's.
  char *text = static_cast<char *>(std::malloc(size + 1));
  std::memcpy(text, data, size);
  text[size] = '\0';
  // Each form on the heap of its own, so that a write past it is caught.
  CompiledExpr *form = static_cast<CompiledExpr *>(std::malloc(sizeof(CompiledExpr)));
  CompiledExpr *again = static_cast<CompiledExpr *>(std::malloc(sizeof(CompiledExpr)));
  char normalised[TEXT_BUFFER_SIZE];
  for (int16_t flags = 0; flags < 4; ++flags) {
    int16_t xAllowed = flags & 1, yAllowed = flags >> 1;
    if (!compileExpression(text, xAllowed, yAllowed, form)) {
      require(exprState.parseError == 1 && exprState.errorString != nullptr);
      require(form->count >= 0 && form->count <= MAX_EXPR_ENTRIES);
      continue;
    }
    require(exprState.parseError == 0);
    requireWellFormed(*form);
    requireEvaluates(*form);
    size_t length = std::strlen(exprState.BackupBuffer);
    require(length <= std::strlen(text));
    std::memcpy(normalised, exprState.BackupBuffer, length + 1);
    require(compileExpression(normalised, xAllowed, yAllowed, again) == 1);
    require(sameForm(*form, *again));
    require(std::strcmp(normalised, exprState.BackupBuffer) == 0);
  }
  std::free(again);
  std::free(form);
  std::free(text);
  return 0;
}

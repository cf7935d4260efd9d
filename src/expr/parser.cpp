// parser.cpp - turns an equation's text into its compiled postfix form by
// recursive descent over the tokenizer's tokens: sums, products with implied
// multiplication, negation, functions applied to a factor, groups and
// right-associative powers.
#include "expr/compiled_expr.h"

#include <cstring>

namespace {

void parseSum(CompiledExpr *out);
void parseFactor(CompiledExpr *out);

// 1 when the entry was appended; 0 when the form already holds
// MAX_EXPR_ENTRIES entries, which fails the compilation. The only writer of
// entries.
int emitEntry(CompiledExpr *out, uint8_t op, double value) {
  if (out->count >= MAX_EXPR_ENTRIES) {
    failCompile("Expression too long");
    return 0;
  }
  out->entries[out->count].op = op;
  out->entries[out->count].value = value;
  ++out->count;
  return 1;
}

// 1 when the next token was read without error.
int advance() {
  nextToken();
  return !exprState.parseError;
}

// power tail: { '^' factor }
void parsePowerTail(CompiledExpr *out) {
  while (exprState.currentToken.op == OP_POW) {
    if (!advance()) return;
    parseFactor(out);
    if (exprState.parseError) return;
    if (!emitEntry(out, OP_POW, 0.0)) return;
  }
}

// factor: '-' factor | operand tail | function factor tail | '(' sum ')' tail
void parseFactor(CompiledExpr *out) {
  ExprEntry token = exprState.currentToken;
  if (token.op == OP_SUB) {
    if (!advance()) return;
    parseFactor(out);
    if (exprState.parseError) return;
    emitEntry(out, OP_NEG, 0.0);
  } else if (token.op == OP_NUMBER || token.op == OP_X || token.op == OP_Y) {
    if (!emitEntry(out, token.op, token.value)) return;
    if (!advance()) return;
    parsePowerTail(out);
  } else if (opcodeKinds[token.op] == KIND_FUNCTION) {
    if (!advance()) return;
    parseFactor(out);
    if (exprState.parseError) return;
    if (!emitEntry(out, token.op, 0.0)) return;
    parsePowerTail(out);
  } else if (token.op == OP_LPAREN) {
    if (!advance()) return;
    parseSum(out);
    if (exprState.parseError) return;
    if (exprState.currentToken.op != OP_RPAREN) {
      failCompile("Missing right parenthesis");
      return;
    }
    if (!advance()) return;
    parsePowerTail(out);
  } else {
    failCompile("Invalid factor");
  }
}

// product: factor { ('*' | '/') factor | factor }, the last an implied '*'
void parseProduct(CompiledExpr *out) {
  parseFactor(out);
  while (!exprState.parseError) {
    uint8_t op = exprState.currentToken.op;
    if (op == OP_ADD || op == OP_SUB || op == OP_RPAREN || op == OP_END) return;
    if (op == OP_MUL || op == OP_DIV) {
      if (!advance()) return;
    } else {
      op = OP_MUL;
    }
    parseFactor(out);
    if (exprState.parseError) return;
    emitEntry(out, op, 0.0);
  }
}

// sum: product { ('+' | '-') product }
void parseSum(CompiledExpr *out) {
  parseProduct(out);
  while (!exprState.parseError && (exprState.currentToken.op == OP_ADD || exprState.currentToken.op == OP_SUB)) {
    uint8_t op = exprState.currentToken.op;
    if (!advance()) return;
    parseProduct(out);
    if (exprState.parseError) return;
    emitEntry(out, op, 0.0);
  }
}

}  // namespace

int compileExpression(const char *text, int16_t xAllowed, int16_t yAllowed, CompiledExpr *out) {
  exprState.inputCursor = text;
  exprState.normalisedCursor = exprState.BackupBuffer;
  exprState.allowX = xAllowed;
  exprState.allowY = yAllowed;
  out->count = 0;
  exprState.parseError = 0;
  // The normalised text is never longer than the source, so a source that
  // fits the buffer keeps every write inside it.
  if (strnlen(text, TEXT_BUFFER_SIZE) >= static_cast<size_t>(TEXT_BUFFER_SIZE)) {
    failCompile("Expression too long");
    return 0;
  }
  if (!advance()) return 0;
  parseSum(out);
  if (exprState.parseError) return 0;
  if (exprState.currentToken.op != OP_END) {
    failCompile("Incomplete expression");
    return 0;
  }
  mendNormalisedText(text);
  return 1;
}

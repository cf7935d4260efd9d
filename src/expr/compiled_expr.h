// compiled_expr.h - the expression language's records: opcodes, compiled
// entries and the compiled form of one expression, with the compiler's and
// evaluator's entry points. This is the chief header of the expr subsystem.
#pragma once
#include <cstdint>

constexpr int MAX_EXPR_ENTRIES = 100;  // entries in one compiled form
constexpr int TEXT_BUFFER_SIZE = 500;  // size of EditBuffer and BackupBuffer

// Opcodes serve both as tokens and as compiled entries. ORDER OP
enum Opcode : uint8_t {
  OP_ADD = 1,      // binary: a b -> a+b
  OP_SUB = 2,      // binary: a b -> a-b
  OP_MUL = 3,      // binary: a b -> a*b
  OP_DIV = 4,      // binary: a b -> a/b (divisor floor)
  OP_POW = 5,      // binary: a b -> a^b
  OP_NUMBER = 6,   // push value
  OP_COS = 7,      // unary
  OP_SIN = 8,      // unary
  OP_TAN = 9,      // unary
  OP_X = 10,       // push x
  OP_Y = 11,       // push y
  OP_LPAREN = 12,  // token only
  OP_RPAREN = 13,  // token only
  OP_END = 14,     // token only
  OP_COSH = 15,    // unary
  OP_SINH = 16,    // unary
  OP_TANH = 17,    // unary
  OP_NEG = 18,     // unary, made by the parser from a unary minus
  OP_ABS = 19,     // unary
  OP_SQRT = 20,    // unary
  OP_LOG = 21,     // unary
  OP_LN = 22,      // unary
  OP_EXP = 23,     // unary
};
constexpr int OPCODE_COUNT = 23;

struct ExprEntry {
  uint8_t op;    // an Opcode
  double value;  // the constant, meaningful only for OP_NUMBER
};

struct CompiledExpr {
  ExprEntry entries[MAX_EXPR_ENTRIES];  // postfix sequence in evaluation order
  int16_t count;                        // entries in use, 0..100
};

// The two shared 500-byte text buffers (owned by the program as a whole;
// defined in expr/text_buffers.cpp).
extern char EditBuffer[TEXT_BUFFER_SIZE];    // text being typed, line read, solid texts
extern char BackupBuffer[TEXT_BUFFER_SIZE];  // unedited field text; compiler's normalised text

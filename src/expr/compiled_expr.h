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
  bool operator==(const ExprEntry &) const = default;
};

struct CompiledExpr {
  ExprEntry entries[MAX_EXPR_ENTRIES];  // postfix sequence in evaluation order
  int16_t count;                        // entries in use, 0..100
};

// ---------------------------------------------------------------------------
// Opcode tables (opcode_tables.cpp), indexed by opcode; slot 0 is no opcode.

// What an opcode does to the evaluation stack.
enum OpcodeKind : uint8_t {
  KIND_TOKEN,     // never in a compiled form: parentheses, end of text
  KIND_OPERAND,   // pushes one value
  KIND_FUNCTION,  // a function name: replaces the top value
  KIND_NEGATION,  // replaces the top value; made from a unary minus
  KIND_BINARY,    // replaces the two top values by one
};

extern const char *const opcodeNames[OPCODE_COUNT + 1];  // "ADD", "NUMBER", ... ORDER OP
extern const uint8_t opcodeKinds[OPCODE_COUNT + 1];      // OpcodeKind of each opcode. ORDER OP

// ---------------------------------------------------------------------------
// Compiler: tokenizer (tokenizer.cpp) and parser (parser.cpp). One compilation
// at a time; the state below is owned by the compiler and reset by
// resetExprState.

constexpr double E_CONSTANT = 2.718281828;    // value of the constant E as typed
constexpr double PI_CONSTANT = 3.1415926535;  // value of the constant PI as typed

// A function name the tokenizer knows and the opcode it reads as.
struct FunctionName {
  const char *name;  // upper-case spelling, as normalised
  uint8_t op;        // an opcode of kind KIND_FUNCTION
};
// Every function name of the language, in the order the tokenizer tries them
// (tokenizer.cpp); the one list of them.
extern const FunctionName functionNames[];
extern const int functionNameCount;

// Reads the next token at inputCursor into currentToken and appends its
// normalised spelling at normalisedCursor; on a bad token sets parseError and
// errorString and leaves currentToken.op as it was.
void nextToken();

// Records an error of the current compilation: parseError 1, errorString message.
void failCompile(const char *message);

// 1 when text compiled into out and BackupBuffer holds its normalised text;
// 0 on an error, with parseError 1 and errorString the message. Texts of
// TEXT_BUFFER_SIZE characters or more, and texts needing more than
// MAX_EXPR_ENTRIES entries, are refused with "Expression too long". text must
// not be BackupBuffer itself.
int compileExpression(const char *text, int16_t xAllowed, int16_t yAllowed, CompiledExpr *out);

// After source compiled: keeps the normalised text in BackupBuffer when it
// reads back as the same tokens, else rewrites it with one blank wherever the
// source had blanks between two tokens whose spellings touch.
void mendNormalisedText(const char *source);

// ---------------------------------------------------------------------------
// Evaluator (evaluator.cpp). The stacks are owned by the evaluator and reset
// by resetExprState.

constexpr double DIVISOR_FLOOR = 0.1;  // smallest magnitude a divisor may have
constexpr int ROW_CHUNK = 64;          // nodes evaluateRow works on at once

struct EvalStack {
  double slots[MAX_EXPR_ENTRIES];  // values under the top, bottom first
  int16_t depth;                   // values left after the last evaluation popped its result
  bool operator==(const EvalStack &) const = default;
};

// One slot of the row stack: the values of every node of the chunk. Along a
// grid row x does not change, so a slot whose nodes all hold the same value
// is kept as that one value and worked out once: the same operation on the
// same operands gives the same bits.
struct RowSlot {
  const double *values;  // the nodes' values: the slot's storage, or xs or ys as pushed
  double value;          // the value of every node when uniform
  int uniform;           // all nodes hold value
  bool operator==(const RowSlot &) const = default;
};

// The last argument and result of the maths-library call at one entry
// position. Equal operand bits give equal result bits, so reusing a result
// changes no value; along a grid row the calls on x alone (SIN(X), X^2) then
// cost one comparison instead of a library call. The opcode is part of the
// key, so a form recompiled in place can never meet a stale result.
struct CallMemo {
  uint8_t op;
  uint64_t a, b;  // operand bits
  double result;
  bool operator==(const CallMemo &) const = default;
};

// ---------------------------------------------------------------------------
// The layer's state (expr_state.cpp): everything the text buffers, the
// compiler and the evaluator keep between calls. One compilation at a time.

struct ExprState {
  // The two shared 500-byte text buffers. Input fields, the graph file
  // reader, the predefined solids and the compiler take turns with them; no
  // two uses overlap in time.
  char EditBuffer[TEXT_BUFFER_SIZE];    // text being typed, line read, solid texts
  char BackupBuffer[TEXT_BUFFER_SIZE];  // unedited field text; compiler's normalised text
  // The compiler's, set by compileExpression.
  const char *inputCursor;             // read position in the source text
  char *normalisedCursor;              // write position of the normalised text (in BackupBuffer)
  int16_t allowX;                      // nonzero when X may appear
  int16_t allowY;                      // nonzero when Y may appear
  ExprEntry currentToken;              // the token just read by nextToken
  int16_t parseError;                  // 1 after an error in the current compilation; written by failCompile
  const char *errorString;             // constant message of the last error; written by failCompile
  char scratchText[TEXT_BUFFER_SIZE];  // spellings written while reading normalised texts back
  // The evaluator's.
  EvalStack evalStack;                             // the one per-point stack; written by evaluate
  CallMemo callMemo[MAX_EXPR_ENTRIES];             // per entry position; written by evaluate
  RowSlot rowSlots[MAX_EXPR_ENTRIES];              // the row stack; written by evaluateRow
  double rowStorage[MAX_EXPR_ENTRIES][ROW_CHUNK];  // where row slot d >= 1 writes its values
  bool operator==(const ExprState &) const = default;
};

extern ExprState exprState;

// Restores exprState to its start value: every byte zero.
void resetExprState();

// The divisor actually used for b: b itself, or +-DIVISOR_FLOOR when its
// magnitude is below the floor (+ for zero and negative zero).
inline double flooredDivisor(double b) {
  if (b < DIVISOR_FLOOR && b > -DIVISOR_FLOOR) return b >= 0 ? DIVISOR_FLOOR : -DIVISOR_FLOOR;
  return b;
}

// The value of the compiled entries at (x, y). Range bounds are evaluated at
// x = y = 0. Only forms that compiled without error may be given.
double evaluate(const ExprEntry *entries, int16_t count, double x, double y);

// The value of the compiled entries at each of n nodes (xs[k], ys[k]) into
// results[k]; bit for bit what evaluate gives for each node. results must not
// overlap xs or ys.
void evaluateRow(const ExprEntry *entries, int16_t count, const double *xs, const double *ys, int n, double *results);

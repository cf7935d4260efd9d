// opcode_tables.cpp - the tables indexed by opcode: the name of each opcode
// as compiled forms are printed ("2 X MUL") and what it does to the stack.
#include "expr/compiled_expr.h"

// ORDER OP
const char *const opcodeNames[OPCODE_COUNT + 1] = {
    "NONE", "ADD", "SUB", "MUL",  "DIV",  "POW",  "NUMBER", "COS", "SIN",  "TAN", "X",  "Y",
    "(",    ")",   "END", "COSH", "SINH", "TANH", "NEG",    "ABS", "SQRT", "LOG", "LN", "EXP",
};
static_assert(sizeof opcodeNames / sizeof opcodeNames[0] == OPCODE_COUNT + 1);

// ORDER OP
const uint8_t opcodeKinds[OPCODE_COUNT + 1] = {
    KIND_TOKEN,                                                  // none
    KIND_BINARY,   KIND_BINARY,   KIND_BINARY,   KIND_BINARY,    // ADD SUB MUL DIV
    KIND_BINARY,   KIND_OPERAND,                                 // POW NUMBER
    KIND_FUNCTION, KIND_FUNCTION, KIND_FUNCTION,                 // COS SIN TAN
    KIND_OPERAND,  KIND_OPERAND,                                 // X Y
    KIND_TOKEN,    KIND_TOKEN,    KIND_TOKEN,                    // ( ) END
    KIND_FUNCTION, KIND_FUNCTION, KIND_FUNCTION,                 // COSH SINH TANH
    KIND_NEGATION,                                               // NEG
    KIND_FUNCTION, KIND_FUNCTION, KIND_FUNCTION, KIND_FUNCTION,  // ABS SQRT LOG LN
    KIND_FUNCTION,                                               // EXP
};
static_assert(sizeof opcodeKinds / sizeof opcodeKinds[0] == OPCODE_COUNT + 1);

// expr_state.cpp - the expression layer's one state record and its reset.
#include "expr/compiled_expr.h"

ExprState exprState;

void resetExprState() { exprState = ExprState{}; }

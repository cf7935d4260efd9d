// surface_compile.h - compiling equations, the program's own and those of
// files, and the defaults of a new surface. A failure comes back to the
// caller with the lines that say why; what to do about it is the caller's.
#pragma once
#include <cstdint>

#include <string>

#include "expr/compiled_expr.h"

// After text failed to compile: "error parsing TEXT" and "error string is
// MESSAGE", each ending in a line end.
std::string parseFailureLines(const char *text);

// Compiles text into out with X and Y allowed as the flags say. Returns a new
// heap string holding the normalised text, or null with *failure set to the
// lines that say why: "error parsing TEXT" and "error string is MESSAGE", or
// "Out of memory error!" when the string cannot be allocated (parseError
// tells the two apart: 1 only when the text did not compile).
char *compileText(const char *text, int16_t xAllowed, int16_t yAllowed, CompiledExpr *out, std::string *failure);

// Gives surface slot `slot` of the current graph, whose type is already set,
// the default expressions, counts and centre of its type. For a new record:
// texts it may already hold are overwritten, not released. Returns 1, or 0
// with *failure set as compileText sets it (the texts compiled so far are
// kept in the record, for the caller to release with it).
int setSurfaceDefaults(int slot, std::string *failure);

// surface_compile.h - compiling equations: the program's own, where a failure
// ends the program, and those of files; and the defaults of a new surface.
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

// Compiles text into out with X and Y allowed as the flags say. The result
// is a new heap string holding the normalised text, which the caller stores
// as the expression's text. On a compile error prints "error parsing" and
// "error string is" lines and ends the program with status 1; when the
// string cannot be allocated, prints "Out of memory error!" and does the same.
char *compileOrExit(const char *text, int16_t xAllowed, int16_t yAllowed, CompiledExpr *out);

// Gives surface slot `slot` of the current graph, whose type is already set,
// the default expressions, counts and centre of its type. For a new record:
// texts it may already hold are overwritten, not released.
void setSurfaceDefaults(int slot);

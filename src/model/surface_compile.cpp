// surface_compile.cpp - compiles the equations the program itself supplies
// (where a failure is fatal) and those read from files, and gives a new
// surface the default equations, ranges and grid of its type.
#include "model/surface_compile.h"

#include <cstdio>
#include <cstring>

#include "platform/console/frontend.h"
#include "platform/memory.h"
#include "platform/console/terminal.h"
#include "model/equation_types.h"
#include "model/records.h"

std::string parseFailureLines(const char *text) {
  return std::string("error parsing ") + text + "\nerror string is " + errorString + "\n";
}

char *compileText(const char *text, int16_t xAllowed, int16_t yAllowed, CompiledExpr *out, std::string *failure) {
  if (!compileExpression(text, xAllowed, yAllowed, out)) {
    *failure = parseFailureLines(text);
    return nullptr;
  }
  size_t size = std::strlen(BackupBuffer) + 1;
  char *copy = static_cast<char *>(allocBlock(size));
  if (!copy) {
    *failure = "Out of memory error!\n";
    return nullptr;
  }
  std::memcpy(copy, BackupBuffer, size);
  return copy;
}

// The terminal is given back before anything is printed, so that the lines
// stay visible after the program has ended.
char *compileOrExit(const char *text, int16_t xAllowed, int16_t yAllowed, CompiledExpr *out) {
  std::string failure;
  char *copy = compileText(text, xAllowed, yAllowed, out, &failure);
  if (copy) return copy;
  terminalStop();
  std::fputs(failure.c_str(), stdout);
  std::fflush(stdout);
  platformExit(1);
}

void setSurfaceDefaults(int slot) {
  Surface *s = currentGraphRecord()->surfaces[slot];
  char type = s->type;
  int twoParameters = isTwoParameterType(type);
  s->fText = compileOrExit(type == ExplicitCurve || type == ExplicitSurface ? "X" : "0", 1, 1, &s->fExpr);
  s->gText = compileOrExit(type == ExplicitSurface ? "Y" : "0", 1, 1, &s->gExpr);
  s->hText = compileOrExit("0", 1, 1, &s->hExpr);
  s->xMinText = compileOrExit("-1.0", 1, 1, &s->xMinExpr);
  s->xMaxText = compileOrExit("1.0", 1, 1, &s->xMaxExpr);
  s->yMinText = compileOrExit(twoParameters ? "-1.0" : "0.0", 1, 1, &s->yMinExpr);
  s->yMaxText = compileOrExit(twoParameters ? "1.0" : "0.0", 1, 1, &s->yMaxExpr);
  s->dataPoints = 10;
  s->yDataPoints = twoParameters ? 10 : 0;
  s->xSkip = 1;
  s->ySkip = 1;
  s->centre[0] = 0.0f;
  s->centre[1] = 0.0f;
  s->centre[2] = 0.0f;
}

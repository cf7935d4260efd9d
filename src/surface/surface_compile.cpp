// surface_compile.cpp - compiles the equations the program itself supplies
// and those read from graph.dat, treating a failure as fatal, and gives a new
// surface the default equations, ranges and grid of its type.
#include "surface/surface_compile.h"

#include <cstdio>
#include <cstring>

#include "platform/console/frontend.h"
#include "platform/memory.h"
#include "platform/console/terminal.h"
#include "shell/records.h"

// The terminal is given back before anything is printed, so that the lines
// stay visible after the program has ended.
char *compileOrExit(const char *text, int16_t xAllowed, int16_t yAllowed, CompiledExpr *out) {
  if (!compileExpression(text, xAllowed, yAllowed, out)) {
    terminalStop();
    std::printf("error parsing %s\n", text);
    std::printf("error string is %s\n", errorString);
    std::fflush(stdout);
    platformExit(1);
  }
  size_t size = std::strlen(BackupBuffer) + 1;
  char *copy = static_cast<char *>(allocBlock(size));
  if (!copy) {
    terminalStop();
    std::printf("Out of memory error!\n");
    std::fflush(stdout);
    platformExit(1);
  }
  std::memcpy(copy, BackupBuffer, size);
  return copy;
}

void setSurfaceDefaults(int slot) {
  Surface *s = currentGraphRecord()->surfaces[slot];
  char type = s->type;
  int twoParameters = type == ExplicitSurface || type == PlaneMap || type == ParametricSurface;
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

// surface_compile.cpp - compiles the equations the program itself supplies
// and those read from files, and gives a new surface the default equations,
// ranges and grid of its type.
#include "model/surface_compile.h"

#include <cstring>

#include "platform/memory/memory.h"
#include "model/equation_types.h"
#include "model/records.h"

// The message is read from the shared exprState, so this has to run straight after the failed
// compile, before another compile can replace it.
std::string parseFailureLines(const char *text) {
  return std::string("error parsing ") + text + "\nerror string is " + exprState.errorString + "\n";
}

char *compileText(const char *text, int16_t xAllowed, int16_t yAllowed, CompiledExpr *out, std::string *failure) {
  if (!compileExpression(text, xAllowed, yAllowed, out)) {
    *failure = parseFailureLines(text);
    return nullptr;
  }
  // What gets copied is the shared BackupBuffer, not the argument, so the copy must be taken
  // before another compile changes it. The extra byte holds the terminating null.
  size_t size = std::strlen(exprState.BackupBuffer) + 1;
  char *copy = static_cast<char *>(allocBlock(size));
  if (!copy) {
    *failure = OUT_OF_MEMORY_ERROR;
    return nullptr;
  }
  std::memcpy(copy, exprState.BackupBuffer, size);
  return copy;
}

int setSurfaceDefaults(int slot, std::string *failure) {
  Surface *s = currentGraphRecord()->surfaces[slot];
  char type = s->type;
  int twoParameters = isTwoParameterType(type);
  // Pointers to members let one loop fill all seven text and expression pairs. An ExplicitCurve
  // gets f "X" and g "0", an ExplicitSurface "X" and "Y", and other types "0" for both.
  const struct {
    char *Surface::*text;
    CompiledExpr Surface::*expr;
    const char *source;
  } defaults[] = {
      {&Surface::fText, &Surface::fExpr, type == ExplicitCurve || type == ExplicitSurface ? "X" : "0"},
      {&Surface::gText, &Surface::gExpr, type == ExplicitSurface ? "Y" : "0"},
      {&Surface::hText, &Surface::hExpr, "0"},
      {&Surface::xMinText, &Surface::xMinExpr, "-1.0"},
      {&Surface::xMaxText, &Surface::xMaxExpr, "1.0"},
      {&Surface::yMinText, &Surface::yMinExpr, twoParameters ? "-1.0" : "0.0"},
      {&Surface::yMaxText, &Surface::yMaxExpr, twoParameters ? "1.0" : "0.0"},
  };
  for (const auto &d : defaults) {
    // The pointer is stored even when it is null, so after a failure the failing text is null and
    // the later ones keep whatever they held.
    s->*d.text = compileText(d.source, 1, 1, &(s->*d.expr), failure);
    if (!(s->*d.text)) return 0;
  }
  s->dataPoints = 10;
  s->yDataPoints = twoParameters ? 10 : 0;
  s->xSkip = 1;
  s->ySkip = 1;
  s->centre[0] = 0.0f;
  s->centre[1] = 0.0f;
  s->centre[2] = 0.0f;
  return 1;
}

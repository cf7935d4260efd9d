// formula_graph.cpp - building a z = f(x,y) graph from a formula and its
// bounds.
#include "model/model_state.h"
#include "model/formula_graph.h"

#include <cstring>

#include "model/equation_types.h"
#include "model/graph_views.h"
#include "model/records.h"
#include "model/surface_compile.h"
#include "model/view_angles.h"
#include "platform/memory/memory.h"

namespace {

// A heap copy of text, or null.
char *heapText(const std::string &text) {
  // The extra byte holds the terminating zero, which the copy takes along from c_str().
  auto *copy = static_cast<char *>(allocBlock(text.size() + 1));
  if (copy) std::memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

// Fills the new surface s (zeroed) from f; 1, or 0 with *error.
int fillSurface(Surface *s, const FormulaSurface &f, std::string *error) {
  s->type = ExplicitSurface;
  // Each step compiles only if the one before it gave a text. The first failure therefore leaves
  // every later text null and its own message in *error, and yMaxText alone tells whether all
  // seven succeeded.
  s->fText = compileText(fixedComponentText(COMPONENT_F), 1, 1, &s->fExpr, error);
  s->gText = s->fText ? compileText(fixedComponentText(COMPONENT_G), 1, 1, &s->gExpr, error) : nullptr;
  s->hText = s->gText ? compileText(f.formula.c_str(), 1, 1, &s->hExpr, error) : nullptr;
  s->xMinText = s->hText ? compileText(f.xMin.c_str(), 0, 0, &s->xMinExpr, error) : nullptr;
  s->xMaxText = s->xMinText ? compileText(f.xMax.c_str(), 0, 0, &s->xMaxExpr, error) : nullptr;
  s->yMinText = s->xMaxText ? compileText(f.yMin.c_str(), 0, 0, &s->yMinExpr, error) : nullptr;
  s->yMaxText = s->yMinText ? compileText(f.yMax.c_str(), 0, 0, &s->yMaxExpr, error) : nullptr;
  if (!s->yMaxText) return 0;
  s->dataPoints = FORMULA_DATA_POINTS;
  s->yDataPoints = FORMULA_DATA_POINTS;
  s->xSkip = 1;
  s->ySkip = 1;
  // Must follow both the compiled bounds and dataPoints, since it divides by the latter: bounds -2
  // and 2 with 40 points give a step of 0.1.
  setSurfaceSteps(s);
  return 1;
}

}  // namespace

int checkFormulaSurface(const FormulaSurface &f, std::string *error) {
  CompiledExpr compiled;
  struct Text {
    const std::string &text;
    int16_t xy;
  } texts[] = {{f.formula, 1}, {f.xMin, 0}, {f.xMax, 0}, {f.yMin, 0}, {f.yMax, 0}};
  // Uses the same flags as fillSurface, 1 for the formula and 0 for the bounds, so both judge a
  // text alike. Stops at the first text that fails, so *error describes that one only.
  for (const Text &t : texts)
    if (!compileExpression(t.text.c_str(), t.xy, t.xy, &compiled)) {
      *error = parseFailureLines(t.text.c_str());
      return 0;
    }
  return 1;
}

std::string formulaGraphName(const std::string &formula) { return formula.substr(0, MAX_NAME_LENGTH); }

int addFormulaGraph(const FormulaSurface &f, std::string *error) {
  int k = modelState.graphTable.graphCount;
  // Tested before anything is allocated, so a full table needs no clean-up.
  if (k >= MAX_GRAPHS) {
    *error = "Can't have more than 100 graphs\n";
    return -1;
  }
  auto *g = static_cast<Graph *>(allocBlock(sizeof(Graph)));
  auto *s = static_cast<Surface *>(allocBlock(sizeof(Surface)));
  std::string name = formulaGraphName(f.formula);
  char *graphName = heapText(name), *surfaceName = heapText(name);
  // Zeroing comes before the joint test because releaseSurface reads all seven text pointers of s,
  // even when another allocation failed and fillSurface never ran.
  if (g) std::memset(static_cast<void *>(g), 0, sizeof(Graph));
  if (s) std::memset(static_cast<void *>(s), 0, sizeof(Surface));
  if (!g || !s || !graphName || !surfaceName || !fillSurface(s, f, error)) {
    // When all four blocks exist the failure came from fillSurface, whose message in *error must
    // not be overwritten.
    if (!g || !s || !graphName || !surfaceName) *error = OUT_OF_MEMORY_ERROR;
    releaseSurface(s);
    freeBlock(surfaceName);
    freeBlock(graphName);
    freeBlock(g);
    return -1;
  }
  // The table is touched only from here on, when nothing can fail any more, which is how a failed
  // call leaves it unchanged.
  g->surfaces[0] = s;
  g->surfaceNames[0] = surfaceName;
  g->surfaceCount = 1;
  modelState.graphTable.graphs[k] = g;
  modelState.graphTable.graphNames[k] = graphName;
  modelState.graphTable.graphCount = static_cast<int8_t>(k + 1);
  // Slot k may still hold an earlier graph's view. Clearing it also sets the file position to 0,
  // so keepViewsInGraphFile skips this graph until graphFileMatchesTable next runs.
  clearGraphView(k);
  setDefaultAngles(k);
  modelState.graphTable.modified = 1;
  return k;
}

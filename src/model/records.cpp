// records.cpp - the one GraphTable and the list of equation-type texts.
#include "model/model_state.h"
#include "model/records.h"

#include <cstring>
#include <initializer_list>

#include "platform/memory/memory.h"

// Entry i is the text for type code '1' + i, so code '2' finds z = f(x,y) at entry 1; the order
// must follow the codes. The last entry has no code.
const char *const equationTypeNames[7] = {
    "y = f(x)",
    "z = f(x,y)",
    "T[x]=( f(x) , g(x) , h(x) )",
    "T[x]=( f(x) , g(x) )",
    "T[x,y]=( f(x,y) , g(x,y) )",
    "T[x,y]=( f(x,y) , g(x,y) , h(x,y) )",
    "Predefined Equation",
};

Graph *currentGraphRecord() {
  if (modelState.graphTable.currentGraph < 0) return nullptr;
  return modelState.graphTable.graphs[modelState.graphTable.currentGraph];
}

Surface *currentSurfaceRecord() {
  Graph *g = currentGraphRecord();
  // Without a current graph the surface index is not looked at.
  if (!g || modelState.graphTable.currentSurface < 0) return nullptr;
  return g->surfaces[modelState.graphTable.currentSurface];
}

void releaseSurface(Surface *s) {
  if (!s) return;
  // The texts go first because their pointers are read from s itself.
  for (char *text : {s->fText, s->gText, s->hText, s->xMinText, s->xMaxText, s->yMinText, s->yMaxText}) freeBlock(text);
  freeBlock(s);
}

void releaseGraph(int k) {
  Graph *g = modelState.graphTable.graphs[k];
  for (int i = 0; i < g->surfaceCount; i++) {
    releaseSurface(g->surfaces[i]);
    freeBlock(g->surfaceNames[i]);
  }
  freeBlock(modelState.graphTable.graphNames[k]);
  freeBlock(g);
  // Clears the slot's dangling pointers; graphCount is unchanged, so the caller must still deal
  // with the empty slot.
  modelState.graphTable.graphs[k] = nullptr;
  modelState.graphTable.graphNames[k] = nullptr;
}

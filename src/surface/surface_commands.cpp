// surface_commands.cpp - the Surface menu's commands on the current graph:
// add a surface of a chosen type (or a predefined solid) and edit it, choose
// another surface as the current one, and delete a surface.
#include <cstring>

#include "model/model_state.h"
#include "model/surface_compile.h"
#include "model/view_angles.h"
#include "platform/memory/memory.h"
#include "surface/surface_commands.h"
#include "tui/choice_list.h"
#include "tui/tui.h"

constexpr size_t SURFACE_RESERVE = 5000;  // free memory a new surface must leave

namespace {
// The current graph, or null after telling the user there is none.
Graph *graphOrRefuse() {
  Graph *g = currentGraphRecord();
  if (!g) messageBox("No current graph");
  return g;
}

// Gives up a surface being added in slot k.
void abandonSurface(Graph *g, int k) {
  releaseSurface(g->surfaces[k]);
  g->surfaces[k] = nullptr;
  g->surfaceCount = static_cast<int8_t>(k);
}

// The surface the user picks from "Choose surface:" in the current graph;
// -1 after a refusal (onlyOne is shown when the graph has a single surface)
// or Esc.
int chooseSurface(const char *onlyOne) {
  Graph *g = graphOrRefuse();
  if (!g) return -1;
  if (g->surfaceCount <= 1) {
    messageBox(onlyOne);
    return -1;
  }
  int choice = chooseFromList("Choose surface:", g->surfaceCount, g->surfaceNames);
  return choice == CHOICE_ESC ? -1 : choice;
}

char *emptyName() {
  char *name = static_cast<char *>(allocBlock(1));
  if (name) name[0] = '\0';
  return name;
}
}  // namespace

int addSurface(std::string *failure) {
  Graph *g = graphOrRefuse();
  if (!g) return 0;
  if (g->surfaceCount >= MAX_SURFACES) {
    messageBox("Graph can't have more than 6 surfaces");
    return 0;
  }
  int choice = chooseFromList("Choose equation type:", 7, equationTypeNames);
  if (choice == CHOICE_ESC) return 0;

  int k = g->surfaceCount;
  g->surfaceCount = static_cast<int8_t>(k + 1);
  auto *s = static_cast<Surface *>(allocBlock(sizeof(Surface)));
  void *reserve = s ? allocBlock(SURFACE_RESERVE) : nullptr;
  if (s) std::memset(static_cast<void *>(s), 0, sizeof(Surface));
  g->surfaces[k] = s;
  if (!reserve) {
    abandonSurface(g, k);
    messageBox("Out of memory adding surface");
    return 0;
  }
  freeBlock(reserve);

  int defined;
  if (choice < 6) {
    s->type = static_cast<char>(ExplicitCurve + choice);
    defined = setSurfaceDefaults(k, failure) ? 1 : -1;
  } else {
    defined = definePredefinedSurface(k, failure);
  }
  if (defined <= 0) {
    abandonSurface(g, k);
    return defined;
  }
  g->surfaceNames[k] = emptyName();
  if (!g->surfaceNames[k]) {
    abandonSurface(g, k);
    messageBox("Out of memory adding surface");
    return 0;
  }

  modelState.graphTable.currentSurface = static_cast<int16_t>(k);
  showSurfaceSummary();
  editSurface();
  setDefaultAngles(modelState.graphTable.currentGraph);
  modelState.graphTable.modified = 1;
  return 1;
}

void changeSurface() {
  int choice = chooseSurface("Graph only contains 1 surface");
  if (choice < 0) return;
  modelState.graphTable.currentSurface = static_cast<int16_t>(choice);
  showSurfaceSummary();
}

void deleteSurface() {
  int s = chooseSurface("Graph must contain at least 1 surface");
  if (s < 0) return;
  Graph *g = currentGraphRecord();

  releaseSurface(g->surfaces[s]);
  freeBlock(g->surfaceNames[s]);
  int last = g->surfaceCount - 1;
  for (int i = s; i < last; i++) {
    g->surfaces[i] = g->surfaces[i + 1];
    g->surfaceNames[i] = g->surfaceNames[i + 1];
    g->surfaces[i]->meshValid = 0;  // slot i's mesh buffer holds another surface
  }
  g->surfaces[last] = nullptr;
  g->surfaceNames[last] = nullptr;
  g->surfaceCount = static_cast<int8_t>(last);

  if (modelState.graphTable.currentSurface > s) {
    modelState.graphTable.currentSurface--;
  } else if (modelState.graphTable.currentSurface == s) {
    modelState.graphTable.currentSurface = 0;
    showSurfaceSummary();
  }
  setDefaultAngles(modelState.graphTable.currentGraph);
  modelState.graphTable.modified = 1;
}

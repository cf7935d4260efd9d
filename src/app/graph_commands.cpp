// graph_commands.cpp - the Graphs menu's commands on the graphs in memory:
// add a graph with its first surface, delete one, make one current; and the
// graph --plot adds and shows at start. The summary window stays open while
// a graph is current.
#include <cstring>

#include "app/app.h"
#include "graphing/graphing_mode.h"
#include "model/model_state.h"
#include "model/formula_graph.h"
#include "model/graph_views.h"
#include "model/records.h"
#include "platform/memory/memory.h"
#include "surface/summary_window.h"
#include "surface/surface_commands.h"
#include "tui/choice_list.h"
#include "tui/tui.h"

namespace {
constexpr size_t GRAPH_RESERVE = 5000;  // free memory a new graph must leave

// The current graph is about to stop being current: the mesh buffers will
// be given to another graph's surfaces.
void invalidateCurrentMeshes() {
  Graph *g = currentGraphRecord();
  if (!g) return;
  for (int i = 0; i < g->surfaceCount; i++) g->surfaces[i]->meshValid = 0;
}

// The graph the user picks from "Choose graph:"; -1 after Esc, or when there
// are no graphs, after showing noGraphs.
int chooseGraph(const char *noGraphs) {
  if (modelState.graphTable.graphCount == 0) {
    messageBox(noGraphs);
    return -1;
  }
  int k = chooseFromList("Choose graph:", modelState.graphTable.graphCount, modelState.graphTable.graphNames);
  return k == CHOICE_ESC ? -1 : k;
}
}  // namespace

void addGraph() {
  if (modelState.graphTable.graphCount >= MAX_GRAPHS) {
    messageBox("Can't have more than 100 graphs");
    return;
  }
  auto *g = static_cast<Graph *>(allocBlock(sizeof(Graph)));
  void *reserve = g ? allocBlock(GRAPH_RESERVE) : nullptr;
  auto *name = static_cast<char *>(reserve ? allocBlock(1) : nullptr);
  freeBlock(reserve);
  if (!name) {
    freeBlock(g);
    messageBox("Out of memory adding graph");
    return;
  }
  std::memset(static_cast<void *>(g), 0, sizeof(Graph));
  name[0] = '\0';

  int oldGraph = modelState.graphTable.currentGraph, oldSurface = modelState.graphTable.currentSurface;
  if (!openSummaryWindow()) {
    freeBlock(name);
    freeBlock(g);
    messageBox("Out of memory adding graph");
    return;
  }
  invalidateCurrentMeshes();
  int k = modelState.graphTable.graphCount;
  modelState.graphTable.graphs[k] = g;
  modelState.graphTable.graphNames[k] = name;
  clearGraphView(k);
  modelState.graphTable.graphCount = static_cast<int8_t>(k + 1);
  modelState.graphTable.currentGraph = static_cast<int16_t>(k);
  modelState.graphTable.currentSurface = -1;

  std::string failure;
  int added = addSurface(&failure);
  if (added < 0) stopWithMessage(failure);
  if (added) {
    modelState.graphTable.modified = 1;
    return;
  }
  releaseGraph(k);
  modelState.graphTable.graphCount = static_cast<int8_t>(k);
  modelState.graphTable.currentGraph = static_cast<int16_t>(oldGraph);
  modelState.graphTable.currentSurface = static_cast<int16_t>(oldSurface);
  if (oldGraph < 0)
    closeSummaryWindow();
  else
    showSurfaceSummary();
}

void deleteGraph() {
  int k = chooseGraph("No graphs to delete");
  if (k < 0) return;
  releaseGraph(k);
  removeGraphView(k, modelState.graphTable.graphCount);
  int last = modelState.graphTable.graphCount - 1;
  for (int i = k; i < last; i++) {
    modelState.graphTable.graphs[i] = modelState.graphTable.graphs[i + 1];
    modelState.graphTable.graphNames[i] = modelState.graphTable.graphNames[i + 1];
  }
  modelState.graphTable.graphs[last] = nullptr;
  modelState.graphTable.graphNames[last] = nullptr;
  modelState.graphTable.graphCount = static_cast<int8_t>(last);

  if (modelState.graphTable.currentGraph == k) {
    modelState.graphTable.currentGraph = -1;
    modelState.graphTable.currentSurface = -1;
    closeSummaryWindow();
  } else if (modelState.graphTable.currentGraph > k) {
    modelState.graphTable.currentGraph--;
  }
  modelState.graphTable.modified = 1;
}

namespace {
// Makes graph k current with its summary shown; 0 when there is no memory
// for the summary (a message box has said so).
int makeGraphCurrent(int k) {
  if (!openSummaryWindow()) {
    messageBox("Out of memory loading graph");
    return 0;
  }
  invalidateCurrentMeshes();
  modelState.graphTable.currentGraph = static_cast<int16_t>(k);
  modelState.graphTable.currentSurface =
      static_cast<int16_t>(modelState.graphTable.graphs[k]->surfaceCount > 0 ? 0 : -1);
  showSurfaceSummary();
  return 1;
}
}  // namespace

void loadGraph() {
  int k = chooseGraph("No graphs to load");
  if (k >= 0) makeGraphCurrent(k);
}

void plotFormula(const FormulaSurface &f) {
  std::string error;
  int k = addFormulaGraph(f, &error);
  if (k < 0) {
    error.pop_back();  // its line end
    messageBox(error.c_str());
  } else if (makeGraphCurrent(k)) {
    graphingMode();
  }
}

void addSurfaceCommand() {
  std::string failure;
  if (addSurface(&failure) < 0) stopWithMessage(failure);
}

// view_file_fuzz.cpp - libFuzzer target for the graph.view reader. Any byte
// string is read as the file beside three graphs in memory. A view it gives a
// graph must be in range and be the graph's angles; a graph without one keeps
// its own; reading the same bytes again changes nothing.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "io/graph_file.h"
#include "io/view_file.h"
#include "model/model_state.h"
#include "model/graph_views.h"
#include "model/records.h"

namespace {

void require(bool holds) {
  if (!holds) std::abort();
}

// Three graphs without surfaces (the views do not look at them): a plain
// name, one with a blank, and an empty one.
const char GRAPHS[] = "Saddle\n0\ntwo words\n0\n\n0\n";

void readGraphTable() {
  FILE *file = fmemopen(const_cast<char *>(GRAPHS), sizeof GRAPHS - 1, "rb");
  std::string message;
  require(file && readGraphs(file, "graph.dat", &message) == 1 && modelState.graphTable.graphCount == 3);
  std::fclose(file);
}

void readViews(const uint8_t *data, size_t size) {
  if (size == 0) return;
  FILE *file = fmemopen(const_cast<uint8_t *>(data), size, "rb");
  require(file != nullptr);
  readGraphViews(file);
  std::fclose(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static bool started = false;
  if (!started) {
    readGraphTable();
    started = true;
  }
  int16_t azimuth[3], elevation[3];
  resetGraphViews();
  for (int k = 0; k < 3; k++) {
    modelState.graphTable.graphs[k]->azimuth = static_cast<int16_t>(10 + k);
    modelState.graphTable.graphs[k]->elevation = static_cast<int16_t>(20 + k);
    azimuth[k] = modelState.graphTable.graphs[k]->azimuth;
    elevation[k] = modelState.graphTable.graphs[k]->elevation;
  }
  readViews(data, size);
  GraphViews first = modelState.graphViews;
  for (int k = 0; k < MAX_GRAPHS; k++) {
    const GraphView &v = modelState.graphViews.views[k];
    if (!v.kept) continue;
    require(k < 3);
    require(v.azimuth >= 0 && v.azimuth <= 359 && v.elevation >= 0 && v.elevation <= 359);
    require(v.hiddenLines == 0 || v.hiddenLines == 1);
    for (float factor : v.axisFactor) require(factor >= 0.09f && factor <= 1.0f);
    require(modelState.graphTable.graphs[k]->azimuth == v.azimuth &&
            modelState.graphTable.graphs[k]->elevation == v.elevation);
  }
  for (int k = 0; k < 3; k++) {
    if (modelState.graphViews.views[k].kept) continue;
    require(modelState.graphTable.graphs[k]->azimuth == azimuth[k] &&
            modelState.graphTable.graphs[k]->elevation == elevation[k]);
  }
  readViews(data, size);
  for (int k = 0; k < MAX_GRAPHS; k++) {
    const GraphView &a = first.views[k], &b = modelState.graphViews.views[k];
    require(a.kept == b.kept && (!a.kept || sameView(a, b)));
  }
  return 0;
}

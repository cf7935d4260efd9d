// graph_fixture.h - what the graph file, graph command and surface tests
// share: a fixture that runs in a fresh temporary directory (graph.dat lives
// in the current one) with every global reset, and the graphs in memory
// written out as text to compare.
#pragma once
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "expr/compiled_expr.h"
#include "io/graph_file.h"
#include "model/model_state.h"
#include "model/settings.h"
#include "model/records.h"
#include "model/records_reset.h"
#include "app/app.h"
#include "model/trig_tables.h"
#include "view/display_mode.h"
#include "view/mesh.h"
#include "test_support.h"
#include "tui/field_screen.h"
#include "view/mesh.h"
#include "view/view_state.h"
#include "view/wire_frame.h"

// Lines joined with line feeds, each line ended.
inline std::string fileLines(const std::vector<std::string> &lines) {
  std::string text;
  for (const std::string &line : lines) text += line + "\n";
  return text;
}

// The key name repeated n times.
inline std::string keys(const std::string &key, int n) {
  std::string out;
  for (int i = 0; i < n; i++) out += key;
  return out;
}

// Row 5 of a dump across the message box that text would open, frame
// included; it reads "║  text  ║" when that box is shown.
inline std::string messageRow(const ScreenDump &dump, const std::string &text) {
  int length = static_cast<int>(text.size());
  int left = (76 - length) / 2, right = (length + 86) / 2;
  return cells(dump, left, 5, right - left + 1);
}
// Row r (1-based) of the summary window's interior, trailing blanks removed.
inline std::string interiorRow(const std::string &screen, int r) {
  std::string text = cells(screen, 3, r + 3, 74);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

inline std::string framed(const std::string &text) { return "║  " + text + "  ║"; }

// Every graph in memory, one line per graph and per surface: names, angles,
// type, the seven texts, grid counts, skips and centre.
inline std::string describeGraphs() {
  std::string out;
  char line[1600];
  for (int k = 0; k < modelState.graphTable.graphCount; k++) {
    const Graph *g = modelState.graphTable.graphs[k];
    std::snprintf(line, sizeof line, "graph '%s' %d surfaces, view %d/%d\n", modelState.graphTable.graphNames[k],
                  g->surfaceCount, g->elevation, g->azimuth);
    out += line;
    for (int i = 0; i < g->surfaceCount; i++) {
      const Surface *s = g->surfaces[i];
      std::snprintf(line, sizeof line,
                    "  '%s' type %c f=%s g=%s h=%s x=%s..%s y=%s..%s points %d/%d skip %d/%d centre %g,%g,%g\n",
                    g->surfaceNames[i], s->type, s->fText, s->gText, s->hText, s->xMinText, s->xMaxText, s->yMinText,
                    s->yMaxText, s->dataPoints, s->yDataPoints, s->xSkip, s->ySkip, double(s->centre[0]),
                    double(s->centre[1]), double(s->centre[2]));
      out += line;
    }
  }
  return out;
}

// Releases every graph in memory (and the summary window's block) and
// empties the table.
inline void releaseAllGraphs() {
  surfaceState.summaryWindow = Window();
  for (int k = 0; k < modelState.graphTable.graphCount; k++) releaseGraph(k);
  resetRecords();
}

// Runs each test in its own temporary directory with the globals reset.
class GraphFixture : public ProgramFixture {
 protected:
  void TearDown() override {
    releaseAllGraphs();
    ProgramFixture::TearDown();
  }

  void writeGraphFile(const std::string &text) const { std::ofstream(dir / "graph.dat", std::ios::binary) << text; }
  std::string graphFile() const { return readWholeFile(dir / "graph.dat"); }

  // Starts the key script, reads graph.dat from file, and when k >= 0 makes
  // graph k current through Graphs/Load (the script's first keys choose it).
  void startWithGraphs(const std::string &file, int k, const std::string &script) {
    startScript((k >= 0 ? keys("<Down>", k) + "<Enter>" : "") + script);
    writeGraphFile(file);
    loadGraphsOrExit();
    if (k >= 0) loadGraph();
  }
  // The names of the files in the directory, sorted.
  std::vector<std::string> directoryFiles() const {
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(dir.path)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
};

// model_state.h - the model layer's one state record: the graphs, their
// kept views, the options and the view's trigonometry tables.
#pragma once

#include "model/graph_records.h"
#include "model/graph_view_records.h"
#include "model/settings_record.h"

struct ModelState {
  GraphTable graphTable;                 // all graphs; written by loading and the graph/surface commands
  GraphViews graphViews = {};            // written by loading graph.view, graphing mode and the graph commands
  GraphFileViews graphFileViews = {};    // what graph.view holds, by position in graph.dat
  Settings settings = DEFAULT_SETTINGS;  // the options; written by loading setup.dat and the options editor
  double CosTable[360] = {};             // cosine of each whole degree; filled by buildTrigTables
  double SinTable[360] = {};             // sine of each whole degree; filled by buildTrigTables
  char portLabels[PORT_COUNT][8] = {};   // "LPT1:" ..., each made when first asked for by portLabel
  bool operator==(const ModelState &) const = default;
};

// Reset in parts: resetRecords (the graphs and their views), resetSettings
// and buildTrigTables.
extern ModelState modelState;

// view_store.cpp - graph.view written on leaving graphing mode and after
// graph.dat, failures reported in a message box.
#include "graphing/view_store.h"

#include <string>

#include "io/view_file.h"
#include "model/graph_views.h"
#include "model/records.h"
#include "tui/tui.h"

namespace {
constexpr size_t LONGEST_MESSAGE = 72;  // what a message box holds across the screen
}  // namespace

void storeGraphViews() {
  std::string error;
  if (saveGraphViews(&error)) return;
  std::string message = "Can't write " + error;
  if (message.size() > LONGEST_MESSAGE) message.resize(LONGEST_MESSAGE);
  messageBox(message.c_str());
}

void storeMovedGraphViews() {
  if (graphViews.moved && anyKeptView(graphTable.graphCount)) storeGraphViews();
}

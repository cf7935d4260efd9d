// records_reset.cpp - empties the graph table and the views beside it.
#include "model/records_reset.h"

#include <cstring>

#include "model/graph_views.h"
#include "model/records.h"

void resetRecords() {
  std::memset(&graphTable, 0, sizeof graphTable);
  graphTable.currentGraph = -1;
  graphTable.currentSurface = -1;
  resetGraphViews();  // the views belong to the graphs of the table
}

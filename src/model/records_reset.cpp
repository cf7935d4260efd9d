// records_reset.cpp - empties the graph table and the views beside it.
#include "model/records_reset.h"

#include "model/graph_views.h"
#include "model/model_state.h"
#include "model/records.h"

void resetRecords() {
  modelState.graphTable = GraphTable{};
  resetGraphViews();  // the views belong to the graphs of the table
}

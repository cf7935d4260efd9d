// records_reset.h - the graph table and the views kept beside it back to
// their start values, together: a view belongs to the graph at its place.
#pragma once

// Restores modelState.graphTable to its start value (no graphs, nothing current) and
// forgets the graphs' kept views (model/graph_views.h). The records are not
// released: call only at start-up and from test fixtures.
void resetRecords();

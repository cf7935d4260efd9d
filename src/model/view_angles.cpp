// view_angles.cpp - the default angles of a graph from its surfaces' types.
#include "model/model_state.h"
#include "model/view_angles.h"

#include "model/equation_types.h"
#include "model/records.h"

void setDefaultAngles(int graph) {
  Graph *g = modelState.graphTable.graphs[graph];
  g->elevation = FLAT_ELEVATION;
  g->azimuth = FLAT_AZIMUTH;
  for (int i = 0; i < g->surfaceCount; i++) {
    if (isThreeDimensionalType(g->surfaces[i]->type)) {
      g->elevation = SOLID_ELEVATION;
      g->azimuth = SOLID_AZIMUTH;
      return;
    }
  }
}

// graph_commands.cpp - the Graphs menu's commands on the graphs in memory:
// add a graph with its first surface, delete one, make one current. The
// summary window stays open while a graph is current.
#include "files/graph_file.h"
#include "platform/memory.h"
#include "shell/records.h"
#include "surface/surface_commands.h"

void releaseGraph(int k) {
  Graph *g = graphTable.graphs[k];
  for (int i = 0; i < g->surfaceCount; i++) {
    releaseSurface(g->surfaces[i]);
    freeBlock(g->surfaceNames[i]);
  }
  freeBlock(graphTable.graphNames[k]);
  freeBlock(g);
  graphTable.graphs[k] = nullptr;
  graphTable.graphNames[k] = nullptr;
}

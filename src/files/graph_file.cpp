// graph_file.cpp - reading and writing graph.dat. Graph records cannot be
// made yet, so loading finds no graphs and saving writes nothing.
#include "files/graph_file.h"

void loadGraphs() {}
void saveGraphs() {}

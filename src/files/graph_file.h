// graph_file.h - the graph data file, graph.dat: read at start-up, written
// by Save and on Quit.
#pragma once

// Reads graph.dat at start-up.
void loadGraphs();
// Writes every graph to graph.dat (a menu command).
void saveGraphs();

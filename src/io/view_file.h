// view_file.h - graph.view, the file beside graph.dat that keeps each graph's
// view between runs (NAME.view beside another graph file NAME.dat, see
// io/graph_file_path.h). One line per graph with a kept view:
//   POSITION<TAB>NAME<TAB>AZIMUTH ELEVATION FX FY FZ HIDDEN
// POSITION is the graph's place in the table counting from 1, NAME its name,
// the angles whole degrees, the axis factors printed so that they read back
// exactly, HIDDEN 0 or 1. The file is only a convenience: reading passes
// over a missing file and every line that does not fit a graph in memory.
#pragma once
#include <string>

// Reads graph.view after graph.dat. Each line whose position and name match
// a graph in memory and whose values are in range gives that graph its
// angles and its kept view (model/graph_views.h); a later line for the same
// graph wins. Anything else is passed over without a word.
void loadGraphViews();

// Writes graph.view afresh (through a temporary that replaces it only when
// complete) with a line for every graph that has a kept view, in table
// order, and clears graphViews.moved. Returns 1, or 0 with *error set to
// "graph.view: reason"; the old file is then left as it was.
int saveGraphViews(std::string *error);

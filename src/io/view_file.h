// view_file.h - graph.view, the file beside graph.dat that keeps each graph's
// view between runs (NAME.view beside another graph file NAME.dat, see
// io/graph_file_path.h). One line per graph with a kept view:
//   POSITION<TAB>NAME<TAB>AZIMUTH ELEVATION FX FY FZ HIDDEN
// POSITION is the graph's place in the table counting from 1, NAME its name,
// the angles whole degrees, the axis factors printed so that they read back
// exactly, HIDDEN 0 or 1. The file is only a convenience: reading passes
// over a missing file and every line that does not fit a graph in memory.
#pragma once
#include <cstdio>
#include <string>

// Reads graph.view after graph.dat. Each line whose position and name match
// a graph in memory and whose values are in range gives that graph its
// angles and its kept view (model/graph_views.h); a later line for the same
// graph wins. Anything else is passed over without a word, as is a missing
// file. The graphs in memory are noted as graph.dat's. Returns 1, or 0 with
// *note set to "graph.view: reason" when the file exists but cannot be
// opened or read or is not a regular file (it is then passed over).
int loadGraphViews(std::string *note);
// The reading itself, from a stream open for reading (a file, or a buffer
// through fmemopen).
void readGraphViews(FILE *file);

// Writes graph.view afresh (through a temporary that replaces it only when
// complete) with the kept views put at the positions their graphs have in
// graph.dat on disk, a line for every graph there with a kept view in file
// order. Returns 1, or 0 with *error set to "graph.view: reason"; the old
// file is then left as it was.
int saveGraphViews(std::string *error);

// After graph.dat was written from the graphs in memory: graph.view takes
// their positions and names, and is written when that changes what it holds.
// Returns 1, or 0 with *error set as saveGraphViews sets it.
int renumberGraphViews(std::string *error);

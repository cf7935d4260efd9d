// graph_file.h - the graph data file, graph.dat, read at start-up and written
// by Save and on Quit, and the Graphs menu's commands that add, delete and
// choose graphs in memory.
#pragma once
#include <cstdio>

constexpr const char *GRAPH_FILE_NAME = "graph.dat";
constexpr int MAX_LINE_LENGTH = 499;  // longest line that fits EditBuffer

// What readLine found.
constexpr int READ_END = 0;       // the end of the file (or a 0xFF byte at a line's start)
constexpr int READ_LINE = 1;      // a line, now in EditBuffer
constexpr int READ_TOO_LONG = 2;  // a line of more than MAX_LINE_LENGTH characters (skipped)

// Reads the next line of file into EditBuffer without its line end (LF or
// CR LF). A 0xFF byte counts as the end of the file: at a line's start it is
// reported as such, inside a line it ends the line and the file.
int readLine(FILE *file);

// Reads graph.dat at start-up into the empty graph table. No file, or an
// empty one, gives no graphs. A file whose contents do not fit the records
// ends the program with status 1 and a message naming the line.
void loadGraphs();
// Writes every graph to graph.dat through a temporary file that replaces it
// only when fully written; clears modified. On any failure shows "Can't
// write data file" and leaves the old file and modified as they were.
void saveGraphs();

// Releases graph k's surfaces, their names and texts, its name and its
// record; the slot is left for the caller to fill or close up.
void releaseGraph(int k);

// Menu handlers of the Graphs menu.
void addGraph();
void deleteGraph();
void loadGraph();

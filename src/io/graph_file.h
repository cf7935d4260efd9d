// graph_file.h - the graph data file, graph.dat: read at start-up into the
// empty graph table, written by Save and on Quit. Reading and writing report
// what went wrong; the callers show it.
#pragma once
#include <cstdio>
#include <string>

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

// Reads graph.dat into the empty graph table. No file, or an empty one,
// gives no graphs. Returns 1, or 0 when the file's contents do not fit the
// records: *message then holds the lines to show, each ending in a line end
// (naming the line and what it should have held), and the table holds what
// was read before it.
int loadGraphs(std::string *message, const char *path = GRAPH_FILE_NAME);
// Writes every graph to graph.dat through a temporary file that replaces it
// only when fully written, and clears modified. Returns 1, or 0 when
// anything failed: the old file and modified are left as they were.
int saveGraphs();

// graph_file.h - the graph data file, graph.dat: read at start-up into the
// empty graph table, written by Save and on Quit. Reading and writing report
// what went wrong; the callers show it.
#pragma once
#include <cstdio>
#include <string>

#include "io/graph_file_path.h"  // GRAPH_FILE_NAME

constexpr int MAX_LINE_LENGTH = 499;  // longest line that fits EditBuffer

// What readLine found.
constexpr int READ_END = 0;       // the end of the file (or a 0xFF byte that ends it)
constexpr int READ_LINE = 1;      // a line, now in EditBuffer
constexpr int READ_TOO_LONG = 2;  // a line of more than MAX_LINE_LENGTH characters (skipped)
constexpr int READ_BYTE_FF = 3;   // a 0xFF byte with more than blank lines after it
constexpr int READ_FAILED = 4;    // the file could not be read; errno says why
constexpr int READ_BYTE_NUL = 5;  // a NUL byte inside a line (no text may hold one)

// Reads the next line of file into EditBuffer without its line end (LF or
// CR LF). A 0xFF byte followed by nothing but blank lines and further 0xFF
// bytes ends the file: at a line's start it is reported as the end, inside a
// line it ends the line and the file. Followed by anything else it is
// READ_BYTE_FF. A NUL byte in a line is READ_BYTE_NUL.
int readLine(FILE *file);

// Reads graph.dat into the empty graph table. No file (ENOENT), or an empty
// one, gives no graphs. Returns 1, or 0 when the file cannot be opened or
// read, is not a regular file, or its contents do not fit the records:
// *message then holds the lines to show, each ending in a line end (naming
// the file at path, and the line and what it should have held), and the table holds
// nothing (what was read before is released). The lines may hold the file's
// bytes as they are.
int loadGraphs(std::string *message, const char *path = GRAPH_FILE_NAME);
// The reading itself, from a stream open for reading at its start (a file,
// or a buffer through fmemopen), named path in messages; the same results
// as loadGraphs.
int readGraphs(FILE *file, const char *path, std::string *message);
// The text saveGraphs writes for the graphs in memory. A text ending in a CR
// gets a CR LF line end, so that reading keeps the CR: what readGraphs
// accepts comes back from this text byte for byte the same.
std::string graphFileText();
// Writes every graph to graph.dat (through a symlink to its target) by way
// of a temporary file that replaces it only when fully written, keeping its
// mode, and clears modified. Returns 1, or 0 when anything failed, a
// graph.dat we may not write included: the old file and modified are left
// as they were.
int saveGraphs();
// Writes every graph to path the same safe way, leaving modified as it is.
// Returns 1, or 0 with *error set to "PATH: reason".
int writeGraphs(const char *path, std::string *error);

// graph_file_path.h - the graph file a run works on (graph.dat in the
// current directory unless the command line names another) and the files
// named after it: the kept views and the rescue copy beside it.
#pragma once
#include <string>

constexpr const char *GRAPH_FILE_NAME = "graph.dat";  // the graph file unless the command line names another

// Turns the graph file the user named into the path to use: a directory
// stands for its graph.dat. A file that is not there is fine (no graphs),
// but a directory that is not there is not. Returns 1, or 0 with *error
// set to "PATH: reason".
int resolveGraphFilePath(const std::string &given, std::string *path, std::string *error);

// Makes path (as resolveGraphFilePath gives it) the run's graph file.
void chooseGraphFile(const std::string &path);
// The io layer's one state record (graph_file_path.cpp).
struct IoState {
  std::string chosenPath = GRAPH_FILE_NAME;  // the run's graph file; written by chooseGraphFile
  bool operator==(const IoState &) const = default;
};

extern IoState ioState;

// Restores ioState to its start value: graph.dat in the current directory.
void resetIoState();

// The run's graph file.
const char *graphFilePath();
// The kept views beside it: NAME.view for NAME.dat, PATH.view for any other name.
std::string viewFilePath();
// Where a signal that ends the program leaves changed graphs: PATH.save.
std::string rescueFilePath();

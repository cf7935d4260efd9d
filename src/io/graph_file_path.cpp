// graph_file_path.cpp - the run's graph file and the names beside it.
#include "io/graph_file_path.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

// The directory part of path, "." when it has none.
std::string directoryOf(const std::string &path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

int resolveGraphFilePath(const std::string &given, std::string *path, std::string *error) {
  struct stat st;
  if (given.empty()) {
    *error = "the graph file needs a name";
    return 0;
  }
  if (stat(given.c_str(), &st) == 0) {
    *path = S_ISDIR(st.st_mode) ? given + (given.back() == '/' ? "" : "/") + GRAPH_FILE_NAME : given;
    return 1;
  }
  // Only the file itself missing: its directory is there (a parent that is
  // no directory already failed with ENOTDIR).
  if (errno == ENOENT && stat(directoryOf(given).c_str(), &st) == 0) {
    *path = given;
    return 1;
  }
  *error = given + ": " + std::strerror(errno);
  return 0;
}

void chooseGraphFile(const std::string &path) { ioState.chosenPath = path; }
IoState ioState;
void resetIoState() { ioState = IoState{}; }
const char *graphFilePath() { return ioState.chosenPath.c_str(); }

std::string viewFilePath() {
  const std::string suffix = ".dat";
  const std::string &p = ioState.chosenPath;
  size_t slash = p.find_last_of('/');
  size_t nameLength = p.size() - (slash == std::string::npos ? 0 : slash + 1);
  if (nameLength > suffix.size() && p.compare(p.size() - suffix.size(), suffix.size(), suffix) == 0)
    return p.substr(0, p.size() - suffix.size()) + ".view";
  return p + ".view";
}

std::string rescueFilePath() { return ioState.chosenPath + ".save"; }

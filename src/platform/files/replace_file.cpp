// replace_file.cpp - the whole-file write that graph.dat, setup.dat and the
// key-script dumps share.
#include "platform/files/replace_file.h"

#include <cerrno>
#include <cstring>

#include "platform/files/safe_file.h"

int replaceUserFile(const char *path, const std::string &contents, std::string *error) {
  SafeFile file;
  if (!openSafeFile(path, &file, error)) return 0;
  if (!writeAll(file.fd, contents.data(), contents.size())) {
    *error = std::string(path) + ": " + std::strerror(errno);
    abandonSafeFile(&file);
    return 0;
  }
  return commitSafeFile(&file, error);
}

// read_file.cpp - opening a user's file for reading: O_NONBLOCK while
// opening so that a FIFO or device cannot hang us, then a check of what was
// opened before anything is read.
#include "platform/files/read_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Checks are made on the open descriptor, not the path, so the file examined is the one later
// read; readUserFile builds on this and owns the stream until its fclose.
int openUserFile(const char *path, FILE **file, std::string *error) {
  *file = nullptr;
  int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return OPEN_MISSING;
    *error = std::string(path) + ": " + std::strerror(errno);
    return OPEN_REFUSED;
  }
  struct stat st;
  int flags;
  const char *reason = nullptr;
  // The chain stops at the first failing call, so errno still belongs to it; O_NONBLOCK is dropped
  // once the open is over.
  if (fstat(fd, &st) != 0 || (flags = fcntl(fd, F_GETFL)) < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
    reason = std::strerror(errno);
  else if (S_ISDIR(st.st_mode))
    reason = std::strerror(EISDIR);
  else if (!S_ISREG(st.st_mode))
    reason = "not a regular file";
  if (!reason && !(*file = fdopen(fd, "rb"))) reason = std::strerror(errno);
  if (reason) {
    *error = std::string(path) + ": " + reason;
    // Reached only while no stream owns fd, since a failed fdopen leaves it open.
    close(fd);
    return OPEN_REFUSED;
  }
  return OPEN_DONE;
}

int readUserFile(const char *path, size_t maxBytes, std::string *bytes, std::string *error) {
  FILE *file;
  int opened = openUserFile(path, &file, error);
  if (opened == OPEN_MISSING) *error = std::string(path) + ": " + std::strerror(ENOENT);
  if (opened != OPEN_DONE) return 0;
  bytes->clear();
  char buffer[65536];
  size_t n;
  // Subtracting cannot wrap, as the size never passes maxBytes: with 100000, a 65536-byte chunk
  // leaves 34464, and a next chunk of 34465 ends the loop unappended.
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0 && n <= maxBytes - bytes->size())
    bytes->append(buffer, n);
  int done = 0;
  // A nonzero n means the limit stopped the loop; zero means end of file or a read error.
  if (n > 0)
    *error = std::string(path) + ": more than " + std::to_string(maxBytes) + " bytes";
  else if (std::ferror(file))
    *error = std::string(path) + ": " + std::strerror(errno);
  else
    done = 1;
  std::fclose(file);
  return done;
}

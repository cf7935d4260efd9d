// full_pipe.h - a named pipe whose buffer is already full, for tests of a
// printer port that stops taking bytes: its reader reads only when told to.
#pragma once
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

struct FullPipe {
  std::string path;
  int reader = -1, filler = -1;  // -1 when the pipe could not be made
  size_t filled = 0;             // the bytes put in to fill it

  explicit FullPipe(const std::filesystem::path &p) : path(p.string()) {
    std::filesystem::remove(p);
    if (mkfifo(path.c_str(), 0600) != 0) return;
    reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
    filler = open(path.c_str(), O_WRONLY | O_NONBLOCK);
    char block[4096] = {};
    ssize_t n;
    while ((n = write(filler, block, sizeof block)) > 0) filled += static_cast<size_t>(n);
    while ((n = write(filler, block, 1)) > 0) filled += static_cast<size_t>(n);
  }
  ~FullPipe() {
    if (reader >= 0) close(reader);
    if (filler >= 0) close(filler);
  }
  FullPipe(const FullPipe &) = delete;
  FullPipe &operator=(const FullPipe &) = delete;

  // Everything in the pipe now.
  std::string drain() const {
    std::string got;
    char buffer[8192];
    ssize_t n;
    while ((n = read(reader, buffer, sizeof buffer)) > 0) got.append(buffer, static_cast<size_t>(n));
    return got;
  }
};

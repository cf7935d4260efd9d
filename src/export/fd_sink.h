// fd_sink.h - the byte sink the encoders write a picture into: a file
// descriptor that remembers the first write error, after which it takes
// nothing more.
#pragma once
#include <cerrno>
#include <cstddef>

#include "platform/files/safe_file.h"

struct FdSink {
  int fd = -1;
  int error = 0;  // errno of the first failed write

  bool put(const void *data, size_t size) {
    if (error) return false;
    if (writeAll(fd, data, size)) return true;
    error = errno ? errno : EIO;
    return false;
  }
};

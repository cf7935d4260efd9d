// safe_file.h - replacing a user's file without ever leaving it half written:
// the new contents go to a temporary beside the real target, which is renamed
// over the target only once everything has reached the disk.
#pragma once
#include <cstddef>
#include <string>

struct SafeFile {
  std::string target;  // the file finally replaced (symlinks followed)
  std::string temp;    // the temporary being written, empty when none
  int fd = -1;
};

// Resolves path (following a chain of symlinks to the final target, so a link
// stays a link) and creates a unique temporary beside the resolved target with
// mkostemp (O_EXCL, never following a link; close-on-exec). The temporary gets
// the mode of the existing target, or 0666 & ~umask for a new file. A target
// the user may not write is refused. Returns 1, or 0 with *error set to
// "PATH: reason".
int openSafeFile(const char *path, SafeFile *f, std::string *error);

// Flushes the temporary to disk, closes it and renames it over the target.
// Returns 1, or 0 with *error set to "TARGET: reason"; on failure the
// temporary is removed and the old file is left as it was.
int commitSafeFile(SafeFile *f, std::string *error);

// Closes and removes the temporary, after a failed write. Safe to call twice.
void abandonSafeFile(SafeFile *f);

// Writes all of data to fd, retrying short writes and EINTR. Returns 1, or 0
// with errno describing the failure.
int writeAll(int fd, const void *data, size_t size);

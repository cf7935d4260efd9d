// safe_file.h - the one way the program writes a user's file: the new
// contents go to a file nobody else can reach (an unnamed O_TMPFILE in the
// target's directory, or where the file system has none a short exclusive
// name), written through the descriptor that made it, synced, and only then
// given the target's name. A target that is not a regular file is never
// replaced, and no partial file or temporary is left behind.
#pragma once
#include <cstddef>
#include <string>

struct SafeFile {
  SafeFile() = default;
  SafeFile(const SafeFile &) = delete;
  SafeFile &operator=(const SafeFile &) = delete;
  ~SafeFile();  // abandons a file not committed

  std::string path;    // as the caller named it, for messages
  int fd = -1;         // where the new contents are written
  int dirFd = -1;      // the target's directory
  std::string name;    // the target's name in that directory
  std::string temp;    // the temporary's name there; empty while the new file has none
  int slot = -1;       // the temporary's place in the list of live temporaries
  int createOnly = 0;  // 1: the name must not exist (openNewFile)
};

// Prepares to replace the file at path. Symlinks are followed (a link stays a
// link and its final target is replaced); an existing target must be a
// regular file the user may write, otherwise "PATH: not a regular file",
// "PATH: Is a directory" or the system's reason. The new file gets the
// target's mode (and owner, where allowed), or 0666 & ~umask when new.
// Returns 1, or 0 with *error set to "PATH: reason" and nothing created.
int openSafeFile(const char *path, SafeFile *f, std::string *error);

// Prepares a file that must not exist yet at path (a link there counts as
// existing and is not followed): commitSafeFile then fails with "PATH: File
// exists" rather than replace anything that appeared meanwhile. Returns 1,
// or 0 with *error set.
int openNewFile(const char *path, SafeFile *f, std::string *error);

// Syncs the new file and gives it the target's name. Returns 1, or 0 with
// *error set to "PATH: reason" (errno then holds the reason, EEXIST when a
// new file's name was taken); on failure the old file is as it was and no
// temporary is left.
int commitSafeFile(SafeFile *f, std::string *error);

// Drops the new file, after a failed write. Safe to call twice.
void abandonSafeFile(SafeFile *f);

// Writes the whole of contents to path through openSafeFile and
// commitSafeFile. Returns 1, or 0 with *error set to "PATH: reason".
int replaceUserFile(const char *path, const std::string &contents, std::string *error);

// Writes all of data to fd, retrying short writes and EINTR. Returns 1, or 0
// with errno describing the failure.
int writeAll(int fd, const void *data, size_t size);

// 0: every save uses a named temporary, as on file systems without
// O_TMPFILE (for tests of that path); 1 (the default): unnamed where possible.
void setUnnamedTemporaries(int allowed);

// A write past the file size limit (ulimit -f) fails with EFBIG, reported as
// any failed write is, instead of ending the program.
void ignoreFileSizeSignal();

// read_file.h - opening a user's file for reading without ever hanging or
// being misled: a FIFO or a device is refused instead of read, and only a
// missing file counts as "no file".
#pragma once
#include <cstdio>
#include <string>

// What openUserFile found.
constexpr int OPEN_DONE = 1;      // *file is open for reading
constexpr int OPEN_MISSING = 0;   // there is no such file (ENOENT)
constexpr int OPEN_REFUSED = -1;  // anything else: *error is "PATH: reason"

// Opens path for reading in binary mode. The open itself does not wait (a
// FIFO without a writer, a device that blocks), and what it opened must be a
// regular file: a directory gives "PATH: Is a directory", any other kind
// "PATH: not a regular file", a failed open the system's message.
int openUserFile(const char *path, FILE **file, std::string *error);

// Reads the whole of a regular file of at most maxBytes into *bytes, opened
// as openUserFile does. Returns 1, or 0 with *error "PATH: reason" (a missing
// file included; a larger one is "PATH: more than N bytes").
int readUserFile(const char *path, size_t maxBytes, std::string *bytes, std::string *error);

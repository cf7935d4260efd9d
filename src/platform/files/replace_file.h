// replace_file.h - writing the whole of a user's file in one go through
// safe_file: a unique temporary beside the real target (a symlink stays a
// symlink), the old mode kept, synced, then renamed over the target.
#pragma once
#include <string>

// Replaces the file at path with contents. Returns 1, or 0 with *error set to
// "PATH: reason": the old file is then as it was and no temporary is left.
int replaceUserFile(const char *path, const std::string &contents, std::string *error);

// settings_file.h - setup.dat, the five-byte file that keeps the printer
// type and port, colour, double buffering and angle step between runs.
#pragma once
#include <string>

// Reads setup.dat at start-up, replacing each missing or invalid byte with
// its fallback; without a file (ENOENT) the options are the defaults.
// Returns 1, or 0 when the file exists but cannot be opened or read or is not
// a regular file: *message then holds the line to show ("setup.dat: reason"
// and a line end) and the options are the defaults.
int loadSettings(std::string *message);
// Writes setup.dat (through a symlink to its target), replacing the old file
// only once the new one is complete and keeping its mode. Returns 1, or 0
// when it could not be written (any old file is left as it was).
int saveSettings();

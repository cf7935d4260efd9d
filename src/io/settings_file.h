// settings_file.h - setup.dat, the five-byte file that keeps the printer
// type and port, colour, double buffering and angle step between runs.
#pragma once

// Reads setup.dat at start-up, replacing each missing or invalid byte with
// its fallback; without a file the options are the defaults.
void loadSettings();
// Writes setup.dat, replacing the old file only once the new one is
// complete. Returns 1, or 0 when it could not be written (any old file is
// left as it was).
int saveSettings();

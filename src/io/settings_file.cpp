// settings_file.cpp - setup.dat: five bytes read and checked one by one at
// start-up, written back by "Save Setup" through a temporary file that
// replaces the old one only once it is complete.
#include <cstdio>
#include <unistd.h>

#include "io/settings_file.h"
#include "model/settings.h"

namespace {
constexpr const char *SETUP_FILE = "setup.dat";
constexpr const char *SETUP_TEMP_FILE = "setup.dat.tmp";  // beside setup.dat, renamed over it

// The next byte of the file if it is within low..high, otherwise fallback
// (also at the end of the file).
int16_t checkedByte(FILE *file, int low, int high, int fallback) {
  int byte = std::fgetc(file);
  return static_cast<int16_t>(byte != EOF && byte >= low && byte <= high ? byte : fallback);
}

// Writes the five option bytes to file and closes it. Returns 1, or 0 when
// any write, flush or the close failed.
int writeOptionBytes(FILE *file) {
  const int16_t fields[5] = {settings.printerType, settings.printerPort, settings.graphInColor,
                             settings.useDoubleBuffering, settings.angleStep};
  unsigned char bytes[5];
  for (int i = 0; i < 5; i++) bytes[i] = static_cast<unsigned char>(fields[i] & 0xFF);
  int written = std::fwrite(bytes, 1, sizeof bytes, file) == sizeof bytes && std::fflush(file) == 0 &&
                fsync(fileno(file)) == 0;
  return std::fclose(file) == 0 && written;
}

}  // namespace

void loadSettings() {
  FILE *file = std::fopen(SETUP_FILE, "rb");
  if (!file) {
    setSavedDefaults();
    return;
  }
  settings.printerType = checkedByte(file, Star9Pin, Star24Pin, Star9Pin);
  settings.printerPort = checkedByte(file, 0, PORT_COUNT - 1, 0);
  settings.graphInColor = checkedByte(file, 0, 1, 0);
  settings.useDoubleBuffering = checkedByte(file, 0, 1, 0);
  settings.angleStep = checkedByte(file, 1, MAX_ANGLE_STEP, 3);
  if (std::ferror(file)) setSavedDefaults();  // unreadable, as a directory is
  std::fclose(file);
}

int saveSettings() {
  if (FILE *file = std::fopen(SETUP_TEMP_FILE, "wb")) {
    if (writeOptionBytes(file) && std::rename(SETUP_TEMP_FILE, SETUP_FILE) == 0) return 1;
    unlink(SETUP_TEMP_FILE);
  }
  return 0;
}

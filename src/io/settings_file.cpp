// settings_file.cpp - setup.dat: five bytes read and checked one by one at
// start-up, written back by "Save Setup" through a unique temporary file that
// replaces the old one only once it is complete.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/files/safe_file.h"
#include "io/settings_file.h"
#include "model/model_state.h"
#include "model/settings.h"
#include "platform/files/read_file.h"

namespace {
constexpr const char *SETUP_FILE = "setup.dat";
constexpr size_t SETUP_BYTES = 5;

// Byte i of the count bytes read if it is within low..high, otherwise
// fallback (also past the end of the file).
int16_t checkedByte(const unsigned char *bytes, size_t count, size_t i, int low, int high, int fallback) {
  return static_cast<int16_t>(i < count && bytes[i] >= low && bytes[i] <= high ? bytes[i] : fallback);
}

}  // namespace

int loadSettings(std::string *message) {
  setSavedDefaults();
  FILE *file;
  int opened = openUserFile(SETUP_FILE, &file, message);
  if (opened == OPEN_MISSING) return 1;
  if (opened == OPEN_REFUSED) {
    *message += "\n";
    return 0;
  }
  unsigned char bytes[SETUP_BYTES];
  size_t count = std::fread(bytes, 1, SETUP_BYTES, file);
  if (std::ferror(file)) {
    *message = std::string(SETUP_FILE) + ": " + std::strerror(errno) + "\n";
    std::fclose(file);
    return 0;
  }
  std::fclose(file);
  modelState.settings.printerType = checkedByte(bytes, count, 0, Star9Pin, Star24Pin, Star9Pin);
  modelState.settings.printerPort = checkedByte(bytes, count, 1, 0, PORT_COUNT - 1, 0);
  modelState.settings.graphInColor = checkedByte(bytes, count, 2, 0, 1, 0);
  modelState.settings.useDoubleBuffering = checkedByte(bytes, count, 3, 0, 1, 0);
  modelState.settings.angleStep = checkedByte(bytes, count, 4, 1, MAX_ANGLE_STEP, 3);
  return 1;
}

int saveSettings() {
  const int16_t fields[SETUP_BYTES] = {modelState.settings.printerType, modelState.settings.printerPort,
                                       modelState.settings.graphInColor, modelState.settings.useDoubleBuffering,
                                       modelState.settings.angleStep};
  std::string bytes;
  for (int16_t field : fields) bytes += static_cast<char>(field & 0xFF);
  std::string error;
  return replaceUserFile(SETUP_FILE, bytes, &error);
}

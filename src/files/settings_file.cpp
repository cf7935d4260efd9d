// settings_file.cpp - reading setup.dat. The options have no effect on
// anything yet, so nothing is read.
#include "files/settings.h"

void loadSettings() {}

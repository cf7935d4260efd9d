// downward_include_probe.cpp - a file of the console library (the front-end
// seam) that includes the terminal front end's header, which lies above it.
// Compiled with the console library's include folders it must fail: the
// fence test builds it and expects the header not to be found.
#include "platform/terminal/terminal.h"

void fenceIncludeProbe() { terminalStop(); }

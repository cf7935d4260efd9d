// interactive_front_end.cpp - in this build a person uses the terminal.
#include "platform/console/interactive_front_end.h"

#include <unistd.h>

#include "platform/terminal/terminal.h"

FrontEnd &interactiveFrontEnd() { return terminalFrontEnd(); }

int interactiveFrontEndUsable(std::string *why) {
  if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) return 1;
  *why = "needs a terminal (or --keys for a headless run)";
  return 0;
}

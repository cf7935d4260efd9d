// frontend.cpp - the choice of front end and the program's one way out.
#include "platform/console/frontend.h"

#include <cstdio>
#include <cstdlib>

#include "platform/terminal/terminal.h"

FrontEndKind frontEnd = FRONT_TERMINAL;

void platformExit(int status) {
  terminalStop();
  std::fflush(stdout);
  std::exit(status);
}

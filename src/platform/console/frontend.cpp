// frontend.cpp - the front end in use and the program's one way out.
#include "platform/console/frontend.h"

#include <cstdio>
#include <cstdlib>

#include "platform/console/console_state.h"

void useFrontEnd(FrontEnd *frontEnd) { con.frontEnd = frontEnd; }

FrontEnd *currentFrontEnd() { return con.frontEnd; }

void setEndingSignalRescue(EndingSignalRescue rescue) { con.endingRescue = rescue; }

EndingSignalRescue endingSignalRescue() { return con.endingRescue; }

void stopFrontEnd() {
  if (con.frontEnd) con.frontEnd->stop();
}

void platformExit(int status) {
  stopFrontEnd();
  std::fflush(stdout);
  std::exit(status);
}

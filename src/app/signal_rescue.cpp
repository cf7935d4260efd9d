// signal_rescue.cpp - what the program saves when a signal ends it (a
// hang-up, SIGTERM): changed graphs go to graph.dat.save (PATH.save beside
// the graph file the run works on), written the way Save writes graph.dat
// but never over it; the next start says the file is there.
#include <string>
#include <sys/stat.h>

#include "app/app.h"
#include "io/graph_file.h"
#include "io/graph_file_path.h"
#include "model/model_state.h"
#include "model/records.h"
#include "platform/console/control_bytes.h"
#include "platform/console/frontend.h"
#include "platform/files/safe_file.h"
#include "tui/tui.h"

namespace {

// 1 when both paths name one existing file (a link from one to the other).
int sameFile(const char *a, const char *b) {
  struct stat first, second;
  return stat(a, &first) == 0 && stat(b, &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

std::string rescueChangedGraphs() {
  if (!modelState.graphTable.modified) return "";
  std::string error, rescue = rescueFilePath();
  if (sameFile(rescue.c_str(), graphFilePath()))
    error = rescue + ": is " + graphFilePath() + " itself";
  else if (writeGraphs(rescue.c_str(), &error))
    return "Meshview: changed graphs saved in " + rescue;
  return "Meshview: changed graphs not saved: " + escapeControlBytes(error);
}

}  // namespace

void prepareSignalRescue() {
  ignoreFileSizeSignal();
  setEndingSignalRescue(rescueChangedGraphs);
}

void showRescueNotice() {
  struct stat info;
  std::string rescue = rescueFilePath();
  if (stat(rescue.c_str(), &info) != 0) return;
  setWindow(1, 1, SCREEN_COLS, SCREEN_ROWS);
  moveCursor(1, SCREEN_ROWS);
  setAttribute(ATTR_MENU);
  consolePrint("%s holds graphs saved at a hang-up", rescue.c_str());
}

// file_commands.cpp - the menu commands that write the user's files and the
// start-up reading of graph.dat and setup.dat: the file layer says what went
// wrong, these show it.
#include <cstdio>
#include <string>

#include "app/app.h"
#include "graphing/view_store.h"
#include "io/graph_file.h"
#include "io/graph_file_path.h"
#include "io/settings_file.h"
#include "platform/console/control_bytes.h"
#include "platform/console/frontend.h"
#include "platform/console/terminal.h"
#include "tui/tui.h"

namespace {

// Gives the terminal back (so that the lines stay visible after the program
// has ended), prints message with its control bytes escaped (it may hold a
// file's bytes) and ends the program with status 1.
[[noreturn]] void refuseStartUp(const std::string &message) {
  terminalStop();
  std::fputs(escapeControlBytes(message).c_str(), stdout);
  std::fflush(stdout);
  platformExit(1);
}

}  // namespace

void loadSettingsOrExit() {
  std::string message;
  if (!loadSettings(&message)) refuseStartUp(message);
}

void loadGraphsOrExit() {
  std::string message;
  if (!loadGraphs(&message, graphFilePath())) refuseStartUp(message);
}

void saveGraphsCommand() {
  if (!saveGraphs())
    messageBox("Can't write data file");
  else
    storeMovedGraphViews();
}

void saveSetupCommand() {
  if (!saveSettings()) messageBox("Can't write file 'setup.dat'");
}

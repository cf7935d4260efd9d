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
#include "tui/tui.h"

void stopWithMessage(const std::string &message) {
  stopFrontEnd();
  std::fputs(escapeControlBytes(message).c_str(), stdout);
  std::fflush(stdout);
  platformExit(1);
}

void loadSettingsOrExit() {
  std::string message;
  if (!loadSettings(&message)) stopWithMessage(message);
}

void loadGraphsOrExit() {
  std::string message;
  if (!loadGraphs(&message, graphFilePath())) stopWithMessage(message);
}

void saveGraphsCommand() {
  if (!saveGraphs())
    messageBox("Can't write data file");
  else
    storeRenumberedGraphViews();
}

void saveSetupCommand() {
  if (!saveSettings()) messageBox("Can't write file 'setup.dat'");
}

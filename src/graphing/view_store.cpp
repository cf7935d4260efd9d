// view_store.cpp - graph.view written on leaving graphing mode and after
// graph.dat, failures (and a graph.view start-up passed over) reported in a
// message box.
#include "graphing/view_store.h"

#include <string>

#include "io/view_file.h"
#include "tui/tui.h"

namespace {
constexpr size_t LONGEST_MESSAGE = 72;  // what a message box holds across the screen
}  // namespace

void showViewFileMessage(const std::string &message) {
  std::string text = message.substr(0, LONGEST_MESSAGE);
  messageBox(text.c_str());
}

void storeGraphViews() {
  std::string error;
  if (!saveGraphViews(&error)) showViewFileMessage("Can't write " + error);
}

void storeRenumberedGraphViews() {
  std::string error;
  if (!renumberGraphViews(&error)) showViewFileMessage("Can't write " + error);
}

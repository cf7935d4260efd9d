// view_store.h - writing graph.view when a kept view changed or graph.dat
// was written, with any failure shown to the user.
#pragma once
#include <string>

// Shows a message about graph.view in a message box, cut to what fits.
void showViewFileMessage(const std::string &message);
// Writes graph.view (io/view_file.h); when that fails, a message box shows
// the file and the system's reason.
void storeGraphViews();
// After graph.dat was written: graph.view follows its positions (written
// when they changed what it holds), a failure shown as storeGraphViews shows it.
void storeRenumberedGraphViews();

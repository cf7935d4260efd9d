// view_store.h - writing graph.view when a kept view changed or the graphs
// it names moved, with any failure shown to the user.
#pragma once

// Writes graph.view (io/view_file.h); when that fails, a message box shows
// the file and the system's reason.
void storeGraphViews();
// After graph.dat was written: when graphs were deleted since graph.view was
// written and some graph keeps a view, writes graph.view so that its
// positions are those of the new graph.dat.
void storeMovedGraphViews();

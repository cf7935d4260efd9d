// starting_view.h - the view a graph is first shown in: graphing mode opens
// with it, and a render draws it.
#pragma once

// Sets up the view of the current graph (there must be one) on the graphics
// mode of the run: the device size from the graphics kit, the surfaces
// evaluated (prepareGraph), the graph's angles with axis factors 1.0 or those
// of its kept view, hidden lines as the kept view has them, graph and axes
// shown, labels, the information box and continuous motion off, height
// colours when setup.dat asks for them and the mode has 16 colours.
void setUpStartingView();

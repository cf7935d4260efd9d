// kept_view.h - graphing mode and the graphs' kept views: a graph with a
// kept view is shown with its axis factors and hidden-line setting, and the
// view it is left in is kept when it differs from what was kept (or, for a
// graph without one, from the view it was entered with).
#pragma once

// On entry, with the axis factors at 1.0 and hidden lines off: a kept view's
// axis factors and hidden-line setting replace them (computeView then turns
// the factors into axis pixels); the view as it now stands is noted for
// keepViewOnLeaving.
void applyKeptView();
// On leaving: when the current graph's view (angles, factors, hidden lines)
// differs from its kept view, or it has none and the view differs from the
// one noted on entry, the view becomes its kept view and 1 is returned
// (graph.view must be written); otherwise 0.
int keepViewOnLeaving();

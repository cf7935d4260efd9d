// graph_scene.h - the picture of the current graph as a scene for the
// exporters: the same axes, tips, letters, segments, colours and left-out
// nodes graphing mode draws, at full precision, as a 4:3 display shows it.
#pragma once

#include "export/picture_extras.h"
#include "export/scene.h"

// The scene of the current graph under the view as it stands (viewLayerState.view set
// up for the graphics mode's size, coefficients computed, meshes evaluated).
// The mode's pixels are stretched vertically to a 4:3 picture as a display
// shows them; each row and column of a surface becomes one polyline per run
// of equal colour. extras adds ticks, a title and a legend, and draws the
// axes of a fitted view equally long.
Scene currentGraphScene(SceneBackground background, const PictureExtras &extras = {});

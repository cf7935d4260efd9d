// picture_extras.h - what a picture may carry beyond graphing mode's frame:
// round numbers with tick marks along the axes, a title above, a legend of
// the height colours below, and the axes of a graph fitted to a cube.
#pragma once
#include <string>

#include "export/scene.h"

struct PictureExtras {
  bool ticks = false;   // numbers and tick marks along the drawn axes
  bool legend = false;  // the height-colour ramp with the lowest and highest heights (colours on only)
  bool fitted = false;  // the view was fitted to a cube (fitViewToCube): the axes are drawn equally long
  std::string title;    // above the picture; empty: none
};

// Tick marks and numbers along the three half-axes from origin to tips[k]
// (raster positions), axis k running from 0 to reach[k] in world units: a
// mark across the axis at each round value, its number beside it on the side
// away from the other two axes. An axis seen end-on gets none.
void addAxisTicks(Scene &scene, ScenePoint origin, const ScenePoint tips[3], const double reach[3], int colour);

// A band above the picture with the title, and with the legend (when asked
// and colours is set) a band below with the ramp of colourCount colours and
// the texts low and high at its ends; everything else moves down under the
// title's band and the raster grows by the bands.
void addTitleAndLegend(Scene &scene, const PictureExtras &extras, bool colours, const int *rampColours, int colourCount,
                       const std::string &low, const std::string &high);

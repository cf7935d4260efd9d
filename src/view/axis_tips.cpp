// axis_tips.cpp - the projection of the axis tips of the current graph.
#include "view/axis_tips.h"

#include "model/records.h"
#include "view/hidden_frame.h"

const char *const AXIS_LETTERS[3] = {"x", "y", "z"};

AxisTip axisTip(int axis) {
  AxisTip tip{};
  tip.world[axis] = currentGraphRecord()->radius;
  projectWorld(tip.world[0], tip.world[1], tip.world[2], &tip.x, &tip.y);
  tip.depth = static_cast<float>(viewDepth(tip.world[0], tip.world[1], tip.world[2]));
  return tip;
}

// axis_tips.cpp - the projection of the axis tips of the current graph.
#include "view/axis_tips.h"

#include "model/records.h"
#include "view/hidden_frame.h"

const char *const AXIS_LETTERS[3] = {"x", "y", "z"};

AxisTip axisTip(int axis) { return axisTipAt(axis, currentGraphRecord()->radius); }

AxisTip axisTipAt(int axis, double reach) {
  AxisTip tip{};
  tip.world[axis] = reach;
  projectWorld(tip.world[0], tip.world[1], tip.world[2], &tip.x, &tip.y);
  tip.depth = static_cast<float>(viewDepth(tip.world[0], tip.world[1], tip.world[2]));
  return tip;
}

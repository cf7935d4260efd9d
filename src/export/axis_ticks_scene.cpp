// axis_ticks_scene.cpp - the tick marks and numbers along a picture's axes,
// on round steps chosen for each axis's length.
#include <cmath>

#include "export/picture_extras.h"
#include "export/scene_text_sizes.h"
#include "platform/numbers/tick_steps.h"

namespace {
constexpr int TICK_PARTS = 5;        // most steps along one axis
constexpr double TICK_HALF = 3;      // raster pixels a mark reaches either side of its axis (at 640 wide)
constexpr double NUMBER_GAP = 3;     // from a mark's end to its number
constexpr double SHORTEST_AXIS = 1;  // raster pixels: a shorter axis is seen end-on
constexpr double SIDEWAYS = 0.4;     // a side pointing this much left or right sets numbers beside the mark
}  // namespace

void addAxisTicks(Scene &scene, ScenePoint origin, const ScenePoint tips[3], const double reach[3], int colour) {
  double unit = rasterUnit(scene), size = TICK_NUMBER_SIZE * unit;
  for (int k = 0; k < 3; k++) {
    double dx = tips[k].x - origin.x, dy = tips[k].y - origin.y, length = std::hypot(dx, dy);
    if (!(length >= SHORTEST_AXIS * unit) || !(reach[k] > 0)) continue;
    // Across the axis, turned away from the middle of the other two.
    double nx = -dy / length, ny = dx / length;
    const ScenePoint &a = tips[(k + 1) % 3], &b = tips[(k + 2) % 3];
    double ox = (a.x + b.x) / 2 - origin.x, oy = (a.y + b.y) / 2 - origin.y;
    if (nx * ox + ny * oy > 0) nx = -nx, ny = -ny;
    double step = tickStep(reach[k], TICK_PARTS);
    for (double value : ticksWithin(0, reach[k], TICK_PARTS)) {
      if (value == 0) continue;  // the origin is every axis's
      double t = value / reach[k], px = origin.x + dx * t, py = origin.y + dy * t;
      double half = TICK_HALF * unit;
      scene.polylines.push_back({colour,
                                 {{static_cast<float>(px - nx * half), static_cast<float>(py - ny * half)},
                                  {static_cast<float>(px + nx * half), static_cast<float>(py + ny * half)}}});
      double out = half + NUMBER_GAP * unit;
      double cx = px + nx * out, cy = py + ny * (out + size / 2);
      LabelAlign align = nx > SIDEWAYS ? LabelAlign::Start : nx < -SIDEWAYS ? LabelAlign::End : LabelAlign::Middle;
      scene.labels.push_back({static_cast<float>(cx), static_cast<float>(baselineThrough(cy, size)),
                              static_cast<float>(size), tickLabel(value, step), colour, align});
    }
  }
}

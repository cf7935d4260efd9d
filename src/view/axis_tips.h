// axis_tips.h - where the three positive half-axes of the picture end (each
// as long as the graph's radius) and where their letters stand beyond the
// tips; the screen, the printer and the exported pictures all draw them so.
#pragma once
#include <cmath>

#include "view/view_state.h"

constexpr int AXIS_COLOUR = 15;
constexpr double AXIS_LETTER_GAP = 10.0;   // pixels from a tip to its letter
constexpr double AXIS_END_ON = 0.01;       // an axis shorter than this on the screen is seen end-on
extern const char *const AXIS_LETTERS[3];  // "x", "y", "z"

struct AxisTip {
  double world[3];  // the reach (the radius) along the axis, 0 along the others
  double x, y;      // its place on the drawing surface (projectWorld)
  float depth;      // how near the viewer it lies (viewDepth)
};

// The tip of axis k (AXIS_X..AXIS_Z) of the current graph under the view;
// axisTipAt one reach world units along it (a fitted picture's axes).
AxisTip axisTip(int axis);
AxisTip axisTipAt(int axis, double reach);

// The place of the letter of an axis from the origin to the tip:
// AXIS_LETTER_GAP pixels beyond the tip along the axis, the horizontal step
// stretched by the aspect; the origin itself for an axis seen end-on. Length
// is the precision the axis length is held in (and the vertical step worked
// out in): float for the screen's whole pixels, double at full precision.
template <class Length>
void axisLetterPlace(double tipX, double tipY, double originX, double originY, double *x, double *y) {
  double dx = tipX - originX, dy = tipY - originY;
  Length length = static_cast<Length>(std::sqrt(dx * dx + dy * dy));
  if (length < static_cast<Length>(AXIS_END_ON)) {
    *x = originX;
    *y = originY;
    return;
  }
  *x = dx * viewLayerState.view.aspect * AXIS_LETTER_GAP / length + tipX;
  *y = static_cast<Length>(static_cast<Length>(dy) * static_cast<Length>(AXIS_LETTER_GAP)) / length +
       static_cast<Length>(tipY);
}

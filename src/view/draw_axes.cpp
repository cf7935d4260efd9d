// draw_axes.cpp - the three positive half-axes of the picture, each as long
// as the graph's radius, in white; with labels on, a small circle round each
// tip and its letter just beyond it.
#include <cmath>

#include "view/axis_tips.h"
#include "view/hidden_frame.h"
#include "view/view_state.h"
#include "view/wire_frame.h"

namespace {

constexpr int TIP_CIRCLE_RADIUS = 3;

// The screen's axes are worked out in whole pixels before the horizontal
// mirror, which drawing applies: x here is maxX - x on the screen.
int mirrored(int x) { return viewLayerState.view.maxX - x; }

// A pixel coordinate truncated toward zero; values beyond the int16 range
// (which an axis within the graph's radius never reaches) are held at it.
int pixelOf(double value) {
  if (!(value > -32768.0)) return -32768;
  if (value > 32767.0) return 32767;
  return static_cast<int>(value);
}

}  // namespace

void mirroredLine(int x1, int y1, int x2, int y2) {
  viewLayerState.wireFrameKit.line(mirrored(x1), y1, mirrored(x2), y2);
}

void drawAxes() {
  const ViewState &v = viewLayerState.view;
  int cx = v.centreX, cy = v.centreY;
  AxisTip tips[3];
  int tx[3], ty[3];
  for (int k = AXIS_X; k <= AXIS_Z; k++) {
    tips[k] = axisTip(k);
    tx[k] = pixelOf(v.maxX - tips[k].x);  // the tip before the mirror
    ty[k] = pixelOf(tips[k].y);
  }

  viewLayerState.wireFrameKit.setColour(AXIS_COLOUR);
  for (int k = AXIS_X; k <= AXIS_Z; k++) {
    if (v.hiddenLines)  // from the origin, at depth 0, to the tip
      hiddenSegment(mirrored(cx), cy, 0.0f, mirrored(tx[k]), ty[k], tips[k].depth);
    else
      mirroredLine(cx, cy, tx[k], ty[k]);
  }
  if (!v.showLabels) return;

  for (int k = AXIS_Z; k >= AXIS_X; k--) viewLayerState.wireFrameKit.circle(mirrored(tx[k]), ty[k], TIP_CIRCLE_RADIUS);
  for (int k = AXIS_X; k <= AXIS_Z; k++) {
    double lx, ly;
    axisLetterPlace<float>(tx[k], ty[k], cx, cy, &lx, &ly);
    viewLayerState.wireFrameKit.text(mirrored(pixelOf(lx)), pixelOf(ly), AXIS_LETTERS[k]);
  }
}

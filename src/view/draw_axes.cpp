// draw_axes.cpp - the three positive half-axes of the picture, each as long
// as the graph's radius, in white; with labels on, a small circle round each
// tip and its letter just beyond it.
#include <cmath>

#include "model/records.h"
#include "view/mesh.h"
#include "view/hidden_frame.h"
#include "view/view_state.h"
#include "view/wire_frame.h"

void mirroredLine(int x1, int y1, int x2, int y2) {
  int maxX = viewLayerState.view.maxX;
  viewLayerState.wireFrameKit.line(maxX - x1, y1, maxX - x2, y2);
}

namespace {

constexpr int AXIS_COLOUR = 15;
constexpr int TIP_CIRCLE_RADIUS = 3;
constexpr double LETTER_GAP = 10.0;  // pixels from a tip to its letter
constexpr float END_ON = 0.01f;      // an axis shorter than this on the screen is seen end-on

// A pixel coordinate truncated toward zero; values beyond the int16 range
// (which an axis within the graph's radius never reaches) are held at it.
int pixelOf(double value) {
  if (!(value > -32768.0)) return -32768;
  if (value > 32767.0) return 32767;
  return static_cast<int>(value);
}

}  // namespace

// Tips are worked out before the mirror, which the drawing applies.
void drawAxes() {
  const ViewState &v = viewLayerState.view;
  float R = currentGraphRecord()->radius;
  int cx = v.centreX, cy = v.centreY;
  int tx[3], ty[3];
  float length[3];
  for (int k = AXIS_X; k <= AXIS_Z; k++) {
    double tip[3] = {0, 0, 0}, unmirroredX, y;
    tip[k] = R;
    projectWorld(tip[0], tip[1], tip[2], &unmirroredX, &y);
    tx[k] = pixelOf(unmirroredX);
    ty[k] = pixelOf(y);
    double dx = tx[k] - cx, dy = ty[k] - cy;
    length[k] = static_cast<float>(std::sqrt(dx * dx + dy * dy));
  }

  viewLayerState.wireFrameKit.setColour(AXIS_COLOUR);
  for (int k = AXIS_X; k <= AXIS_Z; k++) {
    if (v.hiddenLines) {  // from the origin, at depth 0, to the tip
      double tip[3] = {0, 0, 0};
      tip[k] = R;
      hiddenSegment(v.maxX - cx, cy, 0.0f, v.maxX - tx[k], ty[k],
                    static_cast<float>(viewDepth(tip[0], tip[1], tip[2])));
    } else {
      mirroredLine(cx, cy, tx[k], ty[k]);
    }
  }
  if (!v.showLabels) return;

  for (int k = AXIS_Z; k >= AXIS_X; k--) viewLayerState.wireFrameKit.circle(v.maxX - tx[k], ty[k], TIP_CIRCLE_RADIUS);
  static const char *const letters[3] = {"x", "y", "z"};
  for (int k = AXIS_X; k <= AXIS_Z; k++) {
    int lx = cx, ly = cy;
    if (!(length[k] < END_ON)) {
      lx = pixelOf((tx[k] - cx) * v.aspect * LETTER_GAP / length[k] + tx[k]);
      ly = pixelOf(static_cast<float>((ty[k] - cy) * 10) / length[k] + static_cast<float>(ty[k]));
    }
    viewLayerState.wireFrameKit.text(v.maxX - lx, ly, letters[k]);
  }
}

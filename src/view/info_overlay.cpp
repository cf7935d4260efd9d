// info_overlay.cpp - the information box: its texts, its size in font
// pixels, the corner farthest from the axis tips, and its drawing on the
// screen through the wire-frame kit.
#include "view/info_overlay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "model/records.h"
#include "view/axis_tips.h"
#include "view/view_state.h"
#include "view/wire_frame.h"

namespace {

// Sizes in font pixels (scaled by scaleX, scaleY into dots).
constexpr int GLYPH = 8;               // a character cell is GLYPH x GLYPH
constexpr int PAD = 4;                 // from the outline to the texts
constexpr int MARGIN = 4;              // from the surface's edges to the outline
constexpr int LINE_STEP = 10;          // from one text line to the next
constexpr int RAMP_HEIGHT = 8;         // the ramp's cells
constexpr double LETTER_REACH = 14.0;  // an axis letter lies about this far beyond its tip (pixels)

int textWidth(const char *text) { return static_cast<int>(std::strlen(text)) * GLYPH; }

// The texts, and the box's width and height in font pixels.
void fillTexts(InfoBox *box, int *width, int *height) {
  const Graph *g = currentGraphRecord();
  const ViewState &v = viewLayerState.view;
  std::snprintf(box->lines[0], INFO_TEXT, "Azimuth   %d", g->azimuth);
  std::snprintf(box->lines[1], INFO_TEXT, "Elevation %d", g->elevation);
  std::snprintf(box->lines[2], INFO_TEXT, "x %.1f y %.1f z %.1f", static_cast<double>(v.axisFactor[AXIS_X]),
                static_cast<double>(v.axisFactor[AXIS_Y]), static_cast<double>(v.axisFactor[AXIS_Z]));
  std::snprintf(box->low, INFO_TEXT, "%.3g", static_cast<double>(v.zLow));
  std::snprintf(box->high, INFO_TEXT, "%.3g", static_cast<double>(v.zHigh));
  int inner = 0;
  for (const char *line : box->lines) inner = std::max(inner, textWidth(line));
  if (box->ramp) {
    inner = std::max(inner, HEIGHT_COLOUR_COUNT * GLYPH);
    inner = std::max(inner, textWidth(box->low) + GLYPH + textWidth(box->high));
  }
  *width = inner + 2 * PAD;
  int content = (INFO_LINES - 1) * LINE_STEP + GLYPH;
  if (box->ramp) content = INFO_LINES * LINE_STEP + RAMP_HEIGHT + 2 + GLYPH;
  *height = content + 2 * PAD;
}

// Squared distance from (x, y) to the box's rectangle; 0 inside it.
double distanceSquared(const InfoBox &box, double x, double y) {
  double dx = x < box.left ? box.left - x : x > box.right ? x - box.right : 0.0;
  double dy = y < box.top ? box.top - y : y > box.bottom ? y - box.bottom : 0.0;
  return dx * dx + dy * dy;
}

}  // namespace

InfoBox infoBoxAt(int corner, int scaleX, int scaleY, int withRamp) {
  InfoBox box{};
  box.corner = corner;
  box.scaleX = scaleX;
  box.scaleY = scaleY;
  box.ramp = withRamp ? 1 : 0;
  int width, height;
  fillTexts(&box, &width, &height);
  const ViewState &v = viewLayerState.view;
  int right = corner == INFO_TOP_RIGHT || corner == INFO_BOTTOM_RIGHT;
  int lower = corner == INFO_BOTTOM_LEFT || corner == INFO_BOTTOM_RIGHT;
  box.left = right ? v.maxX - MARGIN * scaleX - (width * scaleX - 1) : MARGIN * scaleX;
  box.top = lower ? v.maxY - MARGIN * scaleY - (height * scaleY - 1) : MARGIN * scaleY;
  box.right = box.left + width * scaleX - 1;
  box.bottom = box.top + height * scaleY - 1;

  box.textX = box.left + PAD * scaleX;
  for (int i = 0; i < INFO_LINES; i++) box.lineY[i] = box.top + (PAD + i * LINE_STEP) * scaleY;
  int inner = width - 2 * PAD;
  box.rampX = box.textX;
  box.rampY = box.top + (PAD + INFO_LINES * LINE_STEP) * scaleY;
  box.cellWidth = inner / HEIGHT_COLOUR_COUNT * scaleX;
  box.cellHeight = RAMP_HEIGHT * scaleY;
  box.labelY = box.rampY + (RAMP_HEIGHT + 2) * scaleY;
  box.lowX = box.textX;
  box.highX = box.textX + (inner - textWidth(box.high)) * scaleX;
  return box;
}

// Each axis tip and the place of its letter just beyond it count; the
// corner whose box keeps the largest distance to the nearest of them wins,
// the earlier corner on a tie.
InfoBox layoutInfoBox(int scaleX, int scaleY, int withRamp) {
  double originX, originY, points[6][2];
  projectWorld(0, 0, 0, &originX, &originY);
  for (int k = AXIS_X; k <= AXIS_Z; k++) {
    AxisTip tip = axisTip(k);
    double x = tip.x, y = tip.y;
    double dx = x - originX, dy = y - originY, length = std::sqrt(dx * dx + dy * dy);
    points[2 * k][0] = x;
    points[2 * k][1] = y;
    points[2 * k + 1][0] = length < AXIS_END_ON ? x : x + dx / length * LETTER_REACH * scaleX;
    points[2 * k + 1][1] = length < AXIS_END_ON ? y : y + dy / length * LETTER_REACH * scaleY;
  }
  InfoBox best{};
  double bestDistance = -1.0;
  for (int corner = 0; corner < INFO_CORNERS; corner++) {
    InfoBox box = infoBoxAt(corner, scaleX, scaleY, withRamp);
    double nearest = HUGE_VAL;
    for (const auto &p : points) nearest = std::min(nearest, distanceSquared(box, p[0], p[1]));
    if (nearest > bestDistance) {
      best = box;
      bestDistance = nearest;
    }
  }
  return best;
}

void drawInfoOverlay() {
  const WireFrameKit &kit = viewLayerState.wireFrameKit;
  InfoBox box = layoutInfoBox(1, 1, viewLayerState.view.useColour);
  kit.setColour(0);
  kit.bar(box.left, box.top, box.right, box.bottom);
  kit.setColour(INFO_BOX_COLOUR);
  kit.line(box.left, box.top, box.right, box.top);
  kit.line(box.right, box.top, box.right, box.bottom);
  kit.line(box.right, box.bottom, box.left, box.bottom);
  kit.line(box.left, box.bottom, box.left, box.top);
  for (int i = 0; i < INFO_LINES; i++) kit.text(box.textX, box.lineY[i], box.lines[i]);
  if (!box.ramp) return;
  for (int k = 0; k < HEIGHT_COLOUR_COUNT; k++) {
    int x = box.rampX + k * box.cellWidth;
    kit.setColour(heightColours[k]);
    kit.bar(x, box.rampY, x + box.cellWidth - 1, box.rampY + box.cellHeight - 1);
  }
  kit.setColour(INFO_BOX_COLOUR);
  kit.text(box.lowX, box.labelY, box.low);
  kit.text(box.highX, box.labelY, box.high);
}

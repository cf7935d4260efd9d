// graph_scene.cpp - builds the scene of the current graph from its meshes
// and the view, following the wire frame's rules point for point but
// without truncating coordinates to pixels.
#include "export/graph_scene.h"

#include <cmath>

#include "model/records.h"
#include "view/axis_tips.h"
#include "view/fit_box.h"
#include "view/info_overlay.h"
#include "view/hidden_frame.h"
#include "view/mesh.h"
#include "view/view_state.h"
#include "view/wire_frame.h"

namespace {

constexpr int PLAIN_COLOUR = 15;  // surfaces without height colours
constexpr float TIP_CIRCLE_RADIUS = 3;
// Pieces of hidden-line output shorter than this many mode pixels, cut off
// at an end, are below what the depth raster resolves (its borders are good
// to about a pixel each).
constexpr double SPECK_LENGTH = 1.5;

struct SceneBuilder {
  Scene scene;
  double yScale = 1;    // the mode's rows stretched to a 4:3 picture
  bool hiding = false;  // hidden lines on: segments cut to their seen parts
  std::vector<HiddenSpan> spans;
  bool startedAtCut = false;  // the line being built begins where hiding cut it

  // Adds line to the scene, unless it is a speck: a piece cut off by hiding
  // (cutHere, or where it began) that is shorter than the spans' borders are
  // sure, which hiding leaves along silhouettes where a line behind a
  // surface runs close to its outline.
  void endLine(const ScenePolyline &line, bool cutHere) {
    if (line.points.size() < 2) return;
    bool cut = cutHere || startedAtCut;
    startedAtCut = false;
    if (cut) {
      double length = 0;
      for (size_t k = 1; k < line.points.size(); k++)
        length +=
            std::hypot(line.points[k].x - line.points[k - 1].x, (line.points[k].y - line.points[k - 1].y) / yScale);
      if (length < SPECK_LENGTH) return;
    }
    scene.polylines.push_back(line);
  }

  ScenePoint at(double x, double y) const { return {static_cast<float>(x), static_cast<float>(y * yScale)}; }
  ScenePoint world(double x, double y, double z) const {
    double sx, sy;
    projectWorld(x, y, z, &sx, &sy);
    return at(sx, sy);
  }

  // The seen parts of the segment from p to q (mode pixels, before the 4:3
  // stretch, at depths dp and dq) added to line: a part that starts where
  // the line ends continues it, any other starts a new polyline.
  void seenParts(ScenePolyline &line, ScenePoint p, float dp, ScenePoint q, float dq) {
    HiddenVertex a{p.x, static_cast<float>(p.y / yScale), dp}, b{q.x, static_cast<float>(q.y / yScale), dq};
    hiddenLineBuffer().visibleSpans(a, b, spans);
    for (const HiddenSpan &span : spans) {
      ScenePoint from{p.x + (q.x - p.x) * span.t0, p.y + (q.y - p.y) * span.t0};
      ScenePoint to{p.x + (q.x - p.x) * span.t1, p.y + (q.y - p.y) * span.t1};
      if (span.t0 > 0 || line.points.empty()) {
        endLine(line, true);
        line.points.assign(1, from);
        startedAtCut = span.t0 > 0;
      }
      line.points.push_back(to);
    }
    if (spans.empty() || spans.back().t1 < 1) {
      endLine(line, true);
      line.points.clear();
      startedAtCut = true;  // whatever the pen draws next starts here
    }
  }

  void axes(const PictureExtras &extras) {
    double originX, originY, reach[3];
    projectWorld(0, 0, 0, &originX, &originY);
    ScenePoint origin = at(originX, originY), ends[3];
    AxisTip tips[3];
    for (int k = AXIS_X; k <= AXIS_Z; k++) {
      reach[k] = axisReach(k, extras.fitted);
      tips[k] = axisTipAt(k, reach[k]);
      ScenePoint end = ends[k] = at(tips[k].x, tips[k].y);
      if (!hiding) {
        scene.polylines.push_back({AXIS_COLOUR, {origin, end}});
        continue;
      }
      ScenePolyline line{AXIS_COLOUR, {}};
      startedAtCut = false;
      seenParts(line, origin, 0.0f, end, tips[k].depth);
      endLine(line, false);
    }
    if (extras.ticks) addAxisTicks(scene, origin, ends, reach, AXIS_COLOUR);
    if (!viewLayerState.view.showLabels) return;
    for (int k = AXIS_X; k <= AXIS_Z; k++) {
      ScenePoint t = at(tips[k].x, tips[k].y);
      scene.circles.push_back({t.x, t.y, TIP_CIRCLE_RADIUS, AXIS_COLOUR});
      double lx, ly;
      axisLetterPlace<double>(tips[k].x, tips[k].y, originX, originY, &lx, &ly);
      ScenePoint letter = at(lx, ly);
      scene.texts.push_back({letter.x, letter.y, AXIS_LETTERS[k], AXIS_COLOUR});
    }
  }

  // One row or column of a mesh, stride nodes apart: a polyline for every
  // run of segments of one colour, broken at nodes kept out of the picture.
  void meshLine(const MeshBuffer *m, const float *depth, int i, int j, int di, int dj, int count) {
    ScenePolyline line;
    line.colour = -1;
    startedAtCut = false;
    auto flush = [&] {
      endLine(line, false);
      line.points.clear();
      line.colour = -1;
      startedAtCut = false;
    };
    for (int k = 0; k < count; k++, i += di, j += dj) {
      if (m->sx[i][j] == MESH_GAP) {
        flush();
        continue;
      }
      ScenePoint p = world(m->x[i][j], m->y[i][j], m->z[i][j]);
      if (line.points.empty()) {
        line.points.push_back(p);
        continue;
      }
      int colour = PLAIN_COLOUR;
      if (viewLayerState.view.useColour) {
        float previous = m->z[i - di][j - dj], here = m->z[i][j];
        colour = heightColour(previous > here ? previous : here);
      }
      if (line.colour >= 0 && colour != line.colour) {
        ScenePoint last = line.points.back();
        bool cut = line.points.size() < 2 && startedAtCut;  // only the pen, after a hidden part
        flush();
        line.points.push_back(last);
        startedAtCut = cut;
      }
      line.colour = colour;
      if (!hiding) {
        line.points.push_back(p);
        continue;
      }
      // The previous node is where the pen is; its seen parts decide.
      int pi = i - di, pj = j - dj;
      ScenePoint from = world(m->x[pi][pj], m->y[pi][pj], m->z[pi][pj]);
      if (line.points.empty() || line.points.back().x != from.x || line.points.back().y != from.y) {
        endLine(line, false);
        line.points.clear();
      }
      seenParts(line, from, depth[pi * MESH_NODES + pj], p, depth[i * MESH_NODES + j]);
      if (line.points.empty()) line.points.push_back(p);  // nothing seen: the pen still moves on
    }
    flush();
  }

  // The information box as drawInfoOverlay puts it on the screen: its area
  // cleared, the outline, the texts and the ramp's cells.
  void infoBox() {
    InfoBox box = layoutInfoBox(1, 1, viewLayerState.view.useColour);
    auto area = [&](int left, int top, int right, int bottom, int colour, bool filled) {
      scene.boxes.push_back({static_cast<float>(left), static_cast<float>(top * yScale), static_cast<float>(right + 1),
                             static_cast<float>((bottom + 1) * yScale), colour, filled});
    };
    auto text = [&](int x, int y, const char *s) {
      scene.texts.push_back({static_cast<float>(x), static_cast<float>(y * yScale), s, INFO_BOX_COLOUR});
    };
    area(box.left, box.top, box.right, box.bottom, 0, true);
    // The outline through the centres of the edge pixels.
    scene.boxes.push_back({static_cast<float>(box.left + 0.5), static_cast<float>((box.top + 0.5) * yScale),
                           static_cast<float>(box.right + 0.5), static_cast<float>((box.bottom + 0.5) * yScale),
                           INFO_BOX_COLOUR, false});
    for (int i = 0; i < INFO_LINES; i++) text(box.textX, box.lineY[i], box.lines[i]);
    if (!box.ramp) return;
    for (int k = 0; k < HEIGHT_COLOUR_COUNT; k++) {
      int x = box.rampX + k * box.cellWidth;
      area(x, box.rampY, x + box.cellWidth - 1, box.rampY + box.cellHeight - 1, heightColours[k], true);
    }
    text(box.lowX, box.labelY, box.low);
    text(box.highX, box.labelY, box.high);
  }
  void surface(Graph *g, int slot) {
    const MeshBuffer *m = meshBuffer(slot);
    const float *depth = hiding ? meshNodeDepths(slot) : nullptr;
    forEachGridLine(g->surfaces[slot],
                    [&](int i, int j, int di, int dj, int count) { meshLine(m, depth, i, j, di, dj, count); });
  }
};

}  // namespace

Scene currentGraphScene(SceneBackground background, const PictureExtras &extras) {
  const ViewState &v = viewLayerState.view;
  SceneBuilder b;
  b.scene.background = background;
  b.scene.width = v.maxX + 1;
  b.scene.height = (v.maxX + 1) * 3 / 4;
  b.yScale = static_cast<double>(b.scene.height) / (v.maxY + 1);
  computeCoefficients();
  Graph *g = currentGraphRecord();
  for (int k = 0; k < g->surfaceCount; k++) projectSurface(g, k);  // which nodes are left out
  if (v.hiddenLines) {
    buildHiddenLineBuffer(g, v.showGraph);
    b.hiding = true;
  }
  if (v.showAxes) b.axes(extras);
  if (v.showGraph)
    for (int k = 0; k < g->surfaceCount; k++) b.surface(g, k);
  if (v.showInfo) b.infoBox();
  InfoBox ramp = layoutInfoBox(1, 1, 1);
  addTitleAndLegend(b.scene, extras, v.useColour, heightColours, HEIGHT_COLOUR_COUNT, ramp.low, ramp.high);
  return b.scene;
}

// graph_scene.cpp - builds the scene of the current graph from its meshes
// and the view, following the wire frame's rules point for point but
// without truncating coordinates to pixels.
#include "export/graph_scene.h"

#include <cmath>

#include "model/records.h"
#include "view/mesh.h"
#include "view/view_state.h"
#include "view/wire_frame.h"

namespace {

constexpr int AXIS_COLOUR = 15;
constexpr int PLAIN_COLOUR = 15;     // surfaces without height colours
constexpr float TIP_CIRCLE_RADIUS = 3;
constexpr double LETTER_GAP = 10.0;  // pixels from a tip to its letter
constexpr double END_ON = 0.01;      // an axis shorter than this on the screen is seen end-on

struct SceneBuilder {
  Scene scene;
  double yScale = 1;  // the mode's rows stretched to a 4:3 picture

  ScenePoint at(double unmirroredX, double y) const {
    return {static_cast<float>(viewState.maxX - unmirroredX), static_cast<float>(y * yScale)};
  }
  ScenePoint world(double x, double y, double z) const {
    double ux, sy;
    projectWorld(x, y, z, &ux, &sy);
    return at(ux, sy);
  }

  void axes() {
    const ViewState &v = viewState;
    float R = currentGraphRecord()->radius;
    ScenePoint origin = at(v.centreX, v.centreY);
    for (int k = AXIS_X; k <= AXIS_Z; k++) {
      double tip[3] = {0, 0, 0};
      tip[k] = R;
      scene.polylines.push_back({AXIS_COLOUR, {origin, world(tip[0], tip[1], tip[2])}});
    }
    if (!v.showLabels) return;
    static const char *const letters[3] = {"x", "y", "z"};
    for (int k = AXIS_X; k <= AXIS_Z; k++) {
      double tip[3] = {0, 0, 0}, ux, uy;
      tip[k] = R;
      projectWorld(tip[0], tip[1], tip[2], &ux, &uy);
      ScenePoint t = at(ux, uy);
      scene.circles.push_back({t.x, t.y, TIP_CIRCLE_RADIUS, AXIS_COLOUR});
      double dx = ux - v.centreX, dy = uy - v.centreY, length = std::sqrt(dx * dx + dy * dy);
      double lx = v.centreX, ly = v.centreY;
      if (!(length < END_ON)) {
        lx = dx * v.aspect * LETTER_GAP / length + ux;
        ly = dy * LETTER_GAP / length + uy;
      }
      ScenePoint letter = at(lx, ly);
      scene.texts.push_back({letter.x, letter.y, letters[k], AXIS_COLOUR});
    }
  }

  // One row or column of a mesh, stride nodes apart: a polyline for every
  // run of segments of one colour, broken at nodes kept out of the picture.
  void meshLine(const MeshBuffer *m, int i, int j, int di, int dj, int count) {
    ScenePolyline line;
    line.colour = -1;
    auto flush = [&] {
      if (line.points.size() >= 2) scene.polylines.push_back(line);
      line.points.clear();
      line.colour = -1;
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
      if (viewState.useColour) {
        float previous = m->z[i - di][j - dj], here = m->z[i][j];
        colour = heightColour(previous > here ? previous : here);
      }
      if (line.colour >= 0 && colour != line.colour) {
        ScenePoint last = line.points.back();
        flush();
        line.points.push_back(last);
      }
      line.colour = colour;
      line.points.push_back(p);
    }
    flush();
  }

  void surface(Graph *g, int slot) {
    const Surface *s = g->surfaces[slot];
    const MeshBuffer *m = meshBuffer(slot);
    int lastI = lastMeshNode(s->dataPoints), lastJ = lastMeshNode(s->yDataPoints);
    int xSkip = s->xSkip >= 1 ? s->xSkip : 1, ySkip = s->ySkip >= 1 ? s->ySkip : 1;
    for (int i = 0;; i = i + xSkip > lastI ? lastI : i + xSkip) {
      meshLine(m, i, 0, 0, 1, lastJ + 1);
      if (i == lastI) break;
    }
    for (int j = 0;; j = j + ySkip > lastJ ? lastJ : j + ySkip) {
      meshLine(m, 0, j, 1, 0, lastI + 1);
      if (j == lastJ) break;
    }
  }
};

}  // namespace

Scene currentGraphScene(SceneBackground background) {
  const ViewState &v = viewState;
  SceneBuilder b;
  b.scene.background = background;
  b.scene.width = v.maxX + 1;
  b.scene.height = (v.maxX + 1) * 3 / 4;
  b.yScale = static_cast<double>(b.scene.height) / (v.maxY + 1);
  computeCoefficients();
  if (v.showAxes) b.axes();
  Graph *g = currentGraphRecord();
  if (v.showGraph)
    for (int k = 0; k < g->surfaceCount; k++) {
      projectSurface(g, k);  // which nodes are left out
      b.surface(g, k);
    }
  return b.scene;
}

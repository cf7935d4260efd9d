// band_hidden.cpp - the printed picture with hidden lines: the same depth
// raster as the screen's, built at the printer's raster, and each band
// given only the dots of the wire frame that no surface hides.
#include <algorithm>

#include "model/records.h"
#include "print/print.h"
#include "view/hidden_frame.h"
#include "view/mesh.h"
#include "view/view_state.h"

namespace {
// The seen dots of one segment that fall in the band's rows.
void bandSeenSegment(int x1, int y1, float d1, int x2, int y2, float d2, int first, int last) {
  if (std::max(y1, y2) < first || std::min(y1, y2) > last) return;
  hiddenSegmentDots(x1, y1, d1, x2, y2, d2, [first, last](int x, int y) { plotDot(x, y, first, last); });
}

// One row or column of a mesh, stride nodes apart, broken at left-out nodes.
void bandSeenLine(const int16_t *sx, const int16_t *sy, const float *depth, int stride, int count, int first,
                  int last) {
  for (int k = 1, at = stride; k < count; k++, at += stride) {
    if (sx[at] == MESH_GAP || sx[at - stride] == MESH_GAP) continue;
    bandSeenSegment(sx[at - stride], sy[at - stride], depth[at - stride], sx[at], sy[at], depth[at], first, last);
  }
}
}  // namespace

void bandHiddenAxes(float radius, int first, int last) {
  const ViewState &v = viewState;
  for (int k = AXIS_X; k <= AXIS_Z; k++) {
    double tip[3] = {0, 0, 0}, unmirroredX, y;
    tip[k] = radius;
    projectWorld(tip[0], tip[1], tip[2], &unmirroredX, &y);
    bandSeenSegment(v.centreX, v.centreY, 0.0f, static_cast<int>(v.maxX - unmirroredX), static_cast<int>(y),
                    static_cast<float>(viewDepth(tip[0], tip[1], tip[2])), first, last);
  }
}

void bandHiddenSurface(const Graph *g, int slot, int first, int last) {
  const Surface *s = g->surfaces[slot];
  const MeshBuffer *m = meshBuffer(slot);
  const float *depth = meshNodeDepths(slot);
  int lastI = lastMeshNode(s->dataPoints), lastJ = lastMeshNode(s->yDataPoints);
  int xSkip = s->xSkip >= 1 ? s->xSkip : 1, ySkip = s->ySkip >= 1 ? s->ySkip : 1;
  for (int i = 0;; i = std::min(i + xSkip, lastI)) {
    bandSeenLine(m->sx[i], m->sy[i], depth + i * MESH_NODES, 1, lastJ + 1, first, last);
    if (i == lastI) break;
  }
  for (int j = 0;; j = std::min(j + ySkip, lastJ)) {
    bandSeenLine(&m->sx[0][j], &m->sy[0][j], depth + j, MESH_NODES, lastI + 1, first, last);
    if (j == lastJ) break;
  }
}

// band_hidden.cpp - the printed picture with hidden lines: the same depth
// raster as the screen's, built at the printer's raster, and each band
// given only the dots of the wire frame that no surface hides.
#include <algorithm>

#include "model/records.h"
#include "print/print.h"
#include "view/hidden_frame.h"
#include "view/mesh.h"
#include "view/view_state.h"

void bandSeenSegment(int x1, int y1, float d1, int x2, int y2, float d2, int first, int last) {
  if (std::max(y1, y2) < first || std::min(y1, y2) > last) return;
  hiddenSegmentDots(x1, y1, d1, x2, y2, d2, [first, last](int x, int y) { plotDot(x, y, first, last); });
}

namespace {
// One row or column of a mesh, stride nodes apart, broken at left-out nodes.
void bandSeenLine(const int16_t *sx, const int16_t *sy, const float *depth, int stride, int count, int first,
                  int last) {
  for (int k = 1, at = stride; k < count; k++, at += stride) {
    if (sx[at] == MESH_GAP || sx[at - stride] == MESH_GAP) continue;
    bandSeenSegment(sx[at - stride], sy[at - stride], depth[at - stride], sx[at], sy[at], depth[at], first, last);
  }
}
}  // namespace

void bandHiddenSurface(const Graph *g, int slot, int first, int last) {
  const MeshBuffer *m = meshBuffer(slot);
  const float *depth = meshNodeDepths(slot);
  forEachGridLine(g->surfaces[slot], [&](int i, int j, int di, int dj, int count) {
    bandSeenLine(&m->sx[i][j], &m->sy[i][j], depth + i * MESH_NODES + j, di * MESH_NODES + dj, count, first, last);
  });
}

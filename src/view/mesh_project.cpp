// mesh_project.cpp - puts the evaluated nodes of a surface on the screen (or
// the printer's raster) under the current view coefficients.
#include <cmath>

#include "model/records.h"
#include "view/mesh.h"
#include "view/view_state.h"
#include "view/wire_frame.h"

namespace {
// 1 when a coordinate truncates to an int16 other than MESH_GAP.
inline int fitsScreen(double value) { return value > -32768.0 && value < 32768.0; }
}  // namespace

// A node left out of the picture stays out; so does one that would land
// beyond the int16 range, which a node within the graph's radius never does.
void projectNode(MeshBuffer *m, int i, int j, double *sx, double *sy) {
  projectWorld(m->x[i][j], m->y[i][j], m->z[i][j], sx, sy);
  if (fitsScreen(*sx) && fitsScreen(*sy)) {  // NaN fails both tests
    m->sx[i][j] = static_cast<int16_t>(*sx);
    m->sy[i][j] = static_cast<int16_t>(*sy);
  } else {
    m->sx[i][j] = MESH_GAP;
    m->sy[i][j] = MESH_GAP;
  }
}

void projectSurface(Graph *g, int slot) {
  const Surface *s = g->surfaces[slot];
  MeshBuffer *m = meshBuffer(slot);
  int lastI = lastMeshNode(s->dataPoints), lastJ = lastMeshNode(s->yDataPoints);
  for (int i = 0; i <= lastI; i++) {
    for (int j = 0; j <= lastJ; j++) {
      double sx, sy;
      projectNode(m, i, j, &sx, &sy);
    }
  }
}

// cairo_scene.h - drawing a scene with cairo, for the raster and PDF formats.
#pragma once
#include <cairo.h>

#include <string>
#include <vector>

#include "export/scene.h"
#include "export/scene_layout.h"

// A piece of a polyline in output pixels, with the rows it can touch.
struct ScenePiece {
  std::vector<OutPoint> points;
  double top = 0, bottom = 0;  // widened by the stroke and a pixel each way
};
// The scene's polylines as they are stroked: each one's pieces, clipped and
// mapped to the output, worked out once for a picture drawn in bands.
using ScenePaths = std::vector<std::vector<ScenePiece>>;
ScenePaths scenePaths(const Scene &scene, const SceneFit &fit);

// Rows of the output from top (included) to bottom: a band of a picture.
struct OutRows {
  double top, bottom;
};

// Paints the whole output in the background colour, then the scene's lines,
// circles and texts, antialiased and clipped to the raster, onto cr, whose
// user space is in output pixels. Pictures that keep few shades of each
// colour (GIF) may pass CAIRO_ANTIALIAS_FAST, about twice as quick.
void drawScene(cairo_t *cr, const Scene &scene, const SceneFit &fit,
               cairo_antialias_t antialias = CAIRO_ANTIALIAS_DEFAULT);
// The same on a surface the caller has filled with the background colour,
// with the paths worked out before; only the pieces that can touch rows
// (cr's surface may be a band of them) are stroked.
void drawSceneRows(cairo_t *cr, const Scene &scene, const SceneFit &fit, const ScenePaths &paths, OutRows rows,
                   cairo_antialias_t antialias);

// What failed, for a message: the system's words for running out of memory,
// cairo's for anything else.
std::string cairoFailure(cairo_status_t status);

// cairo_scene.h - drawing a scene with cairo, for the raster and PDF formats.
#pragma once
#include <cairo.h>

#include <string>

#include "export/scene.h"
#include "export/scene_layout.h"

// Paints the whole output in the background colour, then the scene's lines,
// circles and texts, antialiased and clipped to the raster, onto cr, whose
// user space is in output pixels. Pictures that keep few shades of each
// colour (GIF) may pass CAIRO_ANTIALIAS_FAST, about twice as quick.
void drawScene(cairo_t *cr, const Scene &scene, const SceneFit &fit,
               cairo_antialias_t antialias = CAIRO_ANTIALIAS_DEFAULT);

// What failed, for a message: the system's words for running out of memory,
// cairo's for anything else.
std::string cairoFailure(cairo_status_t status);

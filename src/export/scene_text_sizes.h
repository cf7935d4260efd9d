// scene_text_sizes.h - the sizes the extras of a picture are set in, for a
// raster 640 pixels wide and in proportion for others, and where a label's
// baseline goes to centre it on a height.
#pragma once

#include "export/scene.h"

constexpr double TICK_NUMBER_SIZE = 11;  // em of the axes' numbers
constexpr double LEGEND_NUMBER_SIZE = 11;
constexpr double TITLE_SIZE = 18;

// Raster pixels of the scene per pixel of a 640-wide raster.
inline double rasterUnit(const Scene &scene) { return scene.width / 640.0; }

// The baseline that centres digits and capitals of a size-em label on y.
inline double baselineThrough(double y, double size) { return y + 0.36 * size; }

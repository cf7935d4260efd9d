// scene_layout.h - where a scene lands in an output picture, shared by every
// format: the letterboxed fit, the line width and font size that go with it,
// polylines cut to the raster, and text split into character cells.
#pragma once
#include <string>
#include <vector>

#include "export/scene.h"

struct OutPoint {
  double x = 0, y = 0;
};

struct SceneFit {
  int outWidth = 0, outHeight = 0;
  double scale = 1, offsetX = 0, offsetY = 0;
  double rasterWidth = 0, rasterHeight = 0;  // the scene's raster in output pixels
  double lineWidth = 1;
  double cell = 8;      // one 8-pixel character cell
  double fontSize = 8;  // the font's em, one cell high
  double baseline = 7;  // from a text's top to its baseline

  // A continuous raster position (pixel edges at whole numbers) in output pixels.
  OutPoint map(double x, double y) const { return {offsetX + x * scale, offsetY + y * scale}; }
};

// Fits scene into a width x height output. Returns 1, or 0 with *why set when
// either size is out of range.
int fitScene(const Scene &scene, int width, int height, SceneFit *fit, std::string *why);

// The pieces of line to draw, in output pixels: the polyline cut to the raster
// (with a little margin), broken at points that are not finite numbers. A
// single visible point gives a piece of two equal points.
std::vector<std::vector<OutPoint>> polylinePieces(const ScenePolyline &line, const Scene &scene, const SceneFit &fit);

// Whether any of the circle can show on the raster.
bool circleVisible(const SceneCircle &circle, const Scene &scene);

// The characters of a text, one UTF-8 string per 8-pixel cell. Bytes that are
// not valid UTF-8 and control characters become '?'.
std::vector<std::string> textCells(const std::string &text);

// Whether a text's or label's anchor is a usable position.
bool anchorUsable(float x, float y);
inline bool textAnchorUsable(const SceneText &text) { return anchorUsable(text.x, text.y); }

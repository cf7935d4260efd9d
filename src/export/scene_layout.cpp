// scene_layout.cpp - the fit of the raster in the output, the cutting of lines
// to the raster, and the splitting of text into cells.
#include "export/scene_layout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int maxOutputSide = 16384;
constexpr double clipMargin = 1;  // raster pixels drawn beyond each edge
constexpr double farAway = 1e6;   // raster pixels; anything beyond is not drawn

struct Box {
  double left, top, right, bottom;
};

// Cuts the segment a-b to box (Liang-Barsky). Returns false when none of it is
// inside; otherwise *t0 and *t1 are the parameters of the part kept, and ends
// that were inside come back exactly as they were.
bool clipSegment(OutPoint &a, OutPoint &b, const Box &box, double *t0, double *t1) {
  double dx = b.x - a.x, dy = b.y - a.y, lo = 0, hi = 1;
  auto edge = [&](double p, double q) {
    if (p == 0) return q >= 0;
    double r = q / p;
    if (p < 0) {
      if (r > hi) return false;
      lo = std::max(lo, r);
    } else {
      if (r < lo) return false;
      hi = std::min(hi, r);
    }
    return true;
  };
  if (!edge(-dx, a.x - box.left) || !edge(dx, box.right - a.x) || !edge(-dy, a.y - box.top) ||
      !edge(dy, box.bottom - a.y))
    return false;
  OutPoint start = a;
  if (hi < 1) b = {start.x + hi * dx, start.y + hi * dy};
  if (lo > 0) a = {start.x + lo * dx, start.y + lo * dy};
  *t0 = lo;
  *t1 = hi;
  return true;
}

bool finitePoint(const ScenePoint &p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Length of the UTF-8 sequence starting at s[i] when valid and not a control
// character, otherwise 0.
size_t validCharacter(const std::string &s, size_t i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  if (c < 0x20 || c == 0x7F) return 0;
  if (c < 0x80) return 1;
  size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
  if (length == 0 || c > 0xF4 || i + length > s.size()) return 0;
  unsigned code = c & (0xFF >> (length + 1));
  for (size_t k = 1; k < length; k++) {
    unsigned char next = static_cast<unsigned char>(s[i + k]);
    if ((next & 0xC0) != 0x80) return 0;
    code = code << 6 | (next & 0x3F);
  }
  bool shortest = length == 2 || (length == 3 && code >= 0x800) || (length == 4 && code >= 0x10000);
  if (!shortest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) || (code >= 0x80 && code < 0xA0)) return 0;
  return length;
}

}  // namespace

int fitScene(const Scene &scene, int width, int height, SceneFit *fit, std::string *why) {
  if (width < 1 || height < 1 || width > maxOutputSide || height > maxOutputSide) {
    *why = "output size " + std::to_string(width) + "x" + std::to_string(height) + " is out of range";
    return 0;
  }
  if (scene.width < 1 || scene.height < 1 || scene.width > maxOutputSide || scene.height > maxOutputSide) {
    *why = "picture size " + std::to_string(scene.width) + "x" + std::to_string(scene.height) + " is out of range";
    return 0;
  }
  SceneFit f;
  f.outWidth = width;
  f.outHeight = height;
  f.scale = std::min(static_cast<double>(width) / scene.width, static_cast<double>(height) / scene.height);
  f.rasterWidth = scene.width * f.scale;
  f.rasterHeight = scene.height * f.scale;
  f.offsetX = (width - f.rasterWidth) / 2;
  f.offsetY = (height - f.rasterHeight) / 2;
  f.lineWidth = std::max(1.0, f.scale * 0.75);
  f.cell = 8 * f.scale;
  f.fontSize = 8 * f.scale;
  f.baseline = 7 * f.scale;
  *fit = f;
  return 1;
}

std::vector<std::vector<OutPoint>> polylinePieces(const ScenePolyline &line, const Scene &scene, const SceneFit &fit) {
  std::vector<std::vector<OutPoint>> pieces;
  const Box box{-clipMargin, -clipMargin, scene.width + clipMargin, scene.height + clipMargin};
  auto centre = [](const ScenePoint &p) { return OutPoint{p.x + 0.5, p.y + 0.5}; };
  auto toOutput = [&](OutPoint p) { return fit.map(p.x, p.y); };
  const std::vector<ScenePoint> &points = line.points;
  if (points.size() == 1) {
    OutPoint p = centre(points[0]), q = p;
    double t0, t1;
    if (finitePoint(points[0]) && clipSegment(p, q, box, &t0, &t1)) pieces.push_back({toOutput(p), toOutput(p)});
    return pieces;
  }
  bool open = false;  // the last piece ends at the previous point, uncut
  for (size_t i = 1; i < points.size(); i++) {
    if (!finitePoint(points[i - 1]) || !finitePoint(points[i])) {
      open = false;
      continue;
    }
    OutPoint a = centre(points[i - 1]), b = centre(points[i]);
    double t0, t1;
    if (!clipSegment(a, b, box, &t0, &t1)) {
      open = false;
      continue;
    }
    if (open && t0 == 0) {
      pieces.back().push_back(toOutput(b));
    } else {
      pieces.push_back({toOutput(a), toOutput(b)});
    }
    open = t1 == 1;
  }
  return pieces;
}

bool circleVisible(const SceneCircle &c, const Scene &scene) {
  if (!std::isfinite(c.x) || !std::isfinite(c.y) || !(c.radius > 0) || c.radius > farAway) return false;
  double x = c.x + 0.5, y = c.y + 0.5;
  return x + c.radius >= 0 && x - c.radius <= scene.width && y + c.radius >= 0 && y - c.radius <= scene.height;
}

std::vector<std::string> textCells(const std::string &text) {
  std::vector<std::string> cells;
  for (size_t i = 0; i < text.size();) {
    size_t length = validCharacter(text, i);
    cells.push_back(length ? text.substr(i, length) : "?");
    i += length ? length : 1;
  }
  return cells;
}

bool anchorUsable(float x, float y) {
  return std::isfinite(x) && std::isfinite(y) && std::fabs(x) < farAway && std::fabs(y) < farAway;
}

// svg_scene.cpp - the SVG text of a scene: a background rectangle, one path
// per polyline, circles, text elements placing each character in its cell,
// and labels in the proportional font.
// Numbers are written the same in every locale.
#include "export/svg_scene.h"

#include <cstdio>

#include "platform/numbers/decimal_text.h"

namespace {

// Advance of a monospace glyph in ems, for centring characters in cells.
constexpr double monospaceAdvance = 0.6;

// Writes value with at most two decimals and no padding: 12.50 becomes 12.5 and 3.00 becomes 3.
// When the conversion yields no text, a 0 is written so that the attribute still holds a number.
void number(std::string &out, double value) {
  char buffer[64];
  size_t length = writeFixedDecimal(buffer, sizeof buffer, value, 2);
  if (length == 0) {
    out += '0';
    return;
  }
  const char *end = buffer + length;
  while (end > buffer && end[-1] == '0') end--;
  // The zeros stop at the point, so 100.00 is cut to 100 and keeps its whole-number zeros.
  if (end > buffer && end[-1] == '.') end--;
  std::string_view text(buffer, static_cast<size_t>(end - buffer));
  // A tiny negative value that rounds to -0.00 has been trimmed to -0 by now and is written as
  // plain 0.
  out += text == "-0" ? "0" : text;
}

// Seven characters and the terminator fill the buffer exactly, which holds as long as no component
// exceeds 255.
std::string hex(SceneRgb rgb) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", rgb.r, rgb.g, rgb.b);
  return buffer;
}

// Working byte by byte is sound for UTF-8, since these four ASCII characters never occur inside a
// multi-byte sequence.
void escaped(std::string &out, const std::string &text) {
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
}

// All pieces share one path element, each starting its own subpath, so no stroke joins them across
// a gap. A piece of two equal points shows as a dot, thanks to the round line caps set on the
// enclosing group.
void polylinePath(std::string &out, const ScenePolyline &line, const Scene &scene, const SceneFit &fit) {
  std::vector<std::vector<OutPoint>> pieces = polylinePieces(line, scene, fit);
  if (pieces.empty()) return;
  out += "<path stroke=\"" + hex(drawnColour(line.colour, scene.background)) + "\" d=\"";
  for (const std::vector<OutPoint> &piece : pieces) {
    for (size_t i = 0; i < piece.size(); i++) {
      // Pairs after L are implied line-tos, so three points give M1 2L3 4 5 6.
      out += i == 0 ? "M" : i == 1 ? "L" : " ";
      number(out, piece[i].x);
      out += ' ';
      number(out, piece[i].y);
    }
  }
  out += "\"/>\n";
}

void circleElement(std::string &out, const SceneCircle &circle, const Scene &scene, const SceneFit &fit) {
  if (!circleVisible(circle, scene)) return;
  // Circle centres name whole pixels while map counts from pixel edges, so pixel 10 has its middle
  // at 10.5.
  OutPoint centre = fit.map(circle.x + 0.5, circle.y + 0.5);
  out += "<circle cx=\"";
  number(out, centre.x);
  out += "\" cy=\"";
  number(out, centre.y);
  out += "\" r=\"";
  number(out, circle.radius * fit.scale);
  out += "\" stroke=\"" + hex(drawnColour(circle.colour, scene.background)) + "\"/>\n";
}

// Box sides are already pixel edges and get no half-pixel shift. A filled box overrides the fill
// and stroke inherited from the group; an outlined one sets only its stroke colour.
void boxElement(std::string &out, const SceneBox &box, const Scene &scene, const SceneFit &fit) {
  OutPoint a = fit.map(box.left, box.top), b = fit.map(box.right, box.bottom);
  out += "<rect x=\"";
  number(out, a.x);
  out += "\" y=\"";
  number(out, a.y);
  out += "\" width=\"";
  number(out, b.x - a.x);
  out += "\" height=\"";
  number(out, b.y - a.y);
  std::string colour = hex(drawnColour(box.colour, scene.background));
  out += box.filled ? "\" fill=\"" + colour + "\" stroke=\"none\"/>\n" : "\" stroke=\"" + colour + "\"/>\n";
}

void textElement(std::string &out, const SceneText &text, const Scene &scene, const SceneFit &fit) {
  if (!textAnchorUsable(text)) return;
  std::vector<std::string> cells = textCells(text.text);
  if (cells.empty()) return;
  OutPoint anchor = fit.map(text.x, text.y);
  // Centres a glyph in its cell: with a cell and font size of 8 the advance is 4.8, leaving 1.6 on
  // each side.
  double inset = (fit.cell - monospaceAdvance * fit.fontSize) / 2;
  out += "<text x=\"";
  for (size_t i = 0; i < cells.size(); i++) {
    if (i) out += ' ';
    // One x per character keeps the grid whatever the viewer's font: an anchor at 10 with cells of
    // 8 gives 11.6, 19.6, 27.6.
    number(out, anchor.x + static_cast<double>(i) * fit.cell + inset);
  }
  out += "\" y=\"";
  number(out, anchor.y + fit.baseline);
  out += "\" fill=\"" + hex(drawnColour(text.colour, scene.background)) + "\">";
  for (const std::string &cell : cells) escaped(out, cell);
  out += "</text>\n";
}

// name="value" with a space before it.
void attribute(std::string &out, const char *name, double value) {
  out += ' ';
  out += name;
  out += "=\"";
  number(out, value);
  out += '"';
}

// Unlike a text, a label's y is already its baseline, so fit.baseline is not added, and its own
// size is scaled to output pixels.
void labelElement(std::string &out, const SceneLabel &label, const Scene &scene, const SceneFit &fit) {
  if (label.text.empty() || !anchorUsable(label.x, label.y)) return;
  static const char *const anchors[] = {"start", "middle", "end"};  // ORDER LabelAlign
  OutPoint anchor = fit.map(label.x, label.y);
  out += "<text";
  attribute(out, "x", anchor.x);
  attribute(out, "y", anchor.y);
  attribute(out, "font-size", label.size * fit.scale);
  out += std::string(" text-anchor=\"") + anchors[static_cast<int>(label.align)] + "\"";
  out += " fill=\"" + hex(drawnColour(label.colour, scene.background)) + "\">";
  escaped(out, label.text);
  out += "</text>\n";
}

}  // namespace

std::string svgDocument(const Scene &scene, const SceneFit &fit) {
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + std::to_string(fit.outWidth) +
         "\" height=\"" + std::to_string(fit.outHeight) + "\" viewBox=\"0 0 " + std::to_string(fit.outWidth) + " " +
         std::to_string(fit.outHeight) + "\">\n";
  out += "<defs><clipPath id=\"raster\"><rect x=\"";
  number(out, fit.offsetX);
  out += "\" y=\"";
  number(out, fit.offsetY);
  out += "\" width=\"";
  number(out, fit.rasterWidth);
  out += "\" height=\"";
  number(out, fit.rasterHeight);
  out += "\"/></clipPath></defs>\n";
  // Painted outside the clipped group, so it also covers the margins around the raster.
  out += "<rect width=\"100%\" height=\"100%\" fill=\"" + hex(backgroundRgb(scene.background)) + "\"/>\n";
  // Cuts off what reaches past the raster, such as the margin left on polylines and circles partly
  // outside. Later elements paint over earlier ones, so texts and labels end up on top.
  out += "<g clip-path=\"url(#raster)\">\n";
  out += "<g fill=\"none\" stroke-width=\"";
  number(out, fit.lineWidth);
  out += "\" stroke-linejoin=\"round\" stroke-linecap=\"round\">\n";
  for (const ScenePolyline &line : scene.polylines) polylinePath(out, line, scene, fit);
  for (const SceneCircle &circle : scene.circles) circleElement(out, circle, scene, fit);
  for (const SceneBox &box : scene.boxes) boxElement(out, box, scene, fit);
  out += "</g>\n<g font-family=\"monospace\" font-size=\"";
  number(out, fit.fontSize);
  // Without preserved spaces, runs of blanks would collapse and the characters would no longer
  // match their x positions.
  out += "\" xml:space=\"preserve\">\n";
  for (const SceneText &text : scene.texts) textElement(out, text, scene, fit);
  out += "</g>\n";
  if (!scene.labels.empty()) {
    out += std::string("<g font-family=\"") + LABEL_FONT + ", " + LABEL_FONT_FALLBACK + "\">\n";
    for (const SceneLabel &label : scene.labels) labelElement(out, label, scene, fit);
    out += "</g>\n";
  }
  out += "</g>\n</svg>\n";
  return out;
}

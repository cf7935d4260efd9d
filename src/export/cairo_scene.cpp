// cairo_scene.cpp - a scene's shapes as cairo paths and its texts as real
// text, each character centred in its 8-pixel cell as the raster font would
// place it, and its labels set in the proportional font.
#include "export/cairo_scene.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {

void setColour(cairo_t *cr, SceneRgb rgb) { cairo_set_source_rgb(cr, rgb.r / 255.0, rgb.g / 255.0, rgb.b / 255.0); }

// Shows text with each character's glyphs moved into its cell, starting at the
// cell whose top-left is (x, top). The string stays whole, so PDF keeps it as
// text.
void showCellText(cairo_t *cr, const std::string &utf8, double x, double top, const SceneFit &fit) {
  cairo_scaled_font_t *font = cairo_get_scaled_font(cr);
  cairo_glyph_t *glyphs = nullptr;
  cairo_text_cluster_t *clusters = nullptr;
  int glyphCount = 0, clusterCount = 0;
  cairo_text_cluster_flags_t flags{};
  double baseline = top + fit.baseline;
  if (cairo_scaled_font_text_to_glyphs(font, x, baseline, utf8.data(), static_cast<int>(utf8.size()), &glyphs,
                                       &glyphCount, &clusters, &clusterCount, &flags) != CAIRO_STATUS_SUCCESS)
    return;
  if (!(flags & CAIRO_TEXT_CLUSTER_FLAG_BACKWARD)) {
    int glyph = 0, cell = 0;
    size_t byte = 0;
    for (int c = 0; c < clusterCount; c++) {
      int characters = 0;
      for (int k = 0; k < clusters[c].num_bytes; k++)
        if ((static_cast<unsigned char>(utf8[byte + k]) & 0xC0) != 0x80) characters++;
      byte += static_cast<size_t>(clusters[c].num_bytes);
      int n = clusters[c].num_glyphs;
      if (n > 0) {
        cairo_text_extents_t extents;
        cairo_scaled_font_glyph_extents(font, glyphs + glyph, n, &extents);
        double start = glyphs[glyph].x;
        double left = x + cell * fit.cell + (characters * fit.cell - extents.x_advance) / 2;
        for (int k = glyph; k < glyph + n; k++) glyphs[k].x = left + (glyphs[k].x - start);
      }
      glyph += n;
      cell += characters;
    }
  }
  cairo_show_text_glyphs(cr, utf8.data(), static_cast<int>(utf8.size()), glyphs, glyphCount, clusters, clusterCount,
                         flags);
  cairo_glyph_free(glyphs);
  cairo_text_cluster_free(clusters);
}

// A label in the proportional font, aligned on its anchor as it asks; the
// font and its size are set by the caller.
void showLabel(cairo_t *cr, const SceneLabel &label, const SceneFit &fit) {
  OutPoint anchor = fit.map(label.x, label.y);
  cairo_set_font_size(cr, label.size * fit.scale);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, label.text.c_str(), &extents);
  double x = anchor.x;
  if (label.align == LabelAlign::Middle) x -= extents.x_advance / 2;
  if (label.align == LabelAlign::End) x -= extents.x_advance;
  cairo_move_to(cr, x, anchor.y);
  cairo_show_text(cr, label.text.c_str());
}

}  // namespace

ScenePaths scenePaths(const Scene &scene, const SceneFit &fit) {
  ScenePaths paths;
  paths.reserve(scene.polylines.size());
  // Half the stroke's width, and a pixel for antialiasing.
  const double reach = fit.lineWidth / 2 + 1;
  for (const ScenePolyline &line : scene.polylines) {
    std::vector<ScenePiece> &pieces = paths.emplace_back();
    for (std::vector<OutPoint> &points : polylinePieces(line, scene, fit)) {
      ScenePiece piece{std::move(points)};
      double top = piece.points[0].y, bottom = top;
      for (const OutPoint &p : piece.points) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
      piece.top = top - reach;
      piece.bottom = bottom + reach;
      pieces.push_back(std::move(piece));
    }
  }
  return paths;
}

void drawScene(cairo_t *cr, const Scene &scene, const SceneFit &fit, cairo_antialias_t antialias) {
  setColour(cr, backgroundRgb(scene.background));
  cairo_paint(cr);
  drawSceneRows(cr, scene, fit, scenePaths(scene, fit), OutRows{-HUGE_VAL, HUGE_VAL}, antialias);
}

void drawSceneRows(cairo_t *cr, const Scene &scene, const SceneFit &fit, const ScenePaths &paths, OutRows rows,
                   cairo_antialias_t antialias) {
  cairo_save(cr);
  cairo_rectangle(cr, fit.offsetX, fit.offsetY, fit.rasterWidth, fit.rasterHeight);
  cairo_clip(cr);
  cairo_set_antialias(cr, antialias);
  cairo_set_line_width(cr, fit.lineWidth);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);

  // Polylines that follow one another in one colour are stroked as one
  // path: the same picture (a path covers a pixel once however often it
  // crosses it), at a fraction of the strokes.
  // A piece that cannot reach the rows drawn adds nothing to them.
  int pathColour = -1;
  for (size_t k = 0; k < scene.polylines.size() && k < paths.size(); k++) {
    const ScenePolyline &line = scene.polylines[k];
    bool first = true;
    for (const ScenePiece &piece : paths[k]) {
      if (piece.bottom < rows.top || piece.top > rows.bottom) continue;
      if (first && pathColour >= 0 && line.colour != pathColour) {
        setColour(cr, drawnColour(pathColour, scene.background));
        cairo_stroke(cr);
      }
      pathColour = line.colour;
      first = false;
      cairo_move_to(cr, piece.points[0].x, piece.points[0].y);
      for (size_t i = 1; i < piece.points.size(); i++) cairo_line_to(cr, piece.points[i].x, piece.points[i].y);
    }
  }
  if (pathColour >= 0) {
    setColour(cr, drawnColour(pathColour, scene.background));
    cairo_stroke(cr);
  }

  for (const SceneCircle &circle : scene.circles) {
    if (!circleVisible(circle, scene)) continue;
    OutPoint centre = fit.map(circle.x + 0.5, circle.y + 0.5);
    cairo_new_sub_path(cr);
    cairo_arc(cr, centre.x, centre.y, circle.radius * fit.scale, 0, 2 * std::numbers::pi);
    setColour(cr, drawnColour(circle.colour, scene.background));
    cairo_stroke(cr);
  }

  for (const SceneBox &box : scene.boxes) {
    OutPoint a = fit.map(box.left, box.top), b = fit.map(box.right, box.bottom);
    cairo_rectangle(cr, a.x, a.y, b.x - a.x, b.y - a.y);
    setColour(cr, drawnColour(box.colour, scene.background));
    if (box.filled)
      cairo_fill(cr);
    else
      cairo_stroke(cr);
  }

  if (!scene.texts.empty()) {
    cairo_select_font_face(cr, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, fit.fontSize);
  }
  for (const SceneText &text : scene.texts) {
    if (!textAnchorUsable(text)) continue;
    std::string utf8;
    for (const std::string &cell : textCells(text.text)) utf8 += cell;
    if (utf8.empty()) continue;
    OutPoint anchor = fit.map(text.x, text.y);
    setColour(cr, drawnColour(text.colour, scene.background));
    showCellText(cr, utf8, anchor.x, anchor.y, fit);
  }

  if (!scene.labels.empty()) cairo_select_font_face(cr, LABEL_FONT, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  for (const SceneLabel &label : scene.labels) {
    if (label.text.empty() || !anchorUsable(label.x, label.y)) continue;
    setColour(cr, drawnColour(label.colour, scene.background));
    showLabel(cr, label, fit);
  }
  cairo_restore(cr);
}

std::string cairoFailure(cairo_status_t status) {
  return status == CAIRO_STATUS_NO_MEMORY ? std::strerror(ENOMEM) : cairo_status_to_string(status);
}

// render_vector.cpp - the native encoders of one scene: PNG (drawn by
// cairo, encoded by palette_png) and PDF drawn by cairo straight into the
// safe temporary, SVG written directly, a still GIF handed to the GIF writer.
#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <vector>

#include "export/cairo_scene.h"
#include "export/export.h"
#include "export/fd_sink.h"
#include "export/scene_file.h"
#include "export/gif_palette.h"
#include "export/palette_png.h"
#include "export/scene_layout.h"
#include "export/svg_scene.h"

namespace {

// PDF pages are measured in points; output pixels are taken at 96 per inch,
// as SVG viewers take them.
constexpr double pointsPerPixel = 0.75;

cairo_status_t writeToSink(void *closure, const unsigned char *data, unsigned int length) {
  return static_cast<FdSink *>(closure)->put(data, length) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

// The picture as a PNG of the export palette: the 16 colours and their
// blends toward the background, as the GIFs have, which keeps antialiased
// lines smooth. A third of the bytes of RGB, compressed at zlib's fastest
// level, makes the file in a fraction of the time the default RGB encoder
// takes. Each band of rows is filled with the background here (a plain
// fill, quicker than cairo's paint), then drawn on a surface of its own over
// the band's pixels, moved up to its place in the picture; opaque
// throughout, so no alpha channel.
cairo_status_t writePng(const Scene &scene, const SceneFit &fit, FdSink *sink) {
  std::atomic<int> failure{CAIRO_STATUS_SUCCESS};
  const ScenePaths paths = scenePaths(scene, fit);
  const SceneRgb background = backgroundRgb(scene.background);
  const uint32_t backgroundPixel =
      uint32_t{0xFF} << 24 | uint32_t{background.r} << 16 | uint32_t{background.g} << 8 | background.b;
  auto paint = [&](int y0, int y1, uint8_t *pixels, int stride) {
    for (int y = y0; y < y1; y++)
      std::fill_n(reinterpret_cast<uint32_t *>(pixels + static_cast<size_t>(y - y0) * static_cast<size_t>(stride)),
                  fit.outWidth, backgroundPixel);
    cairo_surface_t *band =
        cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_RGB24, fit.outWidth, y1 - y0, stride);
    cairo_t *cr = cairo_create(band);
    cairo_translate(cr, 0, -y0);
    drawSceneRows(cr, scene, fit, paths, OutRows{static_cast<double>(y0), static_cast<double>(y1)},
                  CAIRO_ANTIALIAS_FAST);
    cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_flush(band);
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(band);
    cairo_surface_destroy(band);
    if (status == CAIRO_STATUS_SUCCESS) return true;
    int none = CAIRO_STATUS_SUCCESS;
    failure.compare_exchange_strong(none, status);
    return false;
  };
  std::string png = palettePng(fit.outWidth, fit.outHeight, gifPalette(scene.background), paint);
  if (failure != CAIRO_STATUS_SUCCESS) return static_cast<cairo_status_t>(failure.load());
  if (png.empty()) return CAIRO_STATUS_NO_MEMORY;
  return sink->put(png.data(), png.size()) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

cairo_status_t writePdf(const Scene &scene, const SceneFit &fit, FdSink *sink) {
  cairo_surface_t *surface = cairo_pdf_surface_create_for_stream(writeToSink, sink, fit.outWidth * pointsPerPixel,
                                                                 fit.outHeight * pointsPerPixel);
  cairo_t *cr = cairo_create(surface);
  cairo_scale(cr, pointsPerPixel, pointsPerPixel);
  drawScene(cr, scene, fit);
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  return status;
}

}  // namespace

int exportWritesRasterPictures() { return 1; }

int renderSceneTo(const Scene &scene, const ExportOptions &options, SafeFile *file, std::string *error) {
  ExportFormat format = exportFormatOf(file->path.c_str());
  if (format == ExportFormat::Gif) return renderGifTo({scene}, options, 0, file, error);
  auto encode = [&](const SceneFit &fit, FdSink *sink) -> std::string {
    cairo_status_t status = CAIRO_STATUS_SUCCESS;
    if (format == ExportFormat::Svg) {
      std::string document = svgDocument(scene, fit);
      if (!sink->put(document.data(), document.size())) status = CAIRO_STATUS_WRITE_ERROR;
    } else {
      status = format == ExportFormat::Png ? writePng(scene, fit, sink) : writePdf(scene, fit, sink);
    }
    return status == CAIRO_STATUS_SUCCESS ? "" : cairoFailure(status);
  };
  return encodeSceneTo(scene, options, file, encode, error);
}

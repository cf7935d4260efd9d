// render_vector.cpp - one scene to a file: the format from the extension,
// PNG and PDF drawn by cairo straight into the safe temporary, SVG written
// directly, a still GIF handed to the GIF writer.
#include <cairo-pdf.h>
#include <cairo.h>

#include <cstring>
#include <strings.h>

#include "export/cairo_scene.h"
#include "export/export.h"
#include "export/fd_sink.h"
#include "export/scene_layout.h"
#include "export/svg_scene.h"

namespace {

// PDF pages are measured in points; output pixels are taken at 96 per inch,
// as SVG viewers take them.
constexpr double pointsPerPixel = 0.75;

cairo_status_t writeToSink(void *closure, const unsigned char *data, unsigned int length) {
  return static_cast<FdSink *>(closure)->put(data, length) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

cairo_status_t writePng(const Scene &scene, const SceneFit &fit, FdSink *sink) {
  // Opaque throughout, so no alpha channel: the PNG comes out as plain RGB.
  cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, fit.outWidth, fit.outHeight);
  cairo_t *cr = cairo_create(surface);
  drawScene(cr, scene, fit);
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_write_to_png_stream(surface, writeToSink, sink);
  cairo_surface_destroy(surface);
  return status;
}

cairo_status_t writePdf(const Scene &scene, const SceneFit &fit, FdSink *sink) {
  cairo_surface_t *surface = cairo_pdf_surface_create_for_stream(
      writeToSink, sink, fit.outWidth * pointsPerPixel, fit.outHeight * pointsPerPixel);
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

ExportFormat exportFormatOf(const char *path) {
  const char *slash = std::strrchr(path, '/');
  const char *dot = std::strrchr(slash ? slash + 1 : path, '.');
  if (!dot) return ExportFormat::Unknown;
  if (strcasecmp(dot, ".png") == 0) return ExportFormat::Png;
  if (strcasecmp(dot, ".svg") == 0) return ExportFormat::Svg;
  if (strcasecmp(dot, ".pdf") == 0) return ExportFormat::Pdf;
  if (strcasecmp(dot, ".gif") == 0) return ExportFormat::Gif;
  return ExportFormat::Unknown;
}

int renderScene(const Scene &scene, const ExportOptions &options, const char *path, std::string *error) {
  ExportFormat format = exportFormatOf(path);
  if (format == ExportFormat::Unknown) {
    *error = std::string(path) + ": unknown picture format (use .png, .svg, .pdf or .gif)";
    return -1;
  }
  if (format == ExportFormat::Gif) return renderGif({scene}, options, 0, path, error);
  SceneFit fit;
  std::string why;
  if (!fitScene(scene, options.width, options.height, &fit, &why)) {
    *error = std::string(path) + ": " + why;
    return 0;
  }
  SafeFile file;
  if (!openSafeFile(path, &file, error)) return 0;
  FdSink sink{file.fd};
  cairo_status_t status = CAIRO_STATUS_SUCCESS;
  if (format == ExportFormat::Svg) {
    std::string document = svgDocument(scene, fit);
    if (!sink.put(document.data(), document.size())) status = CAIRO_STATUS_WRITE_ERROR;
  } else {
    status = format == ExportFormat::Png ? writePng(scene, fit, &sink) : writePdf(scene, fit, &sink);
  }
  if (status != CAIRO_STATUS_SUCCESS || sink.error) {
    abandonSafeFile(&file);
    *error = std::string(path) + ": " + (sink.error ? std::strerror(sink.error) : cairo_status_to_string(status));
    return 0;
  }
  return commitSafeFile(&file, error);
}

// render_vector.cpp - one scene to a file: the format from the extension,
// PNG (drawn by cairo, encoded by libpng) and PDF drawn by cairo straight
// into the safe temporary, SVG written
// directly, a still GIF handed to the GIF writer.
#include <cairo-pdf.h>
#include <cairo.h>
#include <png.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "export/cairo_scene.h"
#include "export/export.h"
#include "export/fd_sink.h"
#include "export/gif_palette.h"
#include "export/picture_surface.h"
#include "export/scene_layout.h"
#include "export/svg_scene.h"

namespace {

// PDF pages are measured in points; output pixels are taken at 96 per inch,
// as SVG viewers take them.
constexpr double pointsPerPixel = 0.75;

cairo_status_t writeToSink(void *closure, const unsigned char *data, unsigned int length) {
  return static_cast<FdSink *>(closure)->put(data, length) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

void pngWrite(png_structp png, png_bytep data, png_size_t length) {
  static_cast<FdSink *>(png_get_io_ptr(png))->put(data, length);
}
void pngFlush(png_structp) {}

// The drawn image as a PNG of the export palette: the 16 colours and their
// blends toward the background, as the GIFs have, which keeps antialiased
// lines smooth. A third of the bytes of RGB, compressed at zlib's fastest
// level, makes the file in a fraction of the time the default RGB encoder takes.
cairo_status_t encodePng(cairo_surface_t *surface, SceneBackground background, FdSink *sink) {
  cairo_surface_flush(surface);
  int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  int stride = cairo_image_surface_get_stride(surface);
  const unsigned char *pixels = cairo_image_surface_get_data(surface);
  GifPalette palette = gifPalette(background);
  PaletteMapper mapper(palette);
  png_color entries[256];
  for (int k = 0; k < 256; k++) entries[k] = {palette.colours[k].r, palette.colours[k].g, palette.colours[k].b};
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::vector<png_byte> row(static_cast<size_t>(width));
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return CAIRO_STATUS_WRITE_ERROR;
  }
  png_set_write_fn(png, sink, pngWrite, pngFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, entries, 256);
  png_set_compression_level(png, 1);
  png_set_compression_strategy(png, Z_RLE);  // long runs of background: runs are all that pay
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_write_info(png, info);
  for (int y = 0; y < height; y++) {
    mapper.mapPixels(reinterpret_cast<const uint32_t *>(pixels + static_cast<size_t>(y) * stride),
                     static_cast<size_t>(width), row.data());
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return sink->error ? CAIRO_STATUS_WRITE_ERROR : CAIRO_STATUS_SUCCESS;
}

cairo_status_t writePng(const Scene &scene, const SceneFit &fit, FdSink *sink) {
  // Opaque throughout, so no alpha channel.
  PictureSurface surface(fit.outWidth, fit.outHeight);
  cairo_t *cr = cairo_create(surface.get());
  drawScene(cr, scene, fit, CAIRO_ANTIALIAS_FAST);
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  if (status == CAIRO_STATUS_SUCCESS) status = encodePng(surface.get(), scene.background, sink);
  return status;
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

int renderScene(const Scene &scene, const ExportOptions &options, const char *path, std::string *error) {
  ExportFormat format = exportFormatOf(path);
  if (format == ExportFormat::Unknown || format == ExportFormat::PrinterStream) {
    *error = std::string(path) + ": unknown picture format (use .png, .svg, .pdf or .gif)";
    return -1;
  }
  SafeFile file;
  if (!openSafeFile(path, &file, error)) return 0;
  return renderSceneTo(scene, options, &file, error);
}

int renderSceneTo(const Scene &scene, const ExportOptions &options, SafeFile *file, std::string *error) {
  const std::string &path = file->path;
  ExportFormat format = exportFormatOf(path.c_str());
  if (format == ExportFormat::Gif) return renderGifTo({scene}, options, 0, file, error);
  SceneFit fit;
  std::string why;
  if (!fitScene(scene, options.width, options.height, &fit, &why)) {
    *error = path + ": " + why;
    abandonSafeFile(file);
    return 0;
  }
  FdSink sink{file->fd};
  cairo_status_t status = CAIRO_STATUS_SUCCESS;
  if (format == ExportFormat::Svg) {
    std::string document = svgDocument(scene, fit);
    if (!sink.put(document.data(), document.size())) status = CAIRO_STATUS_WRITE_ERROR;
  } else {
    status = format == ExportFormat::Png ? writePng(scene, fit, &sink) : writePdf(scene, fit, &sink);
  }
  if (status != CAIRO_STATUS_SUCCESS || sink.error) {
    abandonSafeFile(file);
    *error = path + ": " + (sink.error ? std::strerror(sink.error) : cairo_status_to_string(status));
    return 0;
  }
  return commitSafeFile(file, error);
}

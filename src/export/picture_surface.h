// picture_surface.h - the RGB image surface cairo draws a picture on, its
// pixels in PixelMemory, made ready before drawing in place of page by page
// as cairo first paints them.
#pragma once
#include <cairo.h>

#include "platform/memory/pixel_memory.h"

class PictureSurface {
 public:
  PictureSurface(int width, int height)
      : memory_(static_cast<size_t>(cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, width > 0 ? width : 1)) *
                static_cast<size_t>(height > 0 ? height : 1)),
        surface_(memory_.data()
                     ? cairo_image_surface_create_for_data(memory_.data(), CAIRO_FORMAT_RGB24, width, height,
                                                           cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, width))
                     : cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)) {}
  ~PictureSurface() { cairo_surface_destroy(surface_); }
  PictureSurface(const PictureSurface &) = delete;
  PictureSurface &operator=(const PictureSurface &) = delete;

  // Never null; its status says whether it could be made.
  cairo_surface_t *get() const { return surface_; }

 private:
  PixelMemory memory_;
  cairo_surface_t *surface_;
};

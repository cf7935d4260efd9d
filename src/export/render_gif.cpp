// render_gif.cpp - scenes to GIFs. A still is drawn antialiased by cairo and
// mapped onto the export palette (the 16 colours and their blends). An
// animation is drawn without antialiasing in a palette chosen once for all
// its frames, the background and the colours they draw in: a turn's frames
// then differ in few pixels of few colours, which keeps the file small.
// gif_writer stores the frames.
#include <cairo.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "export/cairo_scene.h"
#include "export/export.h"
#include "export/gif_palette.h"
#include "export/gif_writer.h"
#include "export/picture_surface.h"
#include "export/row_difference.h"
#include "export/scene_layout.h"
#include "platform/files/safe_file.h"

namespace {

// Draws the frames in turn, each on the next of three surfaces, one frame
// ahead on a thread of its own while the main thread maps the frame before
// onto the palette and stores it: cairo's drawing and the GIF's encoding take
// about as long. Only the pixels of each row from its first to its last that
// differ from the frame before are mapped, as the indexes already hold that
// frame. Where no thread can be started, each frame is drawn when it is due.
class FrameDrawer {
 public:
  FrameDrawer(const std::vector<Scene> &frames, int width, int height, cairo_antialias_t antialias,
              PaletteMapper &mapper)
      : frames_(frames), antialias_(antialias), mapper_(mapper), whys_(frames.size()) {
    // Three surfaces at most: the frame being drawn, the one being mapped and
    // the one before it.
    surfaces_.resize(std::min<size_t>(frames.size(), 3));
    for (std::unique_ptr<PictureSurface> &surface : surfaces_) {
      surface = std::make_unique<PictureSurface>(width, height);
      if (cairo_surface_status(surface->get()) != CAIRO_STATUS_SUCCESS && failure_.empty())
        failure_ = cairoFailure(cairo_surface_status(surface->get()));
    }
    if (!failure_.empty() || frames.size() < 2) return;
    try {
      ahead_ = std::thread([this] { drawAhead(); });
    } catch (const std::system_error &) {
    }
  }
  FrameDrawer(const FrameDrawer &) = delete;
  FrameDrawer &operator=(const FrameDrawer &) = delete;
  ~FrameDrawer() {
    if (!ahead_.joinable()) return;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    changed_.notify_all();
    ahead_.join();
  }

  // Empty, or why the surfaces could not be made.
  const std::string &status() const { return failure_; }

  // Frame k (0, 1, 2 ... in turn) into indexes, which hold frame k - 1.
  std::string draw(size_t k, std::vector<uint8_t> &indexes) {
    std::string why;
    if (!ahead_.joinable()) {
      why = paint(k);
    } else {
      std::unique_lock<std::mutex> lock(mutex_);
      allowed_ = k + 1;  // frame k - 1 is done with: its surface takes frame k + 2
      changed_.notify_all();
      changed_.wait(lock, [&] { return painted_ > k; });
      why = whys_[k];
    }
    if (!why.empty()) return why;
    cairo_surface_t *surface = surfaceOf(k), *before = k > 0 ? surfaceOf(k - 1) : nullptr;
    const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    auto row = [&](cairo_surface_t *from, int y) {
      return cairo_image_surface_get_data(from) + static_cast<size_t>(y) * static_cast<size_t>(stride);
    };
    constexpr int pixelBytes = 4;
    for (int y = 0; y < height; y++) {
      const uint8_t *now = row(surface, y);
      int left = 0, right = width - 1;
      if (before) {
        const uint8_t *was = row(before, y);
        left = firstDifference(now, was, 0, width * pixelBytes) / pixelBytes;
        if (left == width) continue;
        right = lastDifference(now, was, width * pixelBytes - 1, left * pixelBytes) / pixelBytes;
      }
      mapper_.mapPixels(reinterpret_cast<const uint32_t *>(now) + left, static_cast<size_t>(right - left + 1),
                        indexes.data() + static_cast<size_t>(y) * width + left);
    }
    return "";
  }

 private:
  cairo_surface_t *surfaceOf(size_t k) const { return surfaces_[k % surfaces_.size()]->get(); }

  // The drawing thread: each frame as soon as its surface is free.
  void drawAhead() {
    for (size_t k = 0; k < frames_.size(); k++) {
      {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [&] { return stop_ || allowed_ >= k; });
        if (stop_) return;
      }
      std::string why;
      try {
        why = paint(k);
      } catch (const std::bad_alloc &) {
        why = std::strerror(ENOMEM);
      }
      {
        std::lock_guard<std::mutex> lock(mutex_);
        whys_[k] = why;
        painted_ = k + 1;
      }
      changed_.notify_all();
    }
  }

  // Draws frame k on its surface. Empty, or what failed.
  std::string paint(size_t k) {
    cairo_surface_t *surface = surfaceOf(k);
    SceneFit fit;
    std::string why;
    if (!fitScene(frames_[k], cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface), &fit,
                  &why))
      return why;
    cairo_t *cr = cairo_create(surface);
    drawScene(cr, frames_[k], fit, antialias_);
    cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    if (status != CAIRO_STATUS_SUCCESS) return cairoFailure(status);
    cairo_surface_flush(surface);
    return "";
  }

  const std::vector<Scene> &frames_;
  cairo_antialias_t antialias_;
  PaletteMapper &mapper_;
  std::vector<std::unique_ptr<PictureSurface>> surfaces_;
  std::thread ahead_;
  std::mutex mutex_;
  std::condition_variable changed_;
  size_t allowed_ = 0;             // the drawing thread may draw frames up to this one
  size_t painted_ = 0;             // frames drawn so far
  std::vector<std::string> whys_;  // per frame drawn, empty or what failed
  std::string failure_;
  bool stop_ = false;
};

// The palette of an animation: the background first, then each colour the
// frames draw in.
std::vector<SceneRgb> animationColours(const std::vector<Scene> &frames, SceneBackground background) {
  bool used[16] = {};
  auto use = [&](int colour) { used[colour & 15] = true; };
  for (const Scene &scene : frames) {
    for (const ScenePolyline &line : scene.polylines) use(line.colour);
    for (const SceneCircle &circle : scene.circles) use(circle.colour);
    for (const SceneBox &box : scene.boxes) use(box.colour);
    for (const SceneText &text : scene.texts) use(text.colour);
  }
  std::vector<SceneRgb> colours{backgroundRgb(background)};
  for (int c = 0; c < 16; c++) {
    SceneRgb rgb = drawnColour(c, background);
    if (used[c] && std::find(colours.begin(), colours.end(), rgb) == colours.end()) colours.push_back(rgb);
  }
  return colours;
}

uint32_t packed(SceneRgb rgb) { return uint32_t{rgb.r} << 16 | uint32_t{rgb.g} << 8 | rgb.b; }

}  // namespace

int renderGif(const std::vector<Scene> &frames, const ExportOptions &options, int delayCentiseconds, const char *path,
              std::string *error) {
  SafeFile file;
  if (!openSafeFile(path, &file, error)) return 0;
  return renderGifTo(frames, options, delayCentiseconds, &file, error);
}

int renderGifTo(const std::vector<Scene> &frames, const ExportOptions &options, int delayCentiseconds, SafeFile *file,
                std::string *error) {
  std::string why = frames.empty() ? "no frames to write" : "";
  SceneFit fit;
  for (const Scene &scene : frames)
    if (why.empty()) fitScene(scene, options.width, options.height, &fit, &why);
  if (!why.empty()) {
    abandonSafeFile(file);
    *error = file->path + ": " + why;
    return 0;
  }
  const SceneBackground background = frames[0].background;
  const bool animated = frames.size() > 1;
  GifPalette palette = gifPalette(background);
  GifLayout layout;
  layout.width = options.width;
  layout.height = options.height;
  if (animated) {
    // Entries past the chosen colours repeat the first, which the nearest
    // colour search then never picks.
    layout.colours = animationColours(frames, background);
    for (size_t k = 0; k < 256; k++) palette.colours[k] = layout.colours[k < layout.colours.size() ? k : 0];
    layout.transparentIndex = static_cast<int>(layout.colours.size());
  } else {
    layout.colours.assign(std::begin(palette.colours), std::end(palette.colours));
  }
  PaletteMapper mapper(palette);
  layout.backgroundIndex = mapper.nearest(packed(backgroundRgb(background)));
  layout.delayCentiseconds = delayCentiseconds;
  // A still's 4x4 sampling gives about as many shades as its palette keeps.
  const cairo_antialias_t antialias = animated ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_FAST;

  FrameDrawer drawer(frames, options.width, options.height, antialias, mapper);
  if (const std::string &failed = drawer.status(); !failed.empty()) {
    abandonSafeFile(file);
    *error = file->path + ": " + failed;
    return 0;
  }
  return writeGifFile(
      file, layout, frames.size(), [&](size_t k, std::vector<uint8_t> &indexes) { return drawer.draw(k, indexes); },
      error);
}

// svg_only_export.cpp - the export of the browser's build, which has no
// cairo or giflib: scenes are written as SVG; PNG, PDF and GIF files of
// scenes are refused with a reason (the browser saves PNGs of the graphics
// page with its own encoder instead).
#include "export/export.h"
#include "export/scene_file.h"
#include "export/svg_scene.h"
#include "platform/files/safe_file.h"

namespace {
constexpr char ONLY_SVG[] = "only SVG pictures can be written here";

int refuse(SafeFile *file, const std::string &path, std::string *error) {
  if (file) abandonSafeFile(file);
  *error = path + ": " + ONLY_SVG;
  return 0;
}
}  // namespace

int exportWritesRasterPictures() { return 0; }

int renderSceneTo(const Scene &scene, const ExportOptions &options, SafeFile *file, std::string *error) {
  if (exportFormatOf(file->path.c_str()) != ExportFormat::Svg) return refuse(file, file->path, error);
  auto encode = [&](const SceneFit &fit, FdSink *sink) -> std::string {
    std::string document = svgDocument(scene, fit);
    sink->put(document.data(), document.size());
    return "";
  };
  return encodeSceneTo(scene, options, file, encode, error);
}

int renderGif(const std::vector<Scene> &, const ExportOptions &, int, const char *path, std::string *error) {
  return refuse(nullptr, path, error);
}

int renderGifTo(const std::vector<Scene> &, const ExportOptions &, int, SafeFile *file, std::string *error) {
  return refuse(file, file->path, error);
}

int renderNativeGif(const std::vector<std::vector<uint8_t>> &, int, int, const NativePalette &, int, const char *path,
                    std::string *error) {
  return refuse(nullptr, path, error);
}

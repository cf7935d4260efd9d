// scene_file.cpp - one scene to a named picture file: the format checked,
// the safe file opened, fitted, encoded and committed (scene_file.h); the
// encoders themselves are the build's (renderSceneTo).
#include "export/scene_file.h"

#include <cstring>

#include "platform/files/safe_file.h"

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

int encodeSceneTo(const Scene &scene, const ExportOptions &options, SafeFile *file, const SceneEncoder &encode,
                  std::string *error) {
  const std::string &path = file->path;
  SceneFit fit;
  std::string why;
  if (!fitScene(scene, options.width, options.height, &fit, &why)) {
    *error = path + ": " + why;
    abandonSafeFile(file);
    return 0;
  }
  FdSink sink{file->fd};
  why = encode(fit, &sink);
  if (!why.empty() || sink.error) {
    abandonSafeFile(file);
    *error = path + ": " + (sink.error ? std::strerror(sink.error) : why);
    return 0;
  }
  return commitSafeFile(file, error);
}

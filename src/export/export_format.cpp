// export_format.cpp - the output formats by file name extension, the one
// table that both the exporters and the render command go by.
#include <strings.h>

#include <cstring>

#include "export/export.h"

namespace {
struct FormatName {
  const char *extension;
  ExportFormat format;
};
constexpr FormatName FORMATS[] = {
    {".png", ExportFormat::Png}, {".svg", ExportFormat::Svg},           {".pdf", ExportFormat::Pdf},
    {".gif", ExportFormat::Gif}, {".prn", ExportFormat::PrinterStream},
};
}  // namespace

ExportFormat exportFormatOf(const char *path) {
  const char *slash = std::strrchr(path, '/');
  const char *dot = std::strrchr(slash ? slash + 1 : path, '.');
  if (dot)
    for (const FormatName &f : FORMATS)
      if (strcasecmp(dot, f.extension) == 0) return f.format;
  return ExportFormat::Unknown;
}

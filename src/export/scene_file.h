// scene_file.h - the part of writing one scene to a file that every picture
// format shares: the scene fitted to the picture's size, the encoder's bytes
// into the opened safe file, any failure reported with the file's name and
// the file abandoned, else committed.
#pragma once
#include <functional>
#include <string>

#include "export/export.h"
#include "export/fd_sink.h"
#include "export/scene_layout.h"

// An encoder: writes the fitted scene into sink; returns "" when done, else
// why not (a write error the sink keeps is reported from the sink).
using SceneEncoder = std::function<std::string(const SceneFit &fit, FdSink *sink)>;

// Fits scene into options' size and writes it with encode into file (opened
// by openSafeFile or openNewFile). Returns 1 when committed, or 0 with
// *error set and nothing left behind.
int encodeSceneTo(const Scene &scene, const ExportOptions &options, SafeFile *file, const SceneEncoder &encode,
                  std::string *error);

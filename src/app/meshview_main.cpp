// meshview_main.cpp - the program entry: reads the command line, which
// chooses how the platform is provided (terminal or key script, adapter,
// graphics output), the graph file, or asks for a picture file, sets the
// program up as it asks, then runs start-up, which never returns, or the
// render.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "app/app.h"
#include "app/command_line.h"
#include "app/render_command.h"
#include "meshview_version.h"
#include "io/graph_file_path.h"
#include "platform/command_line/option_table.h"
#include "platform/console/interactive_front_end.h"
#include "platform/files/live_temporaries.h"
#include "platform/ports/printer_port.h"
#include "platform/script/headless.h"

namespace {
const char PROGRAM[] = "meshview";

// The render, with running out of memory a failure of the run like any other.
int render(const RenderOptions &o) {
  try {
    return renderCommand(o);
  } catch (const std::bad_alloc &) {
    std::fprintf(stderr, "%s: %s: %s\n", PROGRAM, o.out.c_str(), std::strerror(ENOMEM));
    return 1;
  }
}
}  // namespace

int main(int argc, char **argv) {
  resetProgramState();
  ignoreBrokenPipes();  // a printer pipe whose reader went away is an error to report, not the end
  MeshviewOptions options;
  std::string error;
  if (!readMeshviewOptions(argc, argv, &options, &error)) return reportUsageError(PROGRAM, error);
  if (options.help) {
    std::fputs(meshviewHelp().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::puts(MESHVIEW_VERSION_LINE);
    return 0;
  }
  std::string graphs = GRAPH_FILE_NAME;
  if (!options.graphs.empty() && !resolveGraphFilePath(options.graphs, &graphs, &error)) {
    std::fprintf(stderr, "%s: %s\n", PROGRAM, error.c_str());
    return 1;
  }
  applyMeshviewOptions(options);
  removeTemporariesOnEndingSignals();  // the terminal, once taken, puts its own handlers in place
  if (options.render) {
    options.renderOptions.graphs = graphs;
    return render(options.renderOptions);
  }
  chooseGraphFile(graphs);
  if (options.headless) {
    if (!startHeadless(options.script, &error)) return reportUsageError(PROGRAM, error);
  } else if (!interactiveFrontEndUsable(&error)) {
    return reportUsageError(PROGRAM, error);
  }
  startProgram(options.plot ? &*options.plot : nullptr);
}

// command_line.h - meshview's command line: the table of its options, the
// record they fill, and the one place that record is applied to the program.
#pragma once
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/render_command.h"
#include "platform/command_line/option_table.h"
#include "platform/memory/memory.h"

// Everything the command line asks for.
struct MeshviewOptions {
  bool help = false, version = false;
  bool headless = false;
  std::string script;  // the key script of a headless run
  long memory = DEFAULT_POOL_CAPACITY;
  const char *adapter = nullptr;   // one of ADAPTER_NAMES; null: as detected
  const char *graphics = nullptr;  // one of GRAPHICS_OUTPUT_NAMES; null: auto
  std::optional<int> fps;
  std::vector<std::string> ports;  // "NAME=PATH", in the order given
  std::string graphs;              // the graph file as given (PATH or --graphs); empty: graph.dat
  std::optional<FormulaSurface> plot;
  bool render = false;
  RenderOptions renderOptions;
};

// The largest key script file read.
constexpr long MAX_KEY_SCRIPT_BYTES = 1L << 20;

// meshview's options, in the order --help lists them.
std::span<const CommandOption> meshviewOptionTable();

// Reads the command line into *options, key script files included, and
// checks that a --plot formula and its bounds compile; sets no program state
// but the compiler's. Returns 1, or 0 with the usage error in *error.
int readMeshviewOptions(int argc, char *const *argv, MeshviewOptions *options, std::string *error);

// The text of meshview --help.
std::string meshviewHelp();

// Sets up the program as the options ask: the memory pool, the emulated
// adapter, the graphics output and its frame rate, the printer ports.
void applyMeshviewOptions(const MeshviewOptions &options);

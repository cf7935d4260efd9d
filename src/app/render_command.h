// render_command.h - `meshview --render GRAPH --out FILE [options]`: one
// graph of graph.dat drawn to a picture file without opening the terminal.
#pragma once
#include <optional>
#include <string>

#include "export/picture_extras.h"
#include "export/scene.h"
#include "io/graph_file.h"
#include "model/formula_graph.h"

// The largest picture side --size takes: a picture of that size still fits
// in memory (about 256 MiB of pixels) while it is drawn.
constexpr int MAX_PICTURE_SIDE = 8192;

// What the render options ask for (meshview's command line fills it).
struct RenderOptions {
  std::string graph, out, graphs = GRAPH_FILE_NAME;
  int width = 1280, height = 960;
  int azimuth = -1, elevation = -1;  // -1: the graph's own view
  int axes = 1, labels = 0, colour = -1;
  SceneBackground background = SceneBackground::Black;
  int native = 0, turnStep = -1, printer = -1, hidden = 0;
  std::string quality = "draft";
  std::optional<FormulaSurface> plot;  // draw this surface alone: no graph file, no setup file
  PictureExtras extras;                // ticks, title, legend, a fitted view
};

// Checks that the options make a render: a graph or a plot, an output whose
// extension names a format, --native only for PNG and GIF, the picture
// extras only for pictures drawn from the scene, a legend not with colours
// off. Returns 1, or 0 with *error (a usage error).
int checkRenderOptions(const RenderOptions &o, std::string *error);
// Runs the render; returns the exit status: 0 written, 1 graph.dat or
// setup.dat refused or the output not written (the reason on standard
// error), 2 no such graph or a quality the printer lacks.
int renderCommand(const RenderOptions &o);

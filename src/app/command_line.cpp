// command_line.cpp - meshview's option table and --help, reading the
// command line into a MeshviewOptions record (key script files included),
// and applying the record to the program.
#include "app/command_line.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "model/formula_graph.h"
#include "model/settings.h"
#include "platform/command_line/whole_number.h"
#include "platform/files/read_file.h"
#include "platform/graphics/graphics.h"
#include "platform/ports/printer_port.h"

namespace {

// The codes of the options: those of any run, those of a run with the
// menus (in the terminal or headless), those of a render.
enum MeshviewOptionId {
  // The order of these ids carries meaning: readMeshviewOptions compares them with
  // FIRST_MENU_OPTION and FIRST_RENDER_OPTION to decide which options go together. The ids before
  // the first mark are accepted with or without a render.
  OPT_MEMORY,
  OPT_ADAPTER,
  OPT_HELP,
  OPT_VERSION,
  OPT_GRAPHS,
  OPT_PLOT,
  OPT_RANGE,
  // An id from here up to FIRST_RENDER_OPTION is refused when a picture file is being made. The
  // mark shares its value with OPT_KEYS, so an option added to this group goes after it.
  FIRST_MENU_OPTION,
  OPT_KEYS = FIRST_MENU_OPTION,
  OPT_KEYS_FILE,
  OPT_GRAPHICS,
  OPT_FPS,
  OPT_PORT,
  // From here to the end of the list an id is refused unless the run renders, so a new option
  // placed last becomes a render option.
  FIRST_RENDER_OPTION,
  OPT_RENDER = FIRST_RENDER_OPTION,
  OPT_OUT,
  OPT_SIZE,
  OPT_AZIMUTH,
  OPT_ELEVATION,
  OPT_AXES,
  OPT_LABELS,
  OPT_COLOUR,
  OPT_BACKGROUND,
  OPT_NATIVE,
  OPT_HIDDEN,
  OPT_TURN_STEP,
  OPT_PRINTER,
  OPT_QUALITY,
  OPT_TICKS,
  OPT_TITLE,
  OPT_LEGEND,
  OPT_FIT,
};

// takeOption tests for choice 0, so "on" has to stay first.
const char *const ON_OFF[] = {"on", "off", nullptr};
const char *const BACKGROUNDS[] = {"black", "white", nullptr};  // ORDER SceneBackground
const char *const PRINTERS[] = {"9pin", "24pin", nullptr};
// Indexed by the choice found in PRINTERS, so a printer added there needs its type at the same
// position here.
const int16_t PRINTER_TYPES[] = {Star9Pin, Star24Pin};  // ORDER PRINTERS
const char *const QUALITIES[] = {"draft", "medium", "high", nullptr};

constexpr OptionValue FLAG = OptionValue::None, TEXT = OptionValue::Text, CHOICE = OptionValue::Choice,
                      NUMBER = OptionValue::Number;

// Each row holds id, name, kind of value, value name, choices, lowest and highest number, and help
// text. takeOption casts numbers without testing them again, so the bounds here must fit the
// fields they end up in. The row with a null name is a heading, and its id 0 equals OPT_MEMORY, so
// an id alone doesn't tell the two apart.
const CommandOption OPTIONS[] = {
    {OPT_KEYS, "--keys", TEXT, "TEXT", nullptr, 0, 0, "run headless, typing the key script TEXT"},
    {OPT_KEYS_FILE, "--keys-file", TEXT, "PATH", nullptr, 0, 0,
     "run headless with the key script in PATH (its last line end dropped)"},
    {OPT_MEMORY, "--memory", NUMBER, "BYTES", nullptr, 1, INT32_MAX,
     "size of the program's memory pool (default 8000000)"},
    {OPT_ADAPTER, "--adapter", CHOICE, "NAME", ADAPTER_NAMES, 0, 0, "graphics adapter to emulate (default vga)"},
    {OPT_GRAPHICS, "--graphics", CHOICE, "HOW", GRAPHICS_OUTPUT_NAMES, 0, 0,
     "how the terminal shows graphics (default auto)"},
    {OPT_FPS, "--fps", NUMBER, "N", nullptr, 1, 1000, "most pictures shown per second in continuous motion (30)"},
    {OPT_PORT, "--port", TEXT, "NAME=PATH", nullptr, 0, 0,
     "send printer port NAME (LPT1, LPT2, COM1..COM4) to PATH (default lpt1.prn ..)"},
    {OPT_GRAPHS, "--graphs", TEXT, "PATH", nullptr, 0, 0,
     "the graph file to work on (default graph.dat; a directory: its graph.dat); also meshview PATH"},
    {OPT_PLOT, "--plot", TEXT, "FORMULA", nullptr, 0, 0,
     "the surface z = FORMULA with 40 data points: with --out drawn into FILE as --render would, "
     "otherwise shown in graphing mode as a new graph after the graph file's"},
    {OPT_RANGE, "--range", TEXT, "XMIN:XMAX[,YMIN:YMAX]", nullptr, 0, 0,
     "--plot's bounds, each an expression such as -PI (default -2:2; y as x when only x is given)"},
    {OPT_HELP, "--help", FLAG, nullptr, nullptr, 0, 0, "show this text"},
    {OPT_VERSION, "--version", FLAG, nullptr, nullptr, 0, 0, "show the version"},
    {0, nullptr, FLAG, nullptr, nullptr, 0, 0, "Pictures (with --adapter and --memory as above):"},
    {OPT_RENDER, "--render", TEXT, "GRAPH", nullptr, 0, 0,
     "draw graph GRAPH (its position or its name) into a file instead of starting the menus"},
    {OPT_OUT, "--out", TEXT, "FILE", nullptr, 0, 0,
     "the file: .png, .svg, .pdf, .gif (a turn) or .prn (the printer stream)"},
    {OPT_SIZE, "--size", TEXT, "WxH", nullptr, 0, 0, "picture size in pixels (default 1280x960)"},
    {OPT_AZIMUTH, "--azimuth", NUMBER, "DEG", nullptr, -3600, 3600, "the view's azimuth (default: the graph's)"},
    {OPT_ELEVATION, "--elevation", NUMBER, "DEG", nullptr, -3600, 3600, "the view's elevation (default: the graph's)"},
    {OPT_AXES, "--axes", CHOICE, nullptr, ON_OFF, 0, 0, "the axes (default on)"},
    {OPT_LABELS, "--labels", CHOICE, nullptr, ON_OFF, 0, 0, "circled axis tips and letters (default off)"},
    {OPT_COLOUR, "--colour", CHOICE, nullptr, ON_OFF, 0, 0, "height colours (default: as the setup says)"},
    {OPT_BACKGROUND, "--background", CHOICE, nullptr, BACKGROUNDS, 0, 0, "the background (default black)"},
    {OPT_NATIVE, "--native", FLAG, nullptr, nullptr, 0, 0, "PNG and GIF: the emulated adapter's graphics page exactly"},
    {OPT_HIDDEN, "--hidden", FLAG, nullptr, nullptr, 0, 0, "hidden lines removed"},
    {OPT_TICKS, "--ticks", FLAG, nullptr, nullptr, 0, 0, "round numbers and tick marks along the axes"},
    {OPT_TITLE, "--title", TEXT, "TEXT", nullptr, 0, 0, "a title above the picture"},
    {OPT_LEGEND, "--legend", FLAG, nullptr, nullptr, 0, 0,
     "the height colours as a bar from the lowest to the highest height (colours on)"},
    {OPT_FIT, "--fit", FLAG, nullptr, nullptr, 0, 0, "each axis scaled so the graph fills a cube"},
    {OPT_TURN_STEP, "--turn-step", NUMBER, "DEG", nullptr, 1, 180,
     "GIF: the turn per frame (default: the setup's angle step)"},
    {OPT_PRINTER, "--printer", CHOICE, nullptr, PRINTERS, 0, 0, ".prn: the printer (default: the setup's)"},
    {OPT_QUALITY, "--quality", CHOICE, nullptr, QUALITIES, 0, 0, ".prn: the print quality (default draft)"},
};

const char HELP_HEAD[] =
    "Usage: meshview [options] [PATH]\n"
    "       meshview --render GRAPH --out FILE [options] [PATH]\n"
    "       meshview --plot FORMULA [--range XMIN:XMAX[,YMIN:YMAX]] [--out FILE] [options]\n"
    "Draws wire-frame pictures of curves and surfaces in the terminal, or one\n"
    "graph into a picture file. PATH is the graph file (as --graphs PATH).\n"
    "\n";

const char HELP_TAIL[] =
    "\n"
    "Key scripts: characters are keys; <Enter> <Esc> <Bksp> <Tab> <Up> <Down> <Left>\n"
    "<Right> <Home> <End> <PgUp> <PgDn> <Del> <F1> name keys; <0xNN> is a key code;\n"
    "<< is '<'. <screen:PATH> and <attrs:PATH> dump the text screen, <picture:PATH>\n"
    "the graphics page as PNG; <ahead:N>, <idle:N> and <wait> time the keys\n"
    "(each <wait> moves the actions after it into the next whole-second wait).\n"
    "<mouse:press:C,R>, <mouse:drag:C,R>, <mouse:release:C,R> (left button) and\n"
    "<wheel:up:C,R>, <wheel:down:C,R> are mouse events at cell column C, row R\n"
    "of the 80x25 screen, both from 0.\n"
    "A headless run that uses up its script ends with exit status 3.\n";

// The key script in a file, without the file's last line end.
int readKeyScript(const char *path, std::string *script, std::string *error) {
  if (!readUserFile(path, MAX_KEY_SCRIPT_BYTES, script, error)) {
    *error = "key script " + *error;
    return 0;
  }
  // Only one line feed goes: a file holding "ab" and two line ends still yields "ab" with one. An
  // empty file gives an empty script, which back() must not be called on.
  if (!script->empty() && script->back() == '\n') script->pop_back();
  return 1;
}

// Reads --size WxH into the render options.
int readSize(const char *text, RenderOptions *o, std::string *error) {
  // The first x divides the text: "1280x960" gives "1280" before it and "960" after it.
  const char *x = std::strchr(text, 'x');
  long long width, height;
  // The test for a missing x comes first because the string built next runs from text to x. That
  // temporary string lives until the whole condition is evaluated, long enough for the call that
  // reads it.
  if (!x || !readWholeNumber(std::string(text, x).c_str(), 1, MAX_PICTURE_SIDE, &width) ||
      !readWholeNumber(x + 1, 1, MAX_PICTURE_SIDE, &height)) {
    *error = "--size needs WIDTHxHEIGHT (1 to " + std::to_string(MAX_PICTURE_SIDE) + " each), not " + text;
    return 0;
  }
  // Stored only once both sides have been read, so a bad height doesn't leave a new width behind.
  o->width = static_cast<int>(width);
  o->height = static_cast<int>(height);
  return 1;
}

// Reads --range XMIN:XMAX[,YMIN:YMAX] into the bounds of the plot; the y
// bounds are the x bounds when only those are given.
int readRange(const char *text, FormulaSurface *plot, std::string *error) {
  std::string all = text, x = all, y;
  size_t comma = all.find(',');
  // Splits at the first comma: "0:1,2:3" gives x "0:1" and y "2:3".
  if (comma != std::string::npos) x = all.substr(0, comma), y = all.substr(comma + 1);
  // Accepts a part with exactly one colon and something other than spaces on both sides, so
  // "1:2:3" and " :2" fail. The bounds stay text here, as they may be expressions.
  auto split = [](const std::string &part, std::string *low, std::string *high) -> bool {
    size_t colon = part.find(':');
    if (colon == std::string::npos || part.find(':', colon + 1) != std::string::npos) return false;
    *low = part.substr(0, colon);
    *high = part.substr(colon + 1);
    return low->find_first_not_of(' ') != std::string::npos && high->find_first_not_of(' ') != std::string::npos;
  };
  // y is split whenever there was a comma, even with nothing after it, so "-2:2," is an error and
  // doesn't fall back to the x bounds.
  if (!split(x, &plot->xMin, &plot->xMax) || (comma != std::string::npos && !split(y, &plot->yMin, &plot->yMax))) {
    *error = std::string("--range needs XMIN:XMAX or XMIN:XMAX,YMIN:YMAX, not ") + text;
    return 0;
  }
  // Also overwrites y bounds from an earlier --range: "-1:1,0:3" followed by "-2:2" ends with y
  // from -2 to 2.
  if (comma == std::string::npos) plot->yMin = plot->xMin, plot->yMax = plot->xMax;
  return 1;
}

// Fills the record from one given option.
int takeOption(const GivenOption &given, MeshviewOptions *o, std::string *error) {
  RenderOptions &r = o->renderOptions;
  // Brings an angle into 0 to 359. The remainder of a negative number is negative or zero in C++,
  // hence the added turn: -90 gives -90, then 270, and 270 stays; -3600 gives 0.
  auto degrees = [&] { return static_cast<int>((given.number % 360 + 360) % 360); };
  switch (given.option->id) {
    case OPT_HELP: o->help = true; break;
    case OPT_VERSION: o->version = true; break;
    case OPT_MEMORY: o->memory = static_cast<long>(given.number); break;
    // The choice is an index into the same array the option's table row names, so the two must
    // stay paired; --graphics works likewise.
    case OPT_ADAPTER: o->adapter = ADAPTER_NAMES[given.choice]; break;
    case OPT_GRAPHICS: o->graphics = GRAPHICS_OUTPUT_NAMES[given.choice]; break;
    case OPT_FPS: o->fps = static_cast<int>(given.number); break;
    case OPT_KEYS:
      // --keys and --keys-file fill the same script, so the later one on the command line replaces
      // the earlier.
      o->headless = true;
      o->script = given.text;
      break;
    case OPT_KEYS_FILE: o->headless = true; return readKeyScript(given.text, &o->script, error);
    case OPT_PORT: {
      int port;
      std::string path;
      // Parsed only to report a bad value now; the port and path are dropped, and
      // applyMeshviewOptions hands the original text to setPortDestination.
      if (!readPortDestination(given.text, &port, &path)) {
        *error = std::string("--port needs NAME=PATH, not ") + given.text;
        return 0;
      }
      o->ports.push_back(given.text);
      break;
    }
    case OPT_RENDER:
      o->render = true;
      r.graph = given.text;
      break;
    case OPT_OUT: r.out = given.text; break;
    case OPT_GRAPHS: o->graphs = given.text; break;
    case OPT_PLOT:
      // --plot and --range may come in either order, so whichever is first creates the record and
      // the other must not reset it.
      if (!o->plot) o->plot = FormulaSurface{};
      o->plot->formula = given.text;
      break;
    case OPT_RANGE:
      if (!o->plot) o->plot = FormulaSurface{};
      return readRange(given.text, &*o->plot, error);
    case OPT_SIZE: return readSize(given.text, &r, error);
    case OPT_AZIMUTH: r.azimuth = degrees(); break;
    case OPT_ELEVATION: r.elevation = degrees(); break;
    case OPT_AXES: r.axes = given.choice == 0; break;
    case OPT_LABELS: r.labels = given.choice == 0; break;
    case OPT_COLOUR: r.colour = given.choice == 0; break;
    // The index is cast straight to the enum, which is why BACKGROUNDS has to follow its order.
    case OPT_BACKGROUND: r.background = static_cast<SceneBackground>(given.choice); break;
    case OPT_NATIVE: r.native = 1; break;
    case OPT_HIDDEN: r.hidden = 1; break;
    case OPT_TICKS: r.extras.ticks = true; break;
    case OPT_TITLE: r.extras.title = given.text; break;
    case OPT_LEGEND: r.extras.legend = true; break;
    case OPT_FIT: r.extras.fitted = true; break;
    case OPT_TURN_STEP: r.turnStep = static_cast<int>(given.number); break;
    case OPT_PRINTER: r.printer = PRINTER_TYPES[given.choice]; break;
    // Kept as the word itself, unlike the printer, which is turned into a type code.
    case OPT_QUALITY: r.quality = given.text; break;
  }
  return 1;
}

}  // namespace

std::span<const CommandOption> meshviewOptionTable() { return OPTIONS; }

// Works in stages: split the arguments by the table, answer --help or --version, check which
// options go together, take each value, then check what needs the finished record. The first error
// found ends the reading, and the record may then be partly filled.
int readMeshviewOptions(int argc, char *const *argv, MeshviewOptions *o, std::string *error) {
  CommandLine line;
  if (!readCommandLine(argc, argv, OPTIONS, &line, error)) return 0;
  *o = MeshviewOptions{};
  // Whichever of the two comes first wins, and the combination checks below are skipped, so
  // "--help --range 0:1" shows the help. Arguments that readCommandLine rejects are still errors.
  for (const GivenOption &given : line.options)
    if (given.option->id == OPT_HELP || given.option->id == OPT_VERSION) return takeOption(given, o, error);
  if (line.operands.size() > 1) {
    *error = std::string("unexpected argument ") + line.operands[1];
    return 0;
  }
  // Counts occurrences instead of stopping at the first, because the graph file check needs to see
  // repeats.
  auto given = [&](int id) {
    int count = 0;
    for (const GivenOption &g : line.options) count += g.option->id == id;
    return count;
  };
  // The operand and --graphs name the same thing, so they are added up: "--graphs a b" counts 2
  // and is refused below.
  int plot = given(OPT_PLOT) > 0, graphFiles = given(OPT_GRAPHS) + static_cast<int>(line.operands.size());
  if (plot && given(OPT_RENDER)) {
    *error = "--render and --plot do not go together";
    return 0;
  }
  if (!plot && given(OPT_RANGE)) {
    *error = "--range goes with --plot";
    return 0;
  }
  if (graphFiles > 1) {
    *error = "the graph file is given more than once";
    return 0;
  }
  // Settled before the loop, whose checks depend on it whatever the order of the options. --plot
  // with --out renders without --render; --out alone doesn't, so the loop reports that it needs
  // --render.
  o->render = given(OPT_RENDER) || (plot && given(OPT_OUT));
  // A plot shown in graphing mode may still name a graph file, since it is added after that file's
  // graphs.
  if (plot && o->render && graphFiles) {
    *error = "--plot with --out reads no graph file";
    return 0;
  }
  const char *render = plot ? "--plot with --out" : "--render";
  // Each option is checked against the kind of run before its value is taken, so a --keys-file
  // given with --render is refused without opening the script.
  for (const GivenOption &g : line.options) {
    int id = g.option->id;
    if (o->render && id >= FIRST_MENU_OPTION && id < FIRST_RENDER_OPTION) {
      *error = std::string(g.option->name) + " does not go with " + render;
      return 0;
    }
    if (!o->render && id >= FIRST_RENDER_OPTION) {
      *error = std::string(g.option->name) + (plot ? " goes with --out" : " goes with --render");
      return 0;
    }
    if (!takeOption(g, o, error)) return 0;
  }
  // Can't overwrite a --graphs value, as the count above allows only one of the two.
  if (!line.operands.empty()) o->graphs = line.operands[0];
  // Has to wait until the loop is done, when both the formula and its bounds are in place.
  if (o->plot && !checkFormulaSurface(*o->plot, error)) {
    error->pop_back();  // the parser's last line end
    *error = "--plot: " + *error;
    return 0;
  }
  // The render options get their own copy, empty when there was no --plot. It must be set before
  // checkRenderOptions, which runs only for a render.
  o->renderOptions.plot = o->plot;
  return !o->render || checkRenderOptions(o->renderOptions, error);
}

// The option list is built from OPTIONS, so a new row appears in the help without editing the
// texts around it.
std::string meshviewHelp() { return HELP_HEAD + optionHelp(OPTIONS) + HELP_TAIL; }

// Adapter, graphics output and frame rate are touched only when given, leaving the program's own
// start values otherwise; the pool size is always set, from the record's default if need be. Ports
// are applied in the order given.
void applyMeshviewOptions(const MeshviewOptions &o) {
  setPoolCapacity(o.memory);
  if (o.adapter) setAdapterByName(o.adapter);
  if (o.graphics) setGraphicsOutputByName(o.graphics);
  if (o.fps) gfx.options.framesPerSecond = *o.fps;
  for (const std::string &port : o.ports) setPortDestination(port.c_str());
}

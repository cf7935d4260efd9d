// meshview_main.cpp - the program entry: reads the command line, which only chooses
// how the platform is provided (terminal or key script, adapter, graphics
// output), then runs start-up, which never returns.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "app/app.h"
#include "app/render_command.h"
#include "platform/console/frontend.h"
#include "platform/graphics/graphics.h"
#include "platform/memory.h"
#include "platform/ports/printer_port.h"
#include "platform/script/headless.h"

namespace {
const char USAGE[] =
    "Usage: meshview [options]\n"
    "Draws wire-frame pictures of curves and surfaces in the terminal.\n"
    "\n"
    "  --keys TEXT        run headless, typing the key script TEXT\n"
    "  --keys-file PATH   run headless with the key script in PATH\n"
    "  --memory BYTES     size of the program's memory pool (default 8000000)\n"
    "  --adapter NAME     graphics adapter to emulate: cga, mcga, ega, ega64, egamono,\n"
    "                     ibm8514, herc, att400, vga (default), pc3270 or none\n"
    "  --graphics HOW     how the terminal shows graphics: auto (default), braille,\n"
    "                     sixel or kitty\n"
    "  --fps N            most pictures shown per second in continuous motion (30)\n"
    "  --port NAME=PATH   printer port LPT1, LPT2, COM1..COM4 to PATH (lpt1.prn ..)\n"
    "  --render GRAPH --out FILE [--graphs PATH] [--size WxH] [--azimuth DEG]\n"
    "      [--elevation DEG] [--axes on|off] [--labels on|off] [--colour on|off]\n"
    "      [--background black|white] [--native] [--hidden] [--turn-step DEG]\n"
    "      [--printer 9pin|24pin] [--quality draft|medium|high]\n"
    "                     draw graph GRAPH (position or name) to FILE: .png, .svg,\n"
    "                     .pdf, .gif (a turn) or .prn (the printer stream)\n"
    "  --help             show this text\n"
    "  --version          show the version\n"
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

[[noreturn]] void usageError(const std::string &message) {
  std::fprintf(stderr, "meshview: %s\n(see meshview --help)\n", message.c_str());
  std::exit(2);
}

std::string readFile(const char *path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) usageError(std::string("cannot read key script ") + path);
  std::ostringstream text;
  text << in.rdbuf();
  std::string script = text.str();
  if (!script.empty() && script.back() == '\n') script.pop_back();  // the file's last line end
  return script;
}
}  // namespace

int main(int argc, char **argv) {
  resetProgramState();
  ignoreBrokenPipes();  // a printer pipe whose reader went away is an error to report, not the end
  if (isRenderCommand(argc, argv)) return renderCommand(argc, argv);
  std::string script;
  bool headless = false;
  for (int i = 1; i < argc; i++) {
    const char *arg = argv[i];
    auto value = [&]() -> const char * {
      if (i + 1 >= argc) usageError(std::string(arg) + " needs a value");
      return argv[++i];
    };
    if (!std::strcmp(arg, "--help")) {
      std::fputs(USAGE, stdout);
      return 0;
    } else if (!std::strcmp(arg, "--version")) {
      std::puts("Meshview v1.0");
      return 0;
    } else if (!std::strcmp(arg, "--keys")) {
      script = value();
      headless = true;
    } else if (!std::strcmp(arg, "--keys-file")) {
      script = readFile(value());
      headless = true;
    } else if (!std::strcmp(arg, "--memory")) {
      char *end = nullptr;
      long bytes = std::strtol(value(), &end, 10);
      if (*end || bytes <= 0) usageError("--memory needs a positive number of bytes");
      setPoolCapacity(bytes);
    } else if (!std::strcmp(arg, "--adapter")) {
      if (!setAdapterByName(value())) usageError(std::string("unknown adapter ") + argv[i]);
    } else if (!std::strcmp(arg, "--graphics")) {
      if (!setGraphicsOutputByName(value())) usageError(std::string("unknown graphics output ") + argv[i]);
    } else if (!std::strcmp(arg, "--fps")) {
      char *end = nullptr;
      long fps = std::strtol(value(), &end, 10);
      if (*end || fps < 1 || fps > 1000) usageError("--fps needs a number from 1 to 1000");
      graphicsFramesPerSecond = static_cast<int>(fps);
    } else if (!std::strcmp(arg, "--port")) {
      if (!setPortDestination(value())) usageError(std::string("--port needs NAME=PATH, not ") + argv[i]);
    } else {
      usageError(std::string("unknown option ") + arg);
    }
  }
  if (headless) {
    std::string error;
    if (!startHeadless(script, &error)) usageError(error);
  } else if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    usageError("needs a terminal (or --keys for a headless run)");
  }
  startProgram();
}

// completion_main.cpp - a build tool, not installed: prints the bash
// completion script of meshview or meshview-preview (the argument), made
// from the program's option table.
#include <cstdio>
#include <cstring>

#include "app/command_line.h"
#include "platform/command_line/bash_completion.h"
#include "print/preview.h"

int main(int argc, char **argv) {
  if (argc == 2 && !std::strcmp(argv[1], "meshview")) {
    std::fputs(bashCompletion("meshview", meshviewOptionTable(), Operands::None).c_str(), stdout);
  } else if (argc == 2 && !std::strcmp(argv[1], "meshview-preview")) {
    std::fputs(bashCompletion("meshview-preview", previewOptionTable(), Operands::Files).c_str(), stdout);
  } else {
    std::fprintf(stderr, "usage: meshview-completion meshview|meshview-preview\n");
    return 2;
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}

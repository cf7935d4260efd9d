// bash_completion.h - a program's bash completion script, made from the
// same option table its command line is read with, so that the installed
// completion offers exactly the options and option values the program takes.
#pragma once
#include <span>
#include <string>

#include "platform/command_line/option_table.h"

// What the program's arguments that are not options are.
enum class Operands {
  None,   // it takes none: only options are offered
  Files,  // file names
};

// The bash script that completes the program's command line: an option name
// after "-", a choice's words after its option ("--adapter eg" gives ega,
// ega64, egamono), file names after an option whose value name is PATH,
// FILE or PREFIX (and for file operands), nothing after other values.
std::string bashCompletion(const char *program, std::span<const CommandOption> table, Operands operands);

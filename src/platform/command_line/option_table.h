// option_table.h - the command-line reader the programs share. A program
// describes its options in a plain table (name, value, the values allowed,
// help line); the reader checks a command line against the table and hands
// back what was given, and the --help text is built from the same table.
// The reader sets nothing: each program fills its own options record from
// what it hands back.
#pragma once
#include <span>
#include <string>
#include <vector>

// What an option takes after its name.
enum class OptionValue {
  None,    // nothing: a flag
  Text,    // any text
  Choice,  // one of a fixed set of words
  Number,  // a whole number within bounds
};

// One row of a program's option table. A row without a name is a heading
// that starts a group of options in --help.
struct CommandOption {
  int id;                      // the program's code for the option
  const char *name;            // "--size"
  OptionValue value;           // what follows the name
  const char *valueName;       // "WxH"; for a choice, null shows the choices ("on|off")
  const char *const *choices;  // a choice's words, ending in null
  long long low, high;         // a number's bounds
  const char *help;            // what it does (for a heading, the heading)
};

// An option found on the command line.
struct GivenOption {
  const CommandOption *option;
  const char *text;  // the value as typed; null for a flag
  int choice;        // a choice: the index of the word among the choices
  long long number;  // a number: its value
};

// A command line read against a table.
struct CommandLine {
  std::vector<GivenOption> options;    // in the order given
  std::vector<const char *> operands;  // the arguments that are not options
};

// Reads argv[1..argc-1]: an argument starting with '-' (but "-" itself) is
// an option of the table, followed by its value when it takes one; "--" ends
// the options; anything else is an operand. Returns 1, or 0 with *error
// saying what was wrong ("unknown option --x", "--fps needs a value",
// "--fps needs a whole number from 1 to 1000, not x", "--axes needs on or
// off, not maybe").
int readCommandLine(int argc, char *const *argv, std::span<const CommandOption> table, CommandLine *line,
                    std::string *error);

// The option lines of --help for the table, in its order: the name and
// value from column 3, the help from column 22 (a line of its own when the
// name is longer), wrapped to 80 columns; a choice with a value name lists
// its words after the help. A heading is a line of its own after a blank.
std::string optionHelp(std::span<const CommandOption> table);

// Prints "PROGRAM: MESSAGE" and where to look for the options on standard
// error; returns 2, the exit status of a bad command line.
int reportUsageError(const char *program, const std::string &message);

// option_table.cpp - reading a command line against a program's option
// table, and the --help lines built from it.
#include "platform/command_line/option_table.h"

#include <cstdio>
#include <cstring>

#include "platform/command_line/whole_number.h"

namespace {

constexpr size_t HELP_COLUMN = 21;  // where the help text starts
constexpr size_t HELP_WIDTH = 80;

// "a, b or c".
std::string wordList(const char *const *words) {
  std::string list;
  for (int k = 0; words[k]; k++) {
    // Looking one word ahead finds the last separator: with three words, the second is preceded by
    // ", " and the third by " or ".
    if (k > 0) list += words[k + 1] ? ", " : " or ";
    list += words[k];
  }
  return list;
}

// Names must match in full, so neither a shortened name nor "--size=4" is found. The result points
// into the table, which must therefore outlive the CommandLine that keeps it.
const CommandOption *findOption(std::span<const CommandOption> table, const char *name) {
  for (const CommandOption &option : table)
    if (option.name && !std::strcmp(option.name, name)) return &option;
  return nullptr;
}

// Checks the value of a given option and fills in what it stands for.
int readValue(GivenOption *given, std::string *error) {
  const CommandOption &o = *given->option;
  if (o.value == OptionValue::Choice) {
    for (int k = 0; o.choices[k]; k++)
      if (!std::strcmp(given->text, o.choices[k])) {
        // The index follows the order of the table's words, so reordering them changes the number
        // the program receives.
        given->choice = k;
        return 1;
      }
    *error = std::string(o.name) + " needs " + wordList(o.choices) + ", not " + given->text;
    return 0;
  }
  if (o.value == OptionValue::Number && !readWholeNumber(given->text, o.low, o.high, &given->number)) {
    *error = std::string(o.name) + " needs a whole number from " + std::to_string(o.low) + " to " +
             std::to_string(o.high) + ", not " + given->text;
    return 0;
  }
  // A Text value arrives here unchecked, even when it is empty.
  return 1;
}

// Appends text's words to out, wrapped at HELP_WIDTH with continuation lines
// starting at HELP_COLUMN; out's last line is already at that column.
void appendWrapped(std::string &out, const std::string &text) {
  size_t column = HELP_COLUMN, at = 0;
  bool first = true;
  while (at < text.size()) {
    size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(at, end - at);
    at = end + 1;
    // Runs of blanks produce empty words; skipping them leaves a single blank between words.
    if (word.empty()) continue;
    // A line may fill all 80 columns: at column 70 a word of 9 letters still fits and one of 10
    // wraps. The first word is never wrapped, which would leave its line without text.
    if (!first && column + 1 + word.size() > HELP_WIDTH) {
      out += "\n" + std::string(HELP_COLUMN, ' ');
      column = HELP_COLUMN;
    } else if (!first) {
      out += ' ';
      column++;
    }
    out += word;
    column += word.size();
    first = false;
  }
  out += '\n';
}

}  // namespace

int readCommandLine(int argc, char *const *argv, std::span<const CommandOption> table, CommandLine *line,
                    std::string *error) {
  *line = CommandLine{};
  bool optionsEnded = false;
  for (int i = 1; i < argc; i++) {
    const char *arg = argv[i];
    // A lone "-" and an empty argument both count as operands.
    if (optionsEnded || arg[0] != '-' || !arg[1]) {
      line->operands.push_back(arg);
      continue;
    }
    // Only the first "--" gets here; once optionsEnded is set, a second one is an operand.
    if (!std::strcmp(arg, "--")) {
      optionsEnded = true;
      continue;
    }
    // These starting values stay for whatever the option does not use: null text for a flag, -1
    // when there is no choice, 0 when there is no number.
    GivenOption given{findOption(table, arg), nullptr, -1, 0};
    if (!given.option) {
      *error = std::string("unknown option ") + arg;
      return 0;
    }
    if (given.option->value != OptionValue::None) {
      if (i + 1 >= argc) {
        *error = std::string(arg) + " needs a value";
        return 0;
      }
      // The next argument is taken as the value whatever it looks like, so "-5" can be a number
      // and "--" does not end the options here. Advancing i keeps the loop from reading it again.
      given.text = argv[++i];
      if (!readValue(&given, error)) return 0;
    }
    // A repeated option is added again rather than replacing the earlier one, so the caller
    // decides which counts.
    line->options.push_back(given);
  }
  return 1;
}

std::string optionHelp(std::span<const CommandOption> table) {
  std::string out;
  for (const CommandOption &o : table) {
    if (!o.name) {
      out += std::string("\n") + o.help + "\n";
      continue;
    }
    std::string left = std::string("  ") + o.name, help = o.help;
    if (o.value == OptionValue::Choice && !o.valueName) {
      left += ' ';
      for (int k = 0; o.choices[k]; k++) left += (k ? "|" : "") + std::string(o.choices[k]);
    } else if (o.value != OptionValue::None) {
      // Text and Number rows must have a valueName, because a null pointer cannot be appended to a
      // string.
      left += std::string(" ") + o.valueName;
    }
    if (o.value == OptionValue::Choice && o.valueName)
      help += std::string("; ") + o.valueName + " is " + wordList(o.choices);
    out += left;
    // At 20 characters one blank still separates the name from the help; from 21 on the help moves
    // to the next line.
    if (left.size() < HELP_COLUMN)
      out += std::string(HELP_COLUMN - left.size(), ' ');
    else
      out += "\n" + std::string(HELP_COLUMN, ' ');
    appendWrapped(out, help);
  }
  return out;
}

int reportUsageError(const char *program, const std::string &message) {
  std::fprintf(stderr, "%s: %s\n(see %s --help)\n", program, message.c_str(), program);
  return 2;
}

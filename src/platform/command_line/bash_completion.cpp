// bash_completion.cpp - writes a program's bash completion script from its
// option table.
#include "platform/command_line/bash_completion.h"

#include <cstring>

namespace {

// Whether an option's value is the name of a file.
bool takesFile(const CommandOption &o) {
  // The null test must come before the comparisons, because strcmp needs a real string.
  if (o.value != OptionValue::Text || !o.valueName) return false;
  for (const char *name : {"PATH", "FILE", "PREFIX"})
    if (!std::strcmp(o.valueName, name)) return true;
  return false;
}

}  // namespace

std::string bashCompletion(const char *program, std::span<const CommandOption> table, Operands operands) {
  // The function name takes underscores for dashes, so my-tool gives _my_tool, while the complete
  // line at the end keeps the program's real name.
  std::string function = std::string("_") + program;
  for (char &c : function)
    if (c == '-') c = '_';
  // One pass over the table fills all four: names is a blank-separated word list, files and silent
  // are case patterns joined by "|", and choices holds finished case arms.
  std::string names, files, silent, choices;
  for (const CommandOption &o : table) {
    if (!o.name) continue;
    names += std::string(names.empty() ? "" : " ") + o.name;
    if (o.value == OptionValue::Choice) {
      choices += std::string("    ") + o.name + ") words='";
      // For an option --x with the words on and off the arm reads --x) words='on off' ;; so a word
      // must contain neither a blank nor a single quote.
      for (int k = 0; o.choices[k]; k++) choices += std::string(k ? " " : "") + o.choices[k];
      choices += "' ;;\n";
    } else if (takesFile(o)) {
      files += std::string(files.empty() ? "" : "|") + o.name;
    } else if (o.value != OptionValue::None) {
      // Numbers and texts that do not name a file land here. A flag joins none of the three lists,
      // so the word after it is completed by the catch-all arm.
      silent += std::string(silent.empty() ? "" : "|") + o.name;
    }
  }
  std::string s = std::string("# bash completion for ") + program + ", made from its option table at build time.\n" +
                  function +
                  "() {\n"
                  "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]} words=\n"
                  "  COMPREPLY=()\n"
                  "  case $prev in\n" +
                  choices;
  // An empty list gets no arm, since a case arm without a pattern is a syntax error in bash.
  if (!files.empty()) s += "    " + files + ") compopt -o filenames 2>/dev/null; words=@files ;;\n";
  if (!silent.empty()) s += "    " + silent + ") return 0 ;;\n";
  // The catch-all must follow the other arms, because bash runs the first pattern that matches.
  s += "    *)\n"
       "      if [[ $cur == -* ]]; then words='" +
       names + "'\n";
  if (operands == Operands::Files)
    s += "      else compopt -o filenames 2>/dev/null; words=@files\n";
  else
    s += "      else return 0\n";
  s += "      fi ;;\n"
       "  esac\n"
       "  if [[ $words == @files ]]; then\n"
       "    mapfile -t COMPREPLY < <(compgen -f -- \"$cur\")\n"
       "  else\n"
       "    mapfile -t COMPREPLY < <(compgen -W \"$words\" -- \"$cur\")\n"
       "  fi\n"
       "} &&\n"
       "  complete -F " +
       function + " " + program + "\n";
  return s;
}

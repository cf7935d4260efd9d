// packaging_test.cpp - what the installed programs carry besides their code:
// both show the project's one version, the manual pages document exactly the
// options of --help, and the bash completion offers the options and their
// values from the same tables.
#include <regex>
#include <set>
#include <sstream>

#include "app/command_line.h"
#include "meshview_version.h"
#include "platform/command_line/bash_completion.h"
#include "print/preview.h"
#include "test_support.h"

namespace {

// The option names that start a line matching the pattern (its group 1).
std::set<std::string> optionsOnLines(const std::string &text, const std::regex &pattern) {
  // A set drops repeats and sorts the names, so two texts compare equal whatever the order or
  // number of their mentions.
  std::set<std::string> names;
  std::istringstream lines(text);
  std::smatch match;
  // A line gives at most one name, since both patterns used below are tied to its start: an option
  // mentioned later in a sentence is not counted.
  for (std::string line; std::getline(lines, line);)
    if (std::regex_search(line, match, pattern)) names.insert(match[1]);
  return names;
}

TEST(PackagingTest, BothProgramsShowTheProjectsVersion) {
  TempDir dir;
  EXPECT_EQ(runBinary(MESHVIEW_BINARY, dir.path, "--version").output,
            std::string("Meshview v") + MESHVIEW_VERSION + "\n");
  RunResult preview = runBinary(PREVIEW_BINARY, dir.path, "--version");
  EXPECT_EQ(preview.status, 0);
  EXPECT_EQ(preview.output, std::string("meshview-preview (Meshview v") + MESHVIEW_VERSION + ")\n");
}

TEST(PackagingTest, TheManualPagesDocumentTheOptionsOfHelp) {
  TempDir dir;
  // The page starts an entry with *--name*, the help with two spaces and --name. The class stops
  // at the first character that is no lower-case letter or hyphen, so a value after the name stays
  // out of it.
  const std::regex manEntry(R"(^\*(--[a-z-]+)\*)"), helpLine(R"(^  (--[a-z-]+))");
  for (const char *program : {"meshview", "meshview-preview"}) {
    SCOPED_TRACE(program);
    std::string binary = std::string(program) == "meshview" ? MESHVIEW_BINARY : PREVIEW_BINARY;
    std::string page = readWholeFile(std::string(MESHVIEW_SOURCE_DIR) + "/docs/man/" + program + ".1.scd");
    std::set<std::string> documented = optionsOnLines(page, manEntry);
    std::set<std::string> helped = optionsOnLines(runBinary(binary.c_str(), dir.path, "--help").output, helpLine);
    // Two empty sets would be equal, so a pattern that no longer matches must fail here.
    EXPECT_GT(helped.size(), 3u);
    EXPECT_EQ(documented, helped);
  }
}

TEST(PackagingTest, TheCompletionOffersOptionsValuesAndFiles) {
  TempDir dir;
  // Each script gets its program's name because the cases source "./" plus the first word. The
  // temporary stream closes at the end of the statement, so bash reads a complete file.
  std::ofstream(dir / "meshview") << bashCompletion("meshview", meshviewOptionTable(), Operands::None);
  std::ofstream(dir / "meshview-preview") << bashCompletion("meshview-preview", previewOptionTable(), Operands::Files);
  // The file and the directory both start with p: "p" must offer both, "pa" only page.prn.
  std::ofstream(dir / "page.prn") << "x";
  std::filesystem::create_directory(dir / "pictures");
  struct Case {
    // Pasted unquoted into a bash array, so '' becomes an empty last word, as after typing a
    // space.
    std::string words;    // the command line, the last word being completed
    std::string offered;  // in sorted order
  } cases[] = {
      {"meshview --adapter eg", "ega ega64 egamono"},
      {"meshview --graphics ''", "auto braille kitty sixel"},
      {"meshview --ke", "--keys --keys-file"},
      {"meshview --render 1 --b", "--background"},
      {"meshview --background w", "white"},
      {"meshview --graphs pa", "page.prn"},
      {"meshview --memory ''", ""},
      {"meshview ''", ""},
      {"meshview-preview --printer ''", "24 9"},
      {"meshview-preview --w", "--width"},
      {"meshview-preview --ver", "--version"},
      {"meshview-preview p", "page.prn pictures"},
      {"meshview-preview --width ''", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.words);
    std::string program = c.words.substr(0, c.words.find(' '));
    // COMP_CWORD is the index of the last word: "meshview --adapter eg" has three words, so 2. The
    // function's name has an underscore for the hyphen. With nothing offered printf still prints
    // one empty line, which matches an empty offered plus its newline.
    std::string script = "source ./" + program + "; COMP_WORDS=(" + c.words +
                         "); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _" +
                         (program == "meshview" ? "meshview" : "meshview_preview") +
                         "; printf '%s\\n' \"${COMPREPLY[@]}\" | LC_ALL=C sort | paste -sd' '";
    std::ofstream(dir / "complete.sh") << script;
    RunResult r = runBinary("bash", dir.path, "complete.sh");
    EXPECT_EQ(r.output, c.offered + "\n");
    // Bash may print the right words and still complain, so its error output must be empty too.
    EXPECT_EQ(readWholeFile(dir / "stderr.txt"), "");
  }
}

}  // namespace

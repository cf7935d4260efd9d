// test_support.h - what the test suites share: a fresh headless console with
// a key script, screen rows as text, a scoped temporary directory, and
// running the real program on a key script in a child process.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "app/app.h"
#include "io/settings_file.h"
#include "model/records.h"
#include "model/records_reset.h"
#include "model/view_angles.h"
#include "platform/console/console.h"
#include "platform/console/console_state.h"
#include "platform/memory/memory.h"
#include "platform/script/headless.h"
#include "surface/summary_window.h"
#include "tui/tui.h"

// Resets the console, menus and records and starts headless mode on script.
inline void startScript(const std::string &script) {
  resetConsole();
  resetTuiState();
  resetRecords();
  std::string error;
  ASSERT_EQ(startHeadless(script, &error), 1) << error;
}

// Screen row r (1-based) as UTF-8 text.
inline std::string screenRow(const std::string &screen, int r) {
  std::istringstream in(screen);
  std::string line;
  for (int i = 0; i < r && std::getline(in, line);) i++;
  return line;
}
inline std::string screenRow(int r) { return screenRow(screenText(), r); }

// The attribute at (col, row), 1-based, of an attribute dump (<attrs:PATH>:
// 25 lines of 80 two-digit hex numbers), as its two digits.
inline std::string attrAt(const std::string &attrs, int col, int row) {
  return attrs.substr(static_cast<size_t>((row - 1) * 161 + (col - 1) * 2), 2);
}

// The attribute of the cell at (col, row), 1-based, in the live console.
inline int cellAttribute(int col, int row) { return con.cells[row - 1][col - 1][1]; }
inline int cellChar(int col, int row) { return con.cells[row - 1][col - 1][0]; }

inline std::string readWholeFile(const std::filesystem::path &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A temporary directory, removed with everything in it when the test ends.
struct TempDir {
  std::filesystem::path path;
  TempDir() {
    char pattern[] = "/tmp/meshview-test-XXXXXX";
    path = mkdtemp(pattern);
  }
  ~TempDir() { std::filesystem::remove_all(path); }
  std::filesystem::path operator/(const std::string &name) const { return path / name; }
};

// The base of the fixtures that use the program's globals: every test starts
// and ends with the whole program state reset, in a fresh temporary
// directory that is the current one while it runs (graph.dat, setup.dat and
// the printer files live there).
class ProgramFixture : public testing::Test {
 protected:
  TempDir dir;
  std::filesystem::path previousDirectory;

  void SetUp() override {
    resetProgramState();
    previousDirectory = std::filesystem::current_path();
    std::filesystem::current_path(dir.path);
  }
  void TearDown() override {
    std::filesystem::current_path(previousDirectory);
    resetProgramState();
  }
};

// A tmux server name no other test (in this process or another) uses, so a
// server still shutting down never receives the next test's session.
inline std::string uniqueServerName(const std::string &prefix) {
  static int count = 0;
  return prefix + std::to_string(getpid()) + "-" + std::to_string(++count);
}

// What a shell command prints on standard output.
inline std::string shellOutput(const std::string &command) {
  std::string out;
  FILE *pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  pclose(pipe);
  return out;
}

struct RunResult {
  int status;          // exit status, or 128 + signal
  std::string output;  // standard output
};

// Runs a program (MESHVIEW_BINARY, PREVIEW_BINARY) with the arguments in
// directory dir, its standard error going to stderr.txt there.
inline RunResult runBinary(const char *binary, const std::filesystem::path &dir, const std::string &args) {
  std::string command = "cd '" + dir.string() + "' && '" + binary + "' " + args + " 2>stderr.txt";
  RunResult result{-1, ""};
  FILE *pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, n);
  int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}
inline RunResult runMeshview(const std::filesystem::path &dir, const std::string &args) {
  return runBinary(MESHVIEW_BINARY, dir, args);
}

// Runs the program headless on a key script in directory dir.
inline RunResult runProgram(const std::filesystem::path &dir, const std::string &script,
                            const std::string &extraArgs = "") {
  std::ofstream(dir / "keys.txt", std::ios::binary) << script;
  return runMeshview(dir, "--keys-file keys.txt " + extraArgs);
}

// user_files_test.cpp - the whole program with graph.dat and setup.dat that
// exist but cannot be used (refused at start-up, the file left alone), and
// saving both files through links, past a link planted beside them.
#include <sys/stat.h>

#include <functional>

#include "test_support.h"

namespace {

// What a file is: its kind, mode and (for a regular file) contents.
std::string describe(const std::filesystem::path &path) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) return "missing";
  char text[32];
  std::snprintf(text, sizeof text, "mode %o ", st.st_mode);
  std::string out = text;
  if (S_ISLNK(st.st_mode)) return out + "-> " + std::filesystem::read_symlink(path).string();
  if (S_ISREG(st.st_mode)) return out + readWholeFile(path);
  return out;
}

using MakeFile = std::function<void(const std::filesystem::path &)>;

// Makes graph.dat, then setup.dat, as make says in a fresh directory, runs
// the program on Graphs, Save, and expects start-up refused with reason and
// the file left as it was.
void expectRefused(const MakeFile &make, const std::string &reason) {
  for (const char *name : {"graph.dat", "setup.dat"}) {
    SCOPED_TRACE(name);
    TempDir dir;
    make(dir / name);
    std::string before = describe(dir / name);
    RunResult r = runProgram(dir.path, "gs");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.output, "Meshview v1.0\n" + std::string(name) + ": " + reason + "\n");
    EXPECT_EQ(describe(dir / name), before);
  }
}

TEST(UserFiles, StartUpRefusesAFileThatExistsButCannotBeRead) {
  using std::filesystem::path;
  struct Case {
    int line;
    MakeFile make;
    const char *reason;
  } cases[] = {
      {__LINE__, [](const path &p) { std::filesystem::create_directories(p / "inside"); }, "Is a directory"},
      {__LINE__, [](const path &p) { mkfifo(p.c_str(), 0644); }, "not a regular file"},
      {__LINE__, [](const path &p) { std::filesystem::create_symlink("/dev/zero", p); }, "not a regular file"},
      {__LINE__, [](const path &p) { std::filesystem::create_symlink("/proc/self/mem", p); }, "Input/output error"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    expectRefused(c.make, c.reason);
  }
}

TEST(UserFiles, StartUpRefusesAFileWeMayNotRead) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
  expectRefused(
      [](const std::filesystem::path &p) {
        std::ofstream(p, std::ios::binary) << "G\n0\n";
        chmod(p.c_str(), 0);
      },
      "Permission denied");
}

TEST(UserFiles, MissingFilesOrDanglingLinksStartEmptyAndSavingCreatesTheTargets) {
  TempDir dir;
  std::filesystem::create_directory(dir / "kept");
  std::filesystem::create_symlink("kept/graphs", dir / "graph.dat");
  std::filesystem::create_symlink("kept/options", dir / "setup.dat");
  // A link where the old fixed temporary name was must not be followed.
  std::ofstream(dir / "victim", std::ios::binary) << "keep me";
  std::filesystem::create_symlink("victim", dir / "setup.dat.tmp");
  RunResult r = runProgram(dir.path, "gsos");  // Graphs, Save; Options, Save Setup
  EXPECT_EQ(r.status, SCRIPT_EXHAUSTED_STATUS);
  EXPECT_EQ(r.output, "Meshview v1.0\n");
  EXPECT_EQ(describe(dir / "graph.dat"), "mode 120777 -> kept/graphs");
  EXPECT_EQ(describe(dir / "setup.dat"), "mode 120777 -> kept/options");
  mode_t mask = umask(0);
  umask(mask);
  char newFile[32];
  std::snprintf(newFile, sizeof newFile, "mode %o ", S_IFREG | (0666 & ~mask));
  EXPECT_EQ(describe(dir / "kept" / "graphs"), newFile);  // no graphs: an empty file
  EXPECT_EQ(describe(dir / "kept" / "options"), newFile + std::string("\0\0\0\1\3", 5));
  EXPECT_EQ(readWholeFile(dir / "victim"), "keep me");
}

}  // namespace

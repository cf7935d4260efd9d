// command_line_test.cpp - the command lines of meshview and meshview-preview
// as a user meets them: a bad command line is exit status 2 with the message
// and where to look, a failure while running is 1 with the system's reason,
// and --help lists every option of the programs' tables.
#include <sys/resource.h>

#include "app/command_line.h"
#include "print/preview.h"
#include "test_support.h"

namespace {

// One graph, Saddle, with a single X*Y surface from -1 to 1 both ways, so that the runs with
// --render 1 have something to draw.
const char SADDLE[] = "Saddle\n1\n0\n0\n0\ns\n2\nX*Y\n-1.0\n1.0\n-1.0\n1.0\n10\n1\n1\n";

// Each test gets a directory of its own, and the programs are run with it as their directory.
// Relative names in the arguments, such as none.txt or a.png, therefore refer to files in here.
class CommandLineTest : public testing::Test {
 protected:
  TempDir dir;
  void SetUp() override {
    std::ofstream(dir / "graph.dat") << SADDLE;
    // Stands where a file is expected. It holds no graph.dat, which the --graphs folder case
    // relies on.
    std::filesystem::create_directory(dir / "folder");
  }
  // The runner leaves standard error in stderr.txt. The tests compare the whole text, so an extra
  // message fails them as well as a wrong one.
  std::string errors() const { return readWholeFile(dir / "stderr.txt"); }
  // The files in the directory but those SetUp and the run made.
  std::vector<std::string> leftOver() const {
    // The directory is read in no set order, so a comparison with the result is only dependable
    // while at most one name is expected.
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(dir.path)) {
      std::string name = entry.path().filename().string();
      if (name != "graph.dat" && name != "folder" && name != "stderr.txt" && name != "big.txt") names.push_back(name);
    }
    return names;
  }
};

TEST_F(CommandLineTest, ABadCommandLineIsAUsageError) {
  // One byte over the limit is the smallest script that must be refused. leftOver() passes over
  // this file.
  std::ofstream(dir / "big.txt") << std::string(MAX_KEY_SCRIPT_BYTES + 1, 'x');
  const char *adapters = "cga, mcga, ega, ega64, egamono, ibm8514, herc, att400, vga, pc3270 or none";
  // Several rows sit one past a limit (8193, 3601). Others catch a number cut to 32 bits before
  // its range is checked: 4294967297 would become 1 and 4294967396 would become 100, both
  // acceptable values.
  struct Case {
    // The row's own source line, which SCOPED_TRACE adds to a failure so that the case can be
    // found.
    int line;
    const char *binary, *args;
    std::string message;
  } cases[] = {
      {__LINE__, MESHVIEW_BINARY, "--keys q --memory 99999999999999999999",
       "--memory needs a whole number from 1 to 2147483647, not 99999999999999999999"},
      {__LINE__, MESHVIEW_BINARY, "--memory 0", "--memory needs a whole number from 1 to 2147483647, not 0"},
      {__LINE__, MESHVIEW_BINARY, "--fps 30fps", "--fps needs a whole number from 1 to 1000, not 30fps"},
      {__LINE__, MESHVIEW_BINARY, "--adapter vga2", std::string("--adapter needs ") + adapters + ", not vga2"},
      {__LINE__, MESHVIEW_BINARY, "--graphics ascii", "--graphics needs auto, braille, sixel or kitty, not ascii"},
      {__LINE__, MESHVIEW_BINARY, "--port LPT3=x", "--port needs NAME=PATH, not LPT3=x"},
      {__LINE__, MESHVIEW_BINARY, "--keys-file /dev/zero", "key script /dev/zero: not a regular file"},
      {__LINE__, MESHVIEW_BINARY, "--keys-file folder", "key script folder: Is a directory"},
      {__LINE__, MESHVIEW_BINARY, "--keys-file none.txt", "key script none.txt: No such file or directory"},
      {__LINE__, MESHVIEW_BINARY, "--keys-file big.txt", "key script big.txt: more than 1048576 bytes"},
      {__LINE__, MESHVIEW_BINARY, "--keys", "--keys needs a value"},
      {__LINE__, MESHVIEW_BINARY, "--keys q g.dat stray", "unexpected argument stray"},
      {__LINE__, MESHVIEW_BINARY, "--keys q --size 10x10", "--size goes with --render"},
      {__LINE__, MESHVIEW_BINARY, "--render 1 --out a.png --keys q", "--keys does not go with --render"},
      {__LINE__, MESHVIEW_BINARY, "--render 1 --out a.png --frobnicate", "unknown option --frobnicate"},
      {__LINE__, MESHVIEW_BINARY, "--render 1 --out a.png --size 4294967297x100",
       "--size needs WIDTHxHEIGHT (1 to 8192 each), not 4294967297x100"},
      {__LINE__, MESHVIEW_BINARY, "--render 1 --out a.png --size 100x8193",
       "--size needs WIDTHxHEIGHT (1 to 8192 each), not 100x8193"},
      {__LINE__, MESHVIEW_BINARY, "--render 1 --out a.png --size 0x10",
       "--size needs WIDTHxHEIGHT (1 to 8192 each), not 0x10"},
      {__LINE__, MESHVIEW_BINARY, "--render 1 --out a.png --size 640x",
       "--size needs WIDTHxHEIGHT (1 to 8192 each), not 640x"},
      {__LINE__, MESHVIEW_BINARY, "--render 1 --out a.png --azimuth 3601",
       "--azimuth needs a whole number from -3600 to 3600, not 3601"},
      {__LINE__, MESHVIEW_BINARY, "--render 1 --out a.png --axes maybe", "--axes needs on or off, not maybe"},
      {__LINE__, MESHVIEW_BINARY, "--render 1 --out a.prn --quality best",
       "--quality needs draft, medium or high, not best"},
      {__LINE__, MESHVIEW_BINARY, "--render 1 --out a.bmp",
       "--out needs a .png, .svg, .pdf, .gif or .prn file, not a.bmp"},
      {__LINE__, MESHVIEW_BINARY, "--render 1 --out a.svg --native", "--native makes PNG and GIF pictures only"},
      {__LINE__, MESHVIEW_BINARY, "--render 1", "--render needs --out FILE"},
      {__LINE__, PREVIEW_BINARY, "", "no file given"},
      {__LINE__, PREVIEW_BINARY, "a.prn b.prn", "unexpected argument b.prn"},
      {__LINE__, PREVIEW_BINARY, "--width 0 a.prn", "--width needs a whole number from 1 to 100000, not 0"},
      {__LINE__, PREVIEW_BINARY, "--width 4294967396 a.prn",
       "--width needs a whole number from 1 to 100000, not 4294967396"},
      {__LINE__, PREVIEW_BINARY, "--printer 12 a.prn", "--printer needs 9 or 24, not 12"},
      {__LINE__, PREVIEW_BINARY, "a.prn --out", "--out needs a value"},
      {__LINE__, PREVIEW_BINARY, "--frobnicate a.prn", "unknown option --frobnicate"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    RunResult r = runBinary(c.binary, dir.path, c.args);
    // Messages start with the file name of the binary, so both programs can share this loop.
    std::string program = std::filesystem::path(c.binary).filename().string();
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(errors(), program + ": " + c.message + "\n(see " + program + " --help)\n");
    EXPECT_EQ(r.output, "");
    // A refused command line must not have created its output file, not even where --out a.png
    // came before the bad argument.
    EXPECT_EQ(leftOver(), std::vector<std::string>{});
  }
}

TEST_F(CommandLineTest, AFailureWhileRunningGivesTheSystemsReason) {
  // Makes a real printer file for the case that previews page.prn: that run has to get through its
  // input before it fails on writing nowhere/p-1.png. Without the file the cases below would mean
  // nothing, hence ASSERT.
  ASSERT_EQ(runMeshview(dir.path, "--render 1 --out page.prn").status, 0) << errors();
  // Here the message is the complete standard error, program name included. The pointer to --help
  // belongs to usage errors and must not appear.
  struct Case {
    int line;
    const char *binary, *args, *message;
  } cases[] = {
      {__LINE__, PREVIEW_BINARY, "none.prn", "meshview-preview: none.prn: No such file or directory\n"},
      {__LINE__, PREVIEW_BINARY, "folder", "meshview-preview: folder: Is a directory\n"},
      {__LINE__, PREVIEW_BINARY, "/dev/zero", "meshview-preview: /dev/zero: not a regular file\n"},
      {__LINE__, PREVIEW_BINARY, "--out nowhere/p page.prn",
       "meshview-preview: nowhere/p-1.png: No such file or directory\n"},
      {__LINE__, MESHVIEW_BINARY, "--render 1 --out nowhere/a.png",
       "meshview: nowhere/a.png: No such file or directory\n"},
      {__LINE__, MESHVIEW_BINARY, "--render 1 --out a.png --graphs none.dat",
       "meshview: none.dat: No such file or directory\n"},
      {__LINE__, MESHVIEW_BINARY, "--render 1 --out a.png --graphs folder",  // a directory stands for its graph.dat
       "meshview: folder/graph.dat: No such file or directory\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    RunResult r = runBinary(c.binary, dir.path, c.args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(errors(), c.message);
    EXPECT_EQ(r.output, "");
    // Only the page made at the start may remain: a failed run leaves no partly written picture
    // behind.
    EXPECT_EQ(leftOver(), std::vector<std::string>{"page.prn"});
  }
}

// A picture the memory cannot hold ends the render with status 1 and the
// system's reason, as any other failure does (under a limit on the address
// space, which the sanitizers' own reservations do not fit in).
TEST_F(CommandLineTest, RunningOutOfMemoryIsAFailureOfTheRun) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "address space limits and AddressSanitizer do not mix";
#endif
  // The limit, in units of 1024 bytes, is set in a shell of its own, so it binds meshview and not
  // the test process. With && the program does not run at all if the limit cannot be set.
  std::string command = "ulimit -v 300000 && '" MESHVIEW_BINARY "'";
  // 8192 is the largest side --size accepts, so the command line passes and the failure comes from
  // the 67,108,864 pixels themselves: status 1, not 2.
  RunResult r = runBinary("sh", dir.path, "-c \"" + command + " --render 1 --out a.gif --size 8192x8192\"");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(errors(), "meshview: a.gif: Cannot allocate memory\n");
}

TEST_F(CommandLineTest, HelpListsEveryOptionOfTheTable) {
  // The expected lines are made from the program's own table, so a new option needs no change
  // here.
  struct Case {
    const char *binary;
    std::span<const CommandOption> table;
    std::string lines;
  } cases[] = {
      {MESHVIEW_BINARY, meshviewOptionTable(), optionHelp(meshviewOptionTable())},
      {PREVIEW_BINARY, previewOptionTable(), optionHelp(previewOptionTable())},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.binary);
    RunResult r = runBinary(c.binary, dir.path, "--help");
    EXPECT_EQ(r.status, 0);
    // The option lines must appear as one unbroken block, though the help may have other text
    // around it.
    EXPECT_NE(r.output.find(c.lines), std::string::npos) << r.output;
    // A table row may have no name; such a row has no option to look for.
    for (const CommandOption &option : c.table)
      if (option.name) {
        // The line break and indent before the name and the space after it make this match a whole
        // name at the start of a line, not a longer option that begins the same way.
        EXPECT_NE(r.output.find("\n  " + std::string(option.name) + " "), std::string::npos) << option.name;
      }
    EXPECT_EQ(errors(), "");
  }
}

}  // namespace

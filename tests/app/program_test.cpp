// program_test.cpp - the whole program run headless on key scripts: the
// start-up screen, the main loop on the menu bar, the author screen and Quit.
#include "test_support.h"

namespace {

class ProgramTest : public testing::Test {
 protected:
  TempDir dir;
  std::string screen, attrs;
  // Runs the program; "<dump>" in the script stands for a screen and
  // attribute dump, read back into screen and attrs.
  RunResult run(std::string script) {
    size_t at = script.find("<dump>");
    if (at != std::string::npos) script.replace(at, 6, "<screen:screen.txt><attrs:attrs.txt>");
    RunResult r = runProgram(dir.path, script);
    screen = readWholeFile(dir / "screen.txt");
    attrs = readWholeFile(dir / "attrs.txt");
    return r;
  }
  std::string attrAt(int col, int row) const { return ::attrAt(attrs, col, row); }
};

TEST_F(ProgramTest, StartsWithTheDesktopTheMenuBarAndTheStatusLine) {
  RunResult r = run("<dump>");
  EXPECT_EQ(r.status, 3);  // the script ran out
  EXPECT_EQ(r.output, "Meshview v1.0\n");
  EXPECT_EQ(screenRow(screen, 1), " About    Surface    Graphs    Options    Quit" + std::string(34, ' '));
  std::string shade, desktop;
  for (int i = 0; i < 80; i++) shade += "▒", desktop += "17";
  for (int row = 2; row <= 24; row++) {
    EXPECT_EQ(screenRow(screen, row), shade) << row;
    EXPECT_EQ(screenRow(attrs, row), desktop) << row;
  }
  std::string status = screenRow(screen, 25);
  EXPECT_EQ(status.substr(0, 59), std::string(59, ' '));
  EXPECT_EQ(status.substr(59, 8), "Memory: ");
  EXPECT_EQ(status.substr(67, 7).find_first_not_of(" 0123456789"), std::string::npos);
  EXPECT_EQ(attrAt(1, 25), "77");
  EXPECT_EQ(attrAt(60, 25), "70");
  EXPECT_EQ(attrAt(80, 25), "77");
  EXPECT_EQ(attrAt(2, 1), "0f");  // About is selected
  EXPECT_EQ(attrAt(11, 1), "74");
}

TEST_F(ProgramTest, BarKeys) {
  struct Case {
    int line;
    const char *script;
    int selectedColumn;  // the title drawn white on black
    bool pullDownOpen;
  } cases[] = {
      {__LINE__, "<Left><dump>", 43, false},
      {__LINE__, "<Left><Right><dump>", 2, false},
      {__LINE__, "<Right><Right><Right><Right><Right><dump>", 2, false},
      {__LINE__, "g<dump>", 22, true},
      {__LINE__, "G<dump>", 22, true},
      {__LINE__, "x7<Up><Esc><dump>", 2, false},
      {__LINE__, "<Right><Enter><dump>", 11, true},
      {__LINE__, "<Right><Down><Esc><dump>", 11, false},
      {__LINE__, "o<Right><dump>", 43, true},
      {__LINE__, "q<Left><Left><dump>", 22, true},
      // Of keys typed ahead the loop acts on the first and discards the rest.
      {__LINE__, "<ahead:3><Right><Right><Right><dump>", 11, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    RunResult r = run(c.script);
    EXPECT_EQ(r.status, 3);
    for (int col : {2, 11, 22, 32, 43}) EXPECT_EQ(attrAt(col, 1), col == c.selectedColumn ? "0f" : "74") << col;
    EXPECT_EQ(attrAt(c.selectedColumn, 2) != "17", c.pullDownOpen);
    EXPECT_EQ(screenRow(screen, 25).substr(0, 2) != "  ", c.pullDownOpen);
  }
}

TEST_F(ProgramTest, AuthorScreenLeavesAnExtendedKeysScanCodeForTheLoop) {
  RunResult r = run("a<Enter><dump>x");
  EXPECT_EQ(r.status, 3);
  EXPECT_NE(screenRow(screen, 16).find("Press any key to continue"), std::string::npos);
  EXPECT_EQ(attrAt(5, 4), "4f");
  // End is 0 then 'O': the screen takes the 0 and the loop opens Options.
  r = run("a<Enter><End><dump>");
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(attrAt(32, 1), "0f");
  EXPECT_EQ(screenRow(screen, 3).substr(31 * 3, 8), "║ Edit");
}

TEST_F(ProgramTest, QuitWithNothingChangedEndsAtOnce) {
  RunResult r = run("q<Enter>");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.output, "Meshview v1.0\n");
  EXPECT_EQ(run("<Left><Enter><Enter>").status, 0);
  EXPECT_EQ(run("qq").status, 0);
}

TEST_F(ProgramTest, QuitStaysWhenTheChangesCannotBeSaved) {
  // A graph.dat that links to a file in a missing directory reads as no file
  // but cannot be written.
  std::filesystem::create_symlink("missing/graph.dat", dir / "graph.dat");
  const std::string addGraph = "ga<Enter>Line<Enter>l<Enter><Esc>";
  RunResult r = run(addGraph + "qqy<wait><screen:message.txt><dump>qqn");
  EXPECT_EQ(r.status, 0);  // 'n' at the second Quit leaves without saving
  EXPECT_NE(readWholeFile(dir / "message.txt").find("Can't write data file"), std::string::npos);
  EXPECT_EQ(screenRow(screen, 1).substr(0, 6), " About");  // back on the menu bar
  EXPECT_EQ(attrAt(43, 1), "0f");
  // Esc in the prompt returns to the loop with the screen as it was.
  r = run(addGraph + "<screen:before.txt>qq<Esc><dump>");
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(screen, readWholeFile(dir / "before.txt"));
}

}  // namespace

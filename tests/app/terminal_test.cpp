// terminal_test.cpp - the real program in a real terminal: tmux runs it,
// send-keys types and capture-pane reads the screen. Checks the desktop,
// keys decoded from the terminal, a terminal of 24 rows, the notice in a
// small terminal and quitting from it, Ctrl-C, resizes in graphing mode
// (braille, sixel and kitty pictures), and that the terminal is given back
// with the banner line on Quit and on SIGTERM.
#include <fstream>

#include "tmux_fixture.h"

namespace {

class TerminalTest : public TmuxFixture {
 protected:
  void start(int cols, int rows) { startProgram(cols, rows); }
  void resizeWithImages(const char *graphics, const char *pictureStart, bool moving);
  // A graph.dat of one graph "G" with one surface, for the program to start with.
  void writeGraphFile() {
    std::ofstream(dir / "graph.dat", std::ios::binary)
        << "G\n1\n0.000000\n0.000000\n0.000000\ns\n2\nX*Y\n-1.0\n1.0\n-1.0\n1.0\n10\n1\n1\n";
  }
  // Graphs/Load picks G; the summary window shows it.
  void loadGraph() {
    ASSERT_TRUE(keyUntil("g", "Add a new Graph"));
    ASSERT_TRUE(keyChanging("l"));
    ASSERT_TRUE(keyUntil("Enter", "Graph: G"));
  }
  // Leaving the surface editor marks the graphs changed.
  void changeGraphs() {
    ASSERT_TRUE(keyUntil("s", "Add a Surface to current Graph"));
    ASSERT_TRUE(keyChanging("e"));
    ASSERT_TRUE(keyChanging("Escape"));
  }
};

TEST_F(TerminalTest, ShowsTheDesktopAndGivesTheTerminalBackOnQuit) {
  start(100, 30);
  ASSERT_TRUE(waitFor("Memory:"));
  std::string screen = capture();
  EXPECT_EQ(screenRow(screen, 1).substr(0, 46), " About    Surface    Graphs    Options    Quit");
  EXPECT_EQ(screenRow(screen, 2).substr(0, 6), "▒▒");
  EXPECT_NE(screenRow(screen, 25).find("Memory:"), std::string::npos);

  ASSERT_TRUE(keyChanging("Right"));
  ASSERT_TRUE(keyUntil("Down", "Change"));
  tmux("send-keys Escape");  // a lone Esc closes the pull-down at once
  ASSERT_TRUE(waitUntil([](const std::string &s) { return s.find("Change") == std::string::npos; }));
  std::string shade;
  for (int i = 0; i < 80; i++) shade += "▒";
  EXPECT_EQ(screenRow(capture(), 3).substr(0, shade.size()), shade);  // the desktop under the pull-down is back

  ASSERT_TRUE(keyUntil("q", "Exit from Meshview"));
  ASSERT_TRUE(keyUntil("Enter", "exit=0"));
  screen = capture();
  EXPECT_EQ(screenRow(screen, 1), "before-start");
  EXPECT_EQ(screenRow(screen, 2), "Meshview v1.0");
  EXPECT_EQ(screenRow(screen, 3), "exit=0");
}

TEST_F(TerminalTest, ExtendedKeysFromTheTerminalReachTheMenus) {
  start(90, 26);
  ASSERT_TRUE(waitFor("Memory:"));
  ASSERT_TRUE(keyChanging("Left"));          // About -> Quit
  ASSERT_TRUE(keyUntil("Enter", "║ Quit"));  // opens the Quit pull-down
  ASSERT_TRUE(keyChanging("Left"));          // the neighbouring pull-down, Options
  ASSERT_TRUE(waitFor("Save Setup"));
  ASSERT_TRUE(keyChanging("Escape"));
  tmux("send-keys End");  // not a key of the bar: nothing happens, and q still opens Quit
  ASSERT_TRUE(keyUntil("q", "Exit from Meshview"));
  ASSERT_TRUE(keyUntil("Enter", "exit=0"));
}

const char NOTICE_LEAVE[] = "Enlarge the window, or press q to quit.";

TEST_F(TerminalTest, ASmallTerminalShowsANoticeUntilItGrows) {
  start(60, 20);
  ASSERT_TRUE(waitFor("needs at least 80x24"));
  EXPECT_NE(capture().find(NOTICE_LEAVE), std::string::npos);
  tmux("resize-window -x 80 -y 23");
  ASSERT_TRUE(waitFor("this terminal is 80x23"));
  tmux("resize-window -x 100 -y 30");
  ASSERT_TRUE(waitFor("Memory:"));
  EXPECT_EQ(capture().find("needs at least"), std::string::npos);
}

TEST_F(TerminalTest, QAtTheNoticeQuits) {
  start(60, 20);
  ASSERT_TRUE(waitFor(NOTICE_LEAVE));
  ASSERT_TRUE(keyUntil("q", "exit=0"));
  EXPECT_EQ(screenRow(capture(), 2), "Meshview v1.0");
}

// With a changed graph, Ctrl-C at the notice asks Quit's question there.
TEST_F(TerminalTest, CtrlCAtTheNoticeAsksToSaveChanges) {
  writeGraphFile();
  auto written = std::filesystem::last_write_time(dir / "graph.dat");
  start(100, 30);
  ASSERT_TRUE(waitFor("Memory:"));
  loadGraph();
  changeGraphs();
  tmux("resize-window -x 60 -y 20");
  ASSERT_TRUE(waitFor(NOTICE_LEAVE));
  ASSERT_TRUE(keyUntil("C-c", "Save changes before exiting? (y/n)"));
  tmux("send-keys x");  // not an answer
  ASSERT_TRUE(keyUntil("y", "exit=0"));
  EXPECT_NE(std::filesystem::last_write_time(dir / "graph.dat"), written);  // saved
}

// A terminal of 24 rows shows rows 1..24 of the screen; the status line
// takes row 24's place while that row is bare desktop.
TEST_F(TerminalTest, TwentyFourRowsShowEverything) {
  writeGraphFile();
  start(80, 24);
  ASSERT_TRUE(waitFor("Memory:"));
  std::string screen = capture();
  EXPECT_EQ(screenRow(screen, 1).substr(0, 46), " About    Surface    Graphs    Options    Quit");
  EXPECT_NE(screenRow(screen, 24).find("Memory:"), std::string::npos);
  ASSERT_TRUE(keyUntil("s", "Add a Surface to current Graph"));
  EXPECT_NE(screenRow(capture(), 24).find("Add a Surface to current Graph"), std::string::npos);
  ASSERT_TRUE(keyChanging("Escape"));
  // Quit's question (the graphs changed) is readable and answered.
  loadGraph();
  changeGraphs();
  ASSERT_TRUE(keyUntil("C-c", "Save changes before exiting? (y/n)"));
  ASSERT_TRUE(keyUntil("n", "exit=0"));
}

// The formula language's card (F1 in a field) covers rows 1..24: all of it
// is on a 24-row terminal.
TEST_F(TerminalTest, TwentyFourRowsShowTheLanguageCard) {
  writeGraphFile();
  start(80, 24);
  ASSERT_TRUE(waitFor("Memory:"));
  loadGraph();
  ASSERT_TRUE(keyUntil("s", "Add a Surface to current Graph"));
  ASSERT_TRUE(keyChanging("e"));
  ASSERT_TRUE(keyChanging("F1"));
  std::string screen = capture();
  EXPECT_EQ(screenRow(screen, 1).substr(0, 3), "╔");
  EXPECT_EQ(screenRow(screen, 24).substr(0, 3), "╚") << screen;
  // Ctrl-C closes the card and the editor, whose leaving marks the graphs changed.
  ASSERT_TRUE(keyUntil("C-c", "Save changes before exiting? (y/n)"));
  ASSERT_TRUE(keyUntil("n", "exit=0"));
}

TEST_F(TerminalTest, SigtermGivesTheTerminalBack) {
  start(100, 30);
  ASSERT_TRUE(waitFor("Memory:"));
  std::string shellPid = paneShell();
  ASSERT_FALSE(shellPid.empty());
  ASSERT_EQ(std::system(("pkill -TERM -P " + shellPid + " -x meshview").c_str()), 0);
  ASSERT_TRUE(waitFor("exit="));
  std::string screen = capture();
  EXPECT_EQ(screenRow(screen, 1), "before-start");
  EXPECT_EQ(screenRow(screen, 2), "Meshview v1.0");
  EXPECT_EQ(screen.find("Memory:"), std::string::npos);
}

// After the window was too small and grew back, the next picture is whole:
// no line of the notice stays on it.
TEST_F(TerminalTest, ResizingInGraphingModeLeavesNoTrace) {
  writeGraphFile();
  startPane(100, 30, "cd '" + dir.path.string() + "' && '" MESHVIEW_BINARY "' --graphics braille");
  ASSERT_TRUE(waitFor("Memory:"));
  loadGraph();
  ASSERT_TRUE(keyUntil("s", "Add a Surface to current Graph"));
  ASSERT_TRUE(keyChanging("g"));
  ASSERT_TRUE(waitUntil([](const std::string &s) { return s.find("Memory:") == std::string::npos; }));
  tmux("resize-window -x 60 -y 20");
  ASSERT_TRUE(waitFor(NOTICE_LEAVE));
  tmux("resize-window -x 100 -y 30");
  EXPECT_TRUE(waitUntil([](const std::string &s) { return s.find("Meshview") == std::string::npos; })) << capture();
  std::string screen = capture();
  EXPECT_EQ(screen.find("Enlarge"), std::string::npos) << screen;
  EXPECT_NE(screen.find("\xe2\xa0"), std::string::npos) << screen;  // still the picture (braille)
}

// The same with pictures sent as images, read from the bytes the program
// writes: nothing is drawn while the notice shows, not even in continuous
// motion (moving), and once the window is large enough again a whole
// picture follows.
void TerminalTest::resizeWithImages(const char *graphics, const char *pictureStart, bool moving) {
  writeGraphFile();
  std::filesystem::path bytes = dir / (std::string(graphics) + ".bytes");
  startPane(100, 30, "cd '" + dir.path.string() + "' && '" MESHVIEW_BINARY "' --graphics " + graphics);
  tmux("pipe-pane -O 'cat > " + bytes.string() + "'");
  ASSERT_TRUE(waitFor("Memory:"));
  loadGraph();
  ASSERT_TRUE(keyUntil("s", "Add a Surface to current Graph"));
  ASSERT_TRUE(keyChanging("g"));
  auto written = [&] { return readWholeFile(bytes); };
  auto pictures = [&](size_t from) {
    std::string out = written();
    size_t count = 0;
    for (size_t at = out.find(pictureStart, from); at != std::string::npos; at = out.find(pictureStart, at + 1))
      count++;
    return count;
  };
  for (int i = 0; i < 300 && pictures(0) == 0; i++) usleep(20000);
  ASSERT_GT(pictures(0), 0u);
  if (moving) {
    tmux("send-keys c Right");
    size_t before = pictures(0);
    for (int i = 0; i < 300 && pictures(0) < before + 3; i++) usleep(20000);
    ASSERT_GE(pictures(0), before + 3) << "no continuous motion";
  }
  tmux("resize-window -x 60 -y 20");
  ASSERT_TRUE(waitFor(NOTICE_LEAVE)) << capture();
  usleep(300000);
  size_t atNotice = written().size();
  usleep(300000);
  EXPECT_EQ(pictures(atNotice), 0u) << "a picture over the notice";
  tmux("resize-window -x 100 -y 30");
  for (int i = 0; i < 300 && pictures(atNotice) == 0; i++) usleep(20000);
  EXPECT_GT(pictures(atNotice), 0u) << "no picture after the window grew back";
  EXPECT_TRUE(waitUntil([](const std::string &s) { return s.find("Enlarge") == std::string::npos; })) << capture();
}

TEST_F(TerminalTest, ResizingInContinuousMotionRedrawsTheWholeSixelPicture) {
  resizeWithImages("sixel", "\x1bP", true);
}

// Kitty pictures live above the text: the one on show is deleted when the
// notice comes, and a new one is sent once the window is large enough.
TEST_F(TerminalTest, ResizingDeletesAndResendsTheKittyPicture) {
  resizeWithImages("kitty", "\x1b_Ga=T", false);
  std::string out = readWholeFile(dir / "kitty.bytes");
  size_t notice = out.find("Enlarge the window");
  ASSERT_NE(notice, std::string::npos);
  size_t deleted = out.rfind("\x1b_Ga=d", notice);
  ASSERT_NE(deleted, std::string::npos) << "the picture was not deleted before the notice";
  size_t next = out.find("\x1b_Ga=T", deleted);
  EXPECT_TRUE(next == std::string::npos || next > notice) << "a picture sent between the delete and the notice";
}

}  // namespace

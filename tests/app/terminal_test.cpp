// terminal_test.cpp - the real program in a real terminal: tmux runs it,
// send-keys types and capture-pane reads the screen. Checks the desktop,
// keys decoded from the terminal, the notice in a small terminal, and that
// the terminal is given back with the banner line on Quit and on SIGTERM.
#include "tmux_fixture.h"

namespace {

class TerminalTest : public TmuxFixture {
 protected:
  void start(int cols, int rows) { startProgram(cols, rows); }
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

TEST_F(TerminalTest, ASmallTerminalShowsANoticeUntilItGrows) {
  start(60, 20);
  ASSERT_TRUE(waitFor("needs a terminal of at least 80x25"));
  tmux("resize-window -x 100 -y 30");
  ASSERT_TRUE(waitFor("Memory:"));
  EXPECT_EQ(capture().find("needs a terminal"), std::string::npos);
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

}  // namespace

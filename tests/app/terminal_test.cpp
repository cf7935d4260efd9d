// terminal_test.cpp - the real program in a real terminal: tmux runs it,
// send-keys types and capture-pane reads the screen. Checks the desktop,
// keys decoded from the terminal, the notice in a small terminal, and that
// the terminal is given back with the banner line on Quit and on SIGTERM.
#include <chrono>
#include <thread>

#include "test_support.h"

namespace {

class TerminalTest : public testing::Test {
 protected:
  std::string server = "meshview-test-" + std::to_string(getpid());
  TempDir dir;

  void SetUp() override {
    if (std::system("command -v tmux >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed";
  }
  void TearDown() override { tmux("kill-server"); }

  std::string tmux(const std::string &args) {
    return shellOutput("tmux -L " + server + " -f /dev/null " + args + " 2>/dev/null");
  }
  void start(int cols, int rows) {
    std::string command = "cd '" + dir.path.string() + "' && echo before-start && '" MESHVIEW_BINARY
                          "'; echo exit=$?; sleep 60";
    tmux("new-session -d -x " + std::to_string(cols) + " -y " + std::to_string(rows) + " \"" + command + "\"");
    tmux("set -sg escape-time 10");
  }
  std::string capture() { return tmux("capture-pane -p"); }
  // Waits up to fifteen seconds (a loaded machine) for text to appear on the screen.
  bool waitFor(const std::string &text) {
    for (int i = 0; i < 300; i++) {
      if (capture().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  void keys(const std::string &names) {
    tmux("send-keys " + names);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
  }
};

TEST_F(TerminalTest, ShowsTheDesktopAndGivesTheTerminalBackOnQuit) {
  start(100, 30);
  ASSERT_TRUE(waitFor("Memory:"));
  std::string screen = capture();
  EXPECT_EQ(screenRow(screen, 1).substr(0, 46), " About    Surface    Graphs    Options    Quit");
  EXPECT_EQ(screenRow(screen, 2).substr(0, 6), "▒▒");
  EXPECT_NE(screenRow(screen, 25).find("Memory:"), std::string::npos);

  keys("Right");
  keys("Down");
  ASSERT_TRUE(waitFor("Change"));
  keys("Escape");  // a lone Esc closes the pull-down at once
  ASSERT_TRUE(waitFor("▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒"));
  EXPECT_EQ(capture().find("Change"), std::string::npos);

  keys("q");
  keys("Enter");
  ASSERT_TRUE(waitFor("exit=0"));
  screen = capture();
  EXPECT_EQ(screenRow(screen, 1), "before-start");
  EXPECT_EQ(screenRow(screen, 2), "Meshview v1.0");
  EXPECT_EQ(screenRow(screen, 3), "exit=0");
}

TEST_F(TerminalTest, ExtendedKeysFromTheTerminalReachTheMenus) {
  start(90, 26);
  ASSERT_TRUE(waitFor("Memory:"));
  keys("Left");   // About -> Quit
  keys("Enter");  // opens the Quit pull-down
  ASSERT_TRUE(waitFor("║ Quit"));
  keys("Left");   // the neighbouring pull-down, Options
  ASSERT_TRUE(waitFor("Save Setup"));
  keys("Escape");
  keys("End");    // not a key of the bar: nothing happens
  keys("q");
  keys("Enter");
  ASSERT_TRUE(waitFor("exit=0"));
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
  std::string shellPid = tmux("display -p '#{pane_pid}'");
  shellPid.erase(shellPid.find_last_not_of("\n") + 1);
  ASSERT_FALSE(shellPid.empty());
  ASSERT_EQ(std::system(("pkill -TERM -P " + shellPid + " -x meshview").c_str()), 0);
  ASSERT_TRUE(waitFor("exit="));
  std::string screen = capture();
  EXPECT_EQ(screenRow(screen, 1), "before-start");
  EXPECT_EQ(screenRow(screen, 2), "Meshview v1.0");
  EXPECT_EQ(screen.find("Memory:"), std::string::npos);
}

}  // namespace

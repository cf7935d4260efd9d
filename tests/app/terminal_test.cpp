// terminal_test.cpp - the real program in a real terminal: tmux runs it,
// send-keys types and capture-pane reads the screen. Checks the desktop,
// keys decoded from the terminal, the notice in a small terminal, and that
// the terminal is given back with the banner line on Quit and on SIGTERM.
#include <chrono>
#include <functional>
#include <thread>

#include "test_support.h"

namespace {

class TerminalTest : public testing::Test {
 protected:
  std::string server = uniqueServerName("meshview-test-");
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
  // Waits up to fifteen seconds (a loaded machine) for the screen to pass a test.
  bool waitUntil(const std::function<bool(const std::string &)> &seen) {
    for (int i = 0; i < 300; i++) {
      if (seen(capture())) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  bool waitFor(const std::string &text) {
    return waitUntil([&](const std::string &s) { return s.find(text) != std::string::npos; });
  }
  // The screen with its colours, to see a change that moves no text.
  std::string captureWithColours() { return tmux("capture-pane -p -e"); }
  // Sends a key and waits for the screen to change (the main loop drops
  // keys typed ahead, so each key must have been taken before the next).
  bool keyChanging(const std::string &name) {
    std::string before = captureWithColours();
    tmux("send-keys " + name);
    for (int i = 0; i < 300; i++) {
      if (captureWithColours() != before) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  // Sends a key until text appears: for keys whose effect does not depend on
  // how often they arrive, and after a key that shows nothing.
  bool keyUntil(const std::string &name, const std::string &text) {
    for (int attempt = 0; attempt < 30; attempt++) {
      tmux("send-keys " + name);
      for (int i = 0; i < 10; i++) {
        if (capture().find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
    }
    return false;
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
  ASSERT_TRUE(keyChanging("Left"));        // About -> Quit
  ASSERT_TRUE(keyUntil("Enter", "║ Quit"));  // opens the Quit pull-down
  ASSERT_TRUE(keyChanging("Left"));        // the neighbouring pull-down, Options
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

// terminal_mouse_test.cpp - the mouse in a real terminal: tmux runs the
// program and types SGR mouse reports with send-keys -H. Checks that the
// program asks for button-event tracking in SGR format and gives it back on
// Quit and on SIGTERM, that a click opens a pull-down, and that a drag in
// graphing mode turns the picture as the arrow keys do.
#include <chrono>
#include <thread>

#include "test_support.h"

namespace {

class TerminalMouseTest : public testing::Test {
 protected:
  std::string server = "meshview-mouse-test-" + std::to_string(getpid());
  TempDir dir;

  void SetUp() override {
    if (std::system("command -v tmux >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed";
  }
  void TearDown() override { tmux("kill-server"); }

  std::string tmux(const std::string &args) {
    return shellOutput("tmux -L " + server + " -f /dev/null " + args + " 2>/dev/null");
  }
  void start() {
    std::string command = "cd '" + dir.path.string() + "' && '" MESHVIEW_BINARY "'; echo exit=$?; sleep 60";
    tmux("new-session -d -x 100 -y 30 \"" + command + "\"");
    tmux("set -sg escape-time 10");
  }
  std::string capture() { return tmux("capture-pane -p"); }
  // tmux's record of the pane's mouse modes: button-event tracking, SGR format.
  std::string mouseModes() { return tmux("display -p 'button=#{mouse_button_flag} sgr=#{mouse_sgr_flag}'"); }
  // Waits up to fifteen seconds (a loaded machine) for the screen to pass the test.
  template <class Test>
  bool waitUntil(Test test) {
    for (int i = 0; i < 300; i++) {
      if (test(capture())) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  bool waitFor(const std::string &text) {
    return waitUntil([&](const std::string &s) { return s.find(text) != std::string::npos; });
  }
  // The screen once it has stayed the same for half a second.
  std::string settledScreen() {
    std::string last = capture();
    for (int i = 0; i < 60; i++) {
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      std::string now = capture();
      if (now == last) return now;
      last = now;
    }
    return last;
  }
  void keys(const std::string &names) {
    tmux("send-keys " + names);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
  }
  // Types the bytes of a mouse report as the terminal would send them.
  void report(const std::string &bytes) {
    std::string hex;
    for (unsigned char c : bytes) {
      char text[4];
      std::snprintf(text, sizeof text, "%02x ", c);
      hex += text;
    }
    tmux("send-keys -H " + hex);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
  }
};

TEST_F(TerminalMouseTest, AClickOpensAPullDownAndQuitGivesTheMouseBack) {
  start();
  ASSERT_TRUE(waitFor("Memory:"));
  EXPECT_EQ(mouseModes(), "button=1 sgr=1\n");
  report("\x1b[<0;24;1M\x1b[<0;24;1m");  // on Graphs
  ASSERT_TRUE(waitFor("║ Save"));
  report("\x1b[<0;25;3M\x1b[<0;25;3m");  // on Add
  ASSERT_TRUE(waitFor("Choose equation type"));
  keys("Escape");
  ASSERT_TRUE(waitUntil([](const std::string &s) { return s.find("Choose equation type") == std::string::npos; }));
  keys("q");
  keys("Enter");
  ASSERT_TRUE(waitFor("exit=0"));
  EXPECT_EQ(mouseModes(), "button=0 sgr=0\n");
}

TEST_F(TerminalMouseTest, SigtermGivesTheMouseBack) {
  start();
  ASSERT_TRUE(waitFor("Memory:"));
  EXPECT_EQ(mouseModes(), "button=1 sgr=1\n");
  std::string shellPid = tmux("display -p '#{pane_pid}'");
  shellPid.erase(shellPid.find_last_not_of("\n") + 1);
  ASSERT_FALSE(shellPid.empty());
  ASSERT_EQ(std::system(("pkill -TERM -P " + shellPid + " -x meshview").c_str()), 0);
  ASSERT_TRUE(waitFor("exit="));
  EXPECT_EQ(mouseModes(), "button=0 sgr=0\n");
}

TEST_F(TerminalMouseTest, ADragTurnsThePictureAsTheArrowKeysDo) {
  std::ofstream(dir / "graph.dat") << "G\n1\n0\n0\n0\na\n2\nX*Y\n-1.0\n1.0\n-1.0\n1.0\n10\n1\n1\n";
  start();
  ASSERT_TRUE(waitFor("Memory:"));
  keys("g");
  keys("l");
  keys("Enter");
  keys("s");
  keys("g");
  ASSERT_TRUE(waitUntil([](const std::string &s) { return s.find("Memory:") == std::string::npos; }));
  std::string first = settledScreen();
  // Three columns right and two rows down, all at once as a fast hand sends them.
  report("\x1b[<0;41;13M\x1b[<32;42;13M\x1b[<32;44;14M\x1b[<32;44;15M\x1b[<0;44;15m");
  ASSERT_TRUE(waitUntil([&](const std::string &s) { return s != first; }));
  // The keys that undo three Rights and two Downs give the first picture back.
  for (const char *key : {"Left", "Left", "Left", "Up", "Up"}) keys(key);
  EXPECT_TRUE(waitUntil([&](const std::string &s) { return s == first; }));
  // The wheel shrinks the axes: another picture.
  report("\x1b[<65;10;10M");
  EXPECT_TRUE(waitUntil([&](const std::string &s) { return s != first; }));
  keys("Escape");
  ASSERT_TRUE(waitFor("Memory:"));
  keys("q");
  keys("Enter");
  ASSERT_TRUE(waitFor("exit=0"));
  EXPECT_EQ(mouseModes(), "button=0 sgr=0\n");
}

}  // namespace

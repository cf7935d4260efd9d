// terminal_mouse_test.cpp - the mouse in a real terminal: tmux runs the
// program and types SGR mouse reports with send-keys -H. Checks that the
// program asks for button-event tracking in SGR format and gives it back on
// Quit and on SIGTERM, that a click opens a pull-down, and that a drag in
// graphing mode turns the picture as the arrow keys do.
#include "tmux_fixture.h"

namespace {

class TerminalMouseTest : public TmuxFixture {
 protected:
  void start() { startProgram(100, 30); }
  // tmux's record of the pane's mouse modes: button-event tracking, SGR format.
  std::string mouseModes() { return tmux("display -p 'button=#{mouse_button_flag} sgr=#{mouse_sgr_flag}'"); }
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
  // Types the bytes of a mouse report as the terminal would send them.
  void report(const std::string &bytes) {
    std::string hex;
    for (unsigned char c : bytes) {
      char text[4];
      std::snprintf(text, sizeof text, "%02x ", c);
      hex += text;
    }
    tmux("send-keys -H " + hex);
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
  tmux("send-keys Escape");
  ASSERT_TRUE(waitUntil([](const std::string &s) { return s.find("Choose equation type") == std::string::npos; }));
  ASSERT_TRUE(keyUntil("q", "Exit from Meshview"));
  ASSERT_TRUE(keyUntil("Enter", "exit=0"));
  EXPECT_EQ(mouseModes(), "button=0 sgr=0\n");
}

TEST_F(TerminalMouseTest, SigtermGivesTheMouseBack) {
  start();
  ASSERT_TRUE(waitFor("Memory:"));
  EXPECT_EQ(mouseModes(), "button=1 sgr=1\n");
  std::string shellPid = paneShell();
  ASSERT_FALSE(shellPid.empty());
  ASSERT_EQ(std::system(("pkill -TERM -P " + shellPid + " -x meshview").c_str()), 0);
  ASSERT_TRUE(waitFor("exit="));
  EXPECT_EQ(mouseModes(), "button=0 sgr=0\n");
}

TEST_F(TerminalMouseTest, ADragTurnsThePictureAsTheArrowKeysDo) {
  std::ofstream(dir / "graph.dat") << "G\n1\n0\n0\n0\na\n2\nX*Y\n-1.0\n1.0\n-1.0\n1.0\n10\n1\n1\n";
  start();
  ASSERT_TRUE(waitFor("Memory:"));
  ASSERT_TRUE(keyUntil("g", "Add a new Graph"));
  ASSERT_TRUE(keyUntil("l", "Choose graph:"));
  ASSERT_TRUE(keyChanging("Enter"));
  ASSERT_TRUE(keyUntil("s", "Add a Surface to current Graph"));
  ASSERT_TRUE(keyChanging("g"));
  ASSERT_TRUE(waitUntil([](const std::string &s) { return s.find("Memory:") == std::string::npos; }));
  std::string first = settledScreen();
  // Three columns right and two rows down, all at once as a fast hand sends them.
  report("\x1b[<0;41;13M\x1b[<32;42;13M\x1b[<32;44;14M\x1b[<32;44;15M\x1b[<0;44;15m");
  ASSERT_TRUE(waitUntil([&](const std::string &s) { return s != first; }));
  // The keys that undo three Rights and two Downs give the first picture back.
  for (const char *key : {"Left", "Left", "Left", "Up", "Up"}) ASSERT_TRUE(keyChanging(key));
  EXPECT_TRUE(waitUntil([&](const std::string &s) { return s == first; }));
  // The wheel shrinks the axes: another picture.
  report("\x1b[<65;10;10M");
  EXPECT_TRUE(waitUntil([&](const std::string &s) { return s != first; }));
  tmux("send-keys Escape");
  ASSERT_TRUE(waitFor("Memory:"));
  ASSERT_TRUE(keyUntil("q", "Exit from Meshview"));
  ASSERT_TRUE(keyUntil("Enter", "exit=0"));
  EXPECT_EQ(mouseModes(), "button=0 sgr=0\n");
}

}  // namespace

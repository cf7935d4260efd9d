// tmux_fixture.h - what the tests of the real terminal share: a tmux server
// of the test's own (so a server still shutting down never receives the next
// test's session), the program started in a pane, and waits for the screen
// the test expects instead of fixed sleeps.
#pragma once
#include <chrono>
#include <functional>
#include <thread>

#include "test_support.h"

class TmuxFixture : public testing::Test {
 protected:
  std::string server = uniqueServerName("meshview-tmux-");
  TempDir dir;

  void SetUp() override {
    if (std::system("command -v tmux >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed";
  }
  void TearDown() override { tmux("kill-server"); }

  std::string tmux(const std::string &args) {
    return shellOutput("tmux -L " + server + " -f /dev/null " + args + " 2>/dev/null");
  }
  // Runs command in a new cols x rows pane; the pane stays a minute after it ends.
  void startPane(int cols, int rows, const std::string &command) {
    tmux("new-session -d -x " + std::to_string(cols) + " -y " + std::to_string(rows) + " \"" + command +
         "; echo exit=$?; sleep 60\"");
    tmux("set -sg escape-time 10");
  }
  // The program in the test's directory, after a first line "before-start".
  void startProgram(int cols, int rows) {
    startPane(cols, rows, "cd '" + dir.path.string() + "' && echo before-start && '" MESHVIEW_BINARY "'");
  }
  std::string capture() { return tmux("capture-pane -p"); }
  // The screen with its colours, to see a change that moves no text.
  std::string captureWithColours() { return tmux("capture-pane -p -e"); }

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
  // The process id of the shell in the pane.
  std::string paneShell() {
    std::string pid = tmux("display -p '#{pane_pid}'");
    pid.erase(pid.find_last_not_of("\n") + 1);
    return pid;
  }
};

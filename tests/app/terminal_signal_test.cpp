// terminal_signal_test.cpp - signals and stops of the real program in a real
// terminal (tmux): a signal that ends it gives the terminal back and first
// saves changed graphs to graph.dat.save (PATH.save for a graph file named
// on the command line), which the next start mentions;
// Ctrl-Z and SIGTSTP give the terminal back and take it again on continue;
// keys typed under the too-small notice are dropped; a save past the file
// size limit fails and the program goes on.
#include <csignal>
#include <cstring>
#include <set>

#include "io/graph_file.h"
#include "model/model_state.h"
#include "model/records.h"
#include "tmux_fixture.h"

namespace {

// Two graphs; Graphs, Delete, Enter removes the first.
const char TWO_GRAPHS[] =
    "G\n1\n0\n0\n0\na\n2\nX*Y\n-1.0\n1.0\n-1.0\n1.0\n10\n1\n1\n"
    "H\n1\n0\n0\n0\nb\n2\nX+Y\n-1.0\n1.0\n-1.0\n1.0\n10\n1\n1\n";
const char RESCUE_NOTICE[] = "graph.dat.save holds graphs saved at a hang-up";

class TerminalSignalTest : public TmuxFixture {
 protected:
  std::string pid;  // the program's process id once started

  // The program in the test's directory, under a shell that then says how
  // it ended and whether the terminal modes are those it found.
  void start(int cols, int rows, const std::string &before = "") {
    startPane(cols, rows,
              "cd '" + dir.path.string() + "' && " + before +
                  "m=\\$(stty -g); '" MESHVIEW_BINARY
                  "'; echo exit=\\$?; [ \\$(stty -g) = \\$m ] && echo modes-kept || echo modes-changed");
    findProgram();
  }
  void findProgram() {
    for (int i = 0; i < 300 && pid.empty(); i++) {
      pid = shellOutput("pgrep -n -x meshview -s " + paneShell());
      pid.erase(pid.find_last_not_of("\n") + 1);
      if (pid.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  void signal(int sig) { ASSERT_EQ(::kill(std::stoi(pid), sig), 0); }
  // Alternate screen, button-event tracking and SGR reports, as tmux keeps them.
  std::string modes() {
    return tmux("display -p 'alt=#{alternate_on} button=#{mouse_button_flag} sgr=#{mouse_sgr_flag}'");
  }
  void writeGraphs() { std::ofstream(dir / "graph.dat") << TWO_GRAPHS; }
  // Graphs, Delete, the first graph.
  void deleteFirstGraph() {
    ASSERT_TRUE(keyUntil("g", "Add a new Graph"));
    ASSERT_TRUE(keyUntil("d", "Choose graph:"));
    tmux("send-keys Enter");
    ASSERT_TRUE(waitUntil([](const std::string &s) { return s.find("Choose graph:") == std::string::npos; }));
  }
  // The names in the test's directory, sorted.
  std::string files() {
    std::set<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(dir.path)) names.insert(entry.path().filename());
    std::string out;
    for (const std::string &name : names) out += name + " ";
    return out;
  }
  // The terminal as the program found it: normal screen, no mouse
  // reports, the shell's modes.
  void expectTerminalGivenBack() {
    ASSERT_TRUE(waitFor("modes-"));
    EXPECT_EQ(modes(), "alt=0 button=0 sgr=0\n");
    EXPECT_NE(capture().find("modes-kept"), std::string::npos) << capture();
  }
};

struct EndingCase {
  int sig;
  bool changed;  // a graph was deleted before the signal
};

TEST_F(TerminalSignalTest, ASignalThatEndsTheProgramGivesTheTerminalBackAndSavesChangedGraphs) {
  const EndingCase cases[] = {{SIGTERM, false}, {SIGALRM, false}, {SIGQUIT, false}, {SIGSEGV, false},
                              {SIGUSR1, true},  {SIGTERM, true},  {SIGHUP, true}};
  for (const EndingCase &c : cases) {
    SCOPED_TRACE(std::string(strsignal(c.sig)) + (c.changed ? ", changed" : ", unchanged"));
    TerminalSignalTest::TearDown();
    server = uniqueServerName("meshview-signal-");
    pid.clear();
    std::filesystem::remove(dir / "graph.dat.save");
    writeGraphs();

    start(100, 30, "ulimit -c 0 && ");
    ASSERT_TRUE(waitFor("Memory:"));
    EXPECT_EQ(capture().find(RESCUE_NOTICE), std::string::npos);
    if (c.changed) deleteFirstGraph();
    signal(c.sig);
    ASSERT_TRUE(waitFor("exit=" + std::to_string(128 + c.sig)));
    expectTerminalGivenBack();
    EXPECT_EQ(readWholeFile(dir / "graph.dat"), TWO_GRAPHS);
    if (!c.changed) {
      EXPECT_FALSE(std::filesystem::exists(dir / "graph.dat.save"));
      continue;
    }
    EXPECT_NE(capture().find("changed graphs saved in graph.dat.save"), std::string::npos);
    resetProgramState();
    std::string message;
    ASSERT_TRUE(loadGraphs(&message, (dir / "graph.dat.save").c_str())) << message;
    ASSERT_EQ(modelState.graphTable.graphCount, 1);
    EXPECT_STREQ(modelState.graphTable.graphNames[0], "H");
    releaseGraph(0);
    resetProgramState();
    EXPECT_EQ(files(), "graph.dat graph.dat.save ");
  }
  // The next start says the saved copy the last case left is there, on the
  // status line.
  TerminalSignalTest::TearDown();
  server = uniqueServerName("meshview-signal-");
  pid.clear();
  start(100, 30);
  ASSERT_TRUE(waitFor("Memory:"));
  EXPECT_EQ(screenRow(capture(), 25).substr(0, std::strlen(RESCUE_NOTICE)), RESCUE_NOTICE);
}

TEST_F(TerminalSignalTest, KeysTypedUnderTheTooSmallNoticeAreDropped) {
  writeGraphs();
  start(100, 30);
  ASSERT_TRUE(waitFor("Memory:"));
  tmux("resize-window -x 60 -y 20");
  ASSERT_TRUE(waitFor("needs at least 80x24"));
  // Graphs, Delete, Enter: one key at a time, as the menus take them; the
  // pauses give the program time to read each.
  for (const char *key : {"g", "d", "Enter"}) {
    tmux(std::string("send-keys ") + key);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }
  tmux("resize-window -x 100 -y 30");
  ASSERT_TRUE(waitFor("Memory:"));
  EXPECT_EQ(capture().find("Choose graph:"), std::string::npos);
  // Both graphs are still there: Quit asks nothing.
  ASSERT_TRUE(keyUntil("q", "Exit from Meshview"));
  ASSERT_TRUE(keyUntil("Enter", "exit=0"));
  EXPECT_EQ(capture().find("Save changes"), std::string::npos);
}

// How a stop is asked for: the terminal's suspend key, or SIGTSTP from
// another process.
enum StopBy { CTRL_Z_KEY, TSTP_SIGNAL };

TEST_F(TerminalSignalTest, AStopGivesTheTerminalBackAndContinuingShowsTheSameScreen) {
  for (StopBy by : {CTRL_Z_KEY, TSTP_SIGNAL}) {
    SCOPED_TRACE(by == CTRL_Z_KEY ? "Ctrl-Z" : "SIGTSTP");
    TerminalSignalTest::TearDown();
    server = uniqueServerName("meshview-stop-");
    pid.clear();
    writeGraphs();
    // A shell with job control, as a user's.
    startPane(100, 30, "cd '" + dir.path.string() + "' && PS1='$ ' bash --norc --noprofile -i");
    tmux(std::string("send-keys \"'") + MESHVIEW_BINARY + "'\" Enter");
    ASSERT_TRUE(waitFor("Memory:"));
    findProgram();
    ASSERT_TRUE(keyUntil("g", "Add a new Graph"));  // a pull-down open, to see it again
    std::string shown = captureWithColours();
    ASSERT_EQ(modes(), "alt=1 button=1 sgr=1\n");

    if (by == CTRL_Z_KEY)
      tmux("send-keys C-z");
    else
      signal(SIGTSTP);
    ASSERT_TRUE(waitFor("Stopped"));
    EXPECT_EQ(modes(), "alt=0 button=0 sgr=0\n");
    EXPECT_EQ(shellOutput("ps -o stat= -p " + pid).substr(0, 1), "T");

    tmux("send-keys fg Enter");
    ASSERT_TRUE(waitUntil([&](const std::string &) { return captureWithColours() == shown; }));
    EXPECT_EQ(modes(), "alt=1 button=1 sgr=1\n");
    // The mouse works again: a click on Options opens its pull-down.
    tmux("send-keys -H 1b 5b 3c 30 3b 33 34 3b 31 4d 1b 5b 3c 30 3b 33 34 3b 31 6d");
    ASSERT_TRUE(waitFor("Save Setup"));
  }
}

TEST_F(TerminalSignalTest, ASavePastTheFileSizeLimitFailsAndTheProgramGoesOn) {
  std::string big;
  for (int k = 0; k < 40; k++)
    big += "G" + std::to_string(k) + "\n1\n0\n0\n0\na\n2\nX*Y\n-1.0\n1.0\n-1.0\n1.0\n10\n1\n1\n";
  ASSERT_GT(big.size(), 1024u);  // the limit: one block of 1024 bytes
  std::ofstream(dir / "graph.dat") << big;
  start(100, 30, "ulimit -f 1 && ");
  ASSERT_TRUE(waitFor("Memory:"));
  ASSERT_TRUE(keyUntil("g", "Add a new Graph"));
  ASSERT_TRUE(keyChanging("s"));
  ASSERT_TRUE(waitFor("Can't write data file"));
  ASSERT_TRUE(waitUntil([](const std::string &s) { return s.find("Can't write data file") == std::string::npos; }));
  EXPECT_EQ(readWholeFile(dir / "graph.dat"), big);
  EXPECT_EQ(files(), "graph.dat ");
  ASSERT_TRUE(keyUntil("q", "Exit from Meshview"));
  ASSERT_TRUE(keyUntil("Enter", "exit=0"));
  expectTerminalGivenBack();
}

TEST_F(TerminalSignalTest, TheRescueCopyOfAGraphFileNamedOnTheCommandLineIsBesideIt) {
  std::filesystem::create_directory(dir / "sub");
  std::ofstream(dir / "sub/g.dat") << TWO_GRAPHS;
  auto startOn = [&] {
    startPane(100, 30, "cd '" + dir.path.string() + "' && '" MESHVIEW_BINARY "' sub/g.dat");
    findProgram();
  };
  startOn();
  ASSERT_TRUE(waitFor("Memory:"));
  deleteFirstGraph();
  signal(SIGTERM);
  ASSERT_TRUE(waitFor("changed graphs saved in sub/g.dat.save")) << capture();
  EXPECT_EQ(readWholeFile(dir / "sub/g.dat"), TWO_GRAPHS);
  EXPECT_NE(readWholeFile(dir / "sub/g.dat.save").find("H\n"), std::string::npos);
  EXPECT_EQ(files(), "sub ");

  TerminalSignalTest::TearDown();
  server = uniqueServerName("meshview-signal-");
  pid.clear();
  startOn();
  ASSERT_TRUE(waitFor("Memory:"));
  EXPECT_NE(screenRow(capture(), 25).find("sub/g.dat.save holds graphs saved at a hang-up"), std::string::npos);
}

}  // namespace

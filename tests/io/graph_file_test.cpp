// graph_file_test.cpp - graph.dat: the lines each equation type stores and
// the ones the reader supplies, line ends and the 0xFF byte, blank lines at
// the end, a save and reload of every type, saving through a symlink, the
// files start-up refuses, and saves that fail without harming the old file.
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>

#include "io/graph_fixture.h"
#include "model/model_state.h"

namespace {

using GraphFileTest = GraphFixture;

const std::vector<std::string> SADDLE = {
    "Saddle", "1",   "0.000000", "0.000000", "0.000000", "s1", "2", "X^2-Y^2",
    "-1.0",   "1.0", "-1.0",     "1.0",      "10",       "1",  "1",
};

TEST_F(GraphFileTest, ReadsTheSaddleExample) {
  writeGraphFile(fileLines(SADDLE));
  modelState.graphTable.modified = 0;
  loadGraphsOrExit();
  ASSERT_EQ(modelState.graphTable.graphCount, 1);
  EXPECT_EQ(describeGraphs(),
            "graph 'Saddle' 1 surfaces, view 45/45\n"
            "  's1' type 2 f=X g=Y h=X^2-Y^2 x=-1.0..1.0 y=-1.0..1.0 points 10/10 skip 1/1 centre 0,0,0\n");
  const Surface *s = modelState.graphTable.graphs[0]->surfaces[0];
  EXPECT_FLOAT_EQ(s->xStep, 0.2f);
  EXPECT_FLOAT_EQ(s->yStep, 0.2f);
  EXPECT_EQ(s->meshValid, 0);
  // The compiled form is there too: X^2-Y^2 at (3, 2).
  EXPECT_DOUBLE_EQ(evaluate(s->hExpr.entries, s->hExpr.count, 3, 2), 5.0);
  EXPECT_EQ(modelState.graphTable.currentGraph, -1);
  EXPECT_EQ(modelState.graphTable.currentSurface, -1);
  EXPECT_EQ(modelState.graphTable.modified, 0);
}

TEST_F(GraphFileTest, EachTypeReadsItsOwnLinesAndIsSuppliedTheRest) {
  struct Case {
    int line;
    std::vector<std::string> typeAndAfter;  // the type line and what follows it
    const char *expected;                   // the surface as describeGraphs writes it
    const char *view;
  } cases[] = {
      {__LINE__,
       {"1", "sin( x )", "-1.0", "1.0", "10"},
       "type 1 f=X g=SIN(X) h=0.0 x=-1.0..1.0 y=0.0..0.0 points 10/0 skip 40/1",
       "0/270"},
      {__LINE__,
       {"2", "X*Y", "-1.0", "1.0", "-2.0", "2.0", "10", "2", "3"},
       "type 2 f=X g=Y h=X*Y x=-1.0..1.0 y=-2.0..2.0 points 10/10 skip 2/3",
       "45/45"},
      {__LINE__,
       {"3", "COS(X)", "SIN(X)", "X", "0.0", "2PI", "20"},
       "type 3 f=COS(X) g=SIN(X) h=X x=0.0..2PI y=0.0..0.0 points 20/0 skip 40/1",
       "45/45"},
      {__LINE__,
       {"4", "COS(X)", "SIN(X)", "0.0", "2PI", "20"},
       "type 4 f=COS(X) g=SIN(X) h=0.0 x=0.0..2PI y=0.0..0.0 points 20/0 skip 40/1",
       "0/270"},
      {__LINE__,
       {"5", "XCOS(Y)", "XSIN(Y)", "0.0", "1.0", "0.0", "2PI", "20", "2", "2"},
       "type 5 f=XCOS(Y) g=XSIN(Y) h=0.0 x=0.0..1.0 y=0.0..2PI points 20/20 skip 2/2",
       "0/270"},
      {__LINE__,
       {"6", "X", "Y", "X+Y", "0", "1", "2", "3", "40", "9", "1"},
       "type 6 f=X g=Y h=X+Y x=0..1 y=2..3 points 40/40 skip 9/1",
       "45/45"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<std::string> lines = {"G", "1", "0.5", "2", "-1.25", "s"};
    lines.insert(lines.end(), c.typeAndAfter.begin(), c.typeAndAfter.end());
    writeGraphFile(fileLines(lines));
    loadGraphsOrExit();
    EXPECT_EQ(describeGraphs(),
              std::string("graph 'G' 1 surfaces, view ") + c.view + "\n  's' " + c.expected + " centre 0.5,2,-1.25\n");
    releaseAllGraphs();
  }
}

TEST_F(GraphFileTest, StepsComeFromTheBoundsOverDataPoints) {
  writeGraphFile(fileLines({"G", "2", "0", "0", "0", "a", "3", "COS(X)", "SIN(X)", "X", "0.0", "2PI", "20",  //
                            "0", "0", "0", "b", "5", "X", "Y", "-1",     "3",      "1", "2",   "4",   "1",  "1"}));
  loadGraphsOrExit();
  const Graph *g = modelState.graphTable.graphs[0];
  EXPECT_EQ(g->surfaces[0]->xStep, 0.31415927f);
  EXPECT_EQ(g->surfaces[0]->yStep, 0.0f);
  EXPECT_EQ(g->surfaces[1]->xStep, 1.0f);
  EXPECT_EQ(g->surfaces[1]->yStep, 0.25f);  // divided by dataPoints as well
}

TEST_F(GraphFileTest, ReadLineTakesLfAndCrLfAndEndsAtAFinalByteFF) {
  std::string longest(499, 'a');
  struct Case {
    int line;
    std::string content;
    std::vector<std::string> expected;  // the lines, "<end>", "<too long>" or "<FF>"
  } cases[] = {
      {__LINE__, "", {"<end>"}},
      {__LINE__, "ab\ncd\n\nlast", {"ab", "cd", "", "last", "<end>"}},
      {__LINE__, "ab\r\ncd\r\n\r\nx\r", {"ab", "cd", "", "x", "<end>"}},
      {__LINE__, "a\rb\n", {"a\rb", "<end>"}},
      // A 0xFF byte with only blank lines and 0xFF bytes after it ends the file.
      {__LINE__, "ab\xFF", {"ab", "<end>", "<end>"}},
      {__LINE__, "ab\r\xFF\n\n", {"ab", "<end>"}},
      {__LINE__, "ab\n\xFF", {"ab", "<end>", "<end>"}},
      {__LINE__, "ab\n\xFF\n \t\r\n\xFF\xFF\n\r\xFF\n  \r", {"ab", "<end>", "<end>"}},
      // Anything else after it is reported, whether in its line or later.
      {__LINE__,
       "ab\xFF"
       "cd\nef\n",
       {"<FF>"}},
      {__LINE__,
       "ab\n\xFF"
       "cd\n",
       {"ab", "<FF>"}},
      {__LINE__, "ab\n\xFF\n\n\n0\n", {"ab", "<FF>"}},
      {__LINE__, "\xFF\r \n", {"<FF>"}},  // a CR inside a line is not blank
      {__LINE__, "\xFF\r\r\n", {"<FF>"}},
      {__LINE__, "\xFF\x1A", {"<FF>"}},
      {__LINE__, longest + "\r\n" + longest + "\n", {longest, longest, "<end>"}},
      {__LINE__, longest + "b\nnext\n", {"<too long>", "next", "<end>"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    writeGraphFile(c.content);
    FILE *file = std::fopen("graph.dat", "rb");
    ASSERT_NE(file, nullptr);
    std::vector<std::string> got;
    for (size_t i = 0; i < c.expected.size(); i++) {
      int result = readLine(file);
      got.push_back(result == READ_END        ? "<end>"
                    : result == READ_TOO_LONG ? "<too long>"
                    : result == READ_BYTE_FF  ? "<FF>"
                    : result == READ_FAILED   ? "<failed>"
                                              : exprState.EditBuffer);
    }
    std::fclose(file);
    EXPECT_EQ(got, c.expected);
  }
  // A file whose reading fails (its first byte cannot be read).
  FILE *memory = std::fopen("/proc/self/mem", "rb");
  ASSERT_NE(memory, nullptr);
  EXPECT_EQ(readLine(memory), READ_FAILED);
  std::fclose(memory);
}

TEST_F(GraphFileTest, EndsOfFileThatGiveNoFurtherGraphs) {
  struct Case {
    int line;
    std::string content;
    const char *expected;
  } cases[] = {
      {__LINE__, "", ""},
      {__LINE__, "\n\n\n", ""},
      {__LINE__, "Flat\n0\n", "graph 'Flat' 0 surfaces, view 0/270\n"},
      {__LINE__, "Flat\n0\n\n\n  \n\r\n", "graph 'Flat' 0 surfaces, view 0/270\n"},
      {__LINE__, "Flat\n0\n\xFF", "graph 'Flat' 0 surfaces, view 0/270\n"},
      {__LINE__, "Flat\n0\xFF\n\xFF\r\n  \n\xFF", "graph 'Flat' 0 surfaces, view 0/270\n"},
      {__LINE__, "Flat\r\n0\r\n\r\n", "graph 'Flat' 0 surfaces, view 0/270\n"},
      // A blank name with a graph after it is a graph with that name.
      {__LINE__, "\n0\n  \n0\n\n", "graph '' 0 surfaces, view 0/270\ngraph '  ' 0 surfaces, view 0/270\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    writeGraphFile(c.content);
    loadGraphsOrExit();
    EXPECT_EQ(describeGraphs(), c.expected);
    releaseAllGraphs();
  }
  std::filesystem::remove(dir / "graph.dat");
  loadGraphsOrExit();
  EXPECT_EQ(modelState.graphTable.graphCount, 0);
}

// Three graphs, one with a surface of every type, with empty names; written
// as the program writes them.
const std::vector<std::string> LIBRARY = {
    "Every type",
    "6",
    "0.000000",
    "0.000000",
    "0.000000",
    "curve",
    "1",
    "SIN(X)",
    "-1.0",
    "1.0",
    "10",
    "0.500000",
    "-2.000000",
    "3.250000",
    "",
    "2",
    "X^2-Y^2",
    "-1.0",
    "1.0",
    "-2.0",
    "2.0",
    "12",
    "2",
    "3",
    "1.000000",
    "0.000000",
    "0.000000",
    "helix",
    "3",
    "COS(X)",
    "SIN(X)",
    "X/4",
    "0.0",
    "4PI",
    "40",
    "0.000000",
    "0.000000",
    "0.000000",
    "circle",
    "4",
    "3COS(X)",
    "2SIN(X)",
    "-PI",
    "PI",
    "20",
    "0.000000",
    "0.000000",
    "0.000000",
    "disk",
    "5",
    "XCOS(Y)",
    "XSIN(Y)",
    "0.0",
    "1.0",
    "0.0",
    "2PI",
    "20",
    "2",
    "2",
    "0.000000",
    "0.000000",
    "-1.000000",
    "torus",
    "6",
    "(3+COS(Y))COS(X)",
    "(3+COS(Y))SIN(X)",
    "SIN(Y)",
    "0.0",
    "2PI",
    "0.0",
    "2PI",
    "20",
    "9",
    "1",
    "",
    "0",
    "Last",
    "1",
    "0.000000",
    "0.000000",
    "0.000000",
    "s",
    "4",
    "X",
    "X^2",
    "-1.0",
    "1.0",
    "1",
};

TEST_F(GraphFileTest, SavingAndReadingBackGivesTheSameGraphs) {
  writeGraphFile(fileLines(LIBRARY));
  loadGraphsOrExit();
  ASSERT_EQ(modelState.graphTable.graphCount, 3);
  std::string before = describeGraphs();
  // Values the file does not keep.
  modelState.graphTable.graphs[0]->elevation = 10;
  modelState.graphTable.graphs[0]->radius = 7.0f;
  modelState.graphTable.graphs[0]->surfaces[0]->xSkip = 5;
  std::filesystem::remove(dir / "graph.dat");
  modelState.graphTable.modified = 1;

  saveGraphsCommand();
  EXPECT_EQ(modelState.graphTable.modified, 0);
  EXPECT_EQ(graphFile(), fileLines(LIBRARY));
  releaseAllGraphs();
  loadGraphsOrExit();
  EXPECT_EQ(describeGraphs(), before);
  EXPECT_EQ(directoryFiles(), std::vector<std::string>{"graph.dat"});  // no temporary file left
}

TEST_F(GraphFileTest, SavingWritesLineFeedsAndSixDecimalsWhateverWasRead) {
  writeGraphFile("G\r\n1\r\n2\r\n-0.5\r\n1e1\r\ns\r\n1\r\nx * x\r\n-1\r\n 1.0 \r\n7\r\n");
  loadGraphsOrExit();
  saveGraphsCommand();
  EXPECT_EQ(graphFile(), "G\n1\n2.000000\n-0.500000\n10.000000\ns\n1\nX*X\n-1\n1.0\n7\n");
}

// Names may hold any byte but NUL and LF; a CR that ends one is a part of it
// only when a CR LF follows. Whatever loads saves to text that loads to the
// same graphs and saves to the same text again.
TEST_F(GraphFileTest, NamesEndingInCrAndOtherBytesComeBackFromEverySave) {
  const std::string file = "Tab\tand CR\r\r\n1\n0\n0\n0\nsurface \x1b\x9b\xfe\r\r\n1\nX\n0\n1\n5\n\r\r\n0\n";
  writeGraphFile(file);
  loadGraphsOrExit();
  ASSERT_EQ(modelState.graphTable.graphCount, 2);
  EXPECT_STREQ(modelState.graphTable.graphNames[0], "Tab\tand CR\r");
  EXPECT_STREQ(modelState.graphTable.graphs[0]->surfaceNames[0], "surface \x1b\x9b\xfe\r");
  EXPECT_STREQ(modelState.graphTable.graphNames[1], "\r");
  std::string before = describeGraphs();
  for (int save = 1; save <= 2; save++) {
    SCOPED_TRACE(save);
    modelState.graphTable.modified = 1;
    saveGraphsCommand();
    EXPECT_EQ(graphFile(),
              "Tab\tand CR\r\r\n1\n0.000000\n0.000000\n0.000000\nsurface \x1b\x9b\xfe\r\r\n1\nX\n0\n1\n5\n\r\r\n0\n");
    releaseAllGraphs();
    loadGraphsOrExit();
    EXPECT_EQ(describeGraphs(), before);
  }
}

TEST_F(GraphFileTest, SavingKeepsTheFilesPermissions) {
  writeGraphFile(fileLines(SADDLE));
  chmod("graph.dat", 0640);
  loadGraphsOrExit();
  saveGraphsCommand();
  struct stat st;
  ASSERT_EQ(stat("graph.dat", &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(GraphFileTest, SavingThroughASymlinkWritesItsTargetAndKeepsTheLink) {
  // graph.dat -> data/link.dat -> real.dat (relative links, resolved from
  // the directory each link is in).
  std::filesystem::create_directory(dir / "data");
  std::ofstream(dir / "data" / "real.dat", std::ios::binary) << fileLines(SADDLE);
  chmod((dir / "data" / "real.dat").c_str(), 0604);
  std::filesystem::create_symlink("real.dat", dir / "data" / "link.dat");
  std::filesystem::create_symlink("data/link.dat", dir / "graph.dat");
  loadGraphsOrExit();
  ASSERT_EQ(modelState.graphTable.graphCount, 1);
  modelState.graphTable.graphNames[0][0] = 'M';
  modelState.graphTable.modified = 1;
  saveGraphsCommand();
  EXPECT_EQ(modelState.graphTable.modified, 0);
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "graph.dat"));
  EXPECT_EQ(std::filesystem::read_symlink(dir / "graph.dat"), "data/link.dat");
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "data" / "link.dat"));
  std::vector<std::string> saved = SADDLE;
  saved[0] = "Maddle";
  EXPECT_EQ(readWholeFile(dir / "data" / "real.dat"), fileLines(saved));
  struct stat st;
  ASSERT_EQ(stat((dir / "data" / "real.dat").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0604u);
  EXPECT_EQ(directoryFiles(), (std::vector<std::string>{"data", "graph.dat"}));
  std::vector<std::string> inData;
  for (const auto &entry : std::filesystem::directory_iterator(dir / "data")) inData.push_back(entry.path().filename());
  std::sort(inData.begin(), inData.end());
  EXPECT_EQ(inData, (std::vector<std::string>{"link.dat", "real.dat"}));  // no temporary left
}

// A save that fails shows the message, keeps modified and the old file, and
// leaves no temporary file behind.
class FailingSaveTest : public GraphFixture {
 protected:
  // checkBox: whether the message box can be dumped while the fault lasts.
  void expectFailedSave(const std::function<void()> &save, bool checkBox = true) {
    Dumps dumps;
    startScript(checkBox ? "<wait>" + dumps.at("box") : "");
    writeGraphFile(fileLines(LIBRARY));
    loadGraphsOrExit();
    // Something to save that differs from the file.
    modelState.graphTable.graphNames[1][0] = '\0';
    freeBlock(modelState.graphTable.graphNames[2]);
    modelState.graphTable.graphNames[2] = static_cast<char *>(allocBlock(8));
    std::strcpy(modelState.graphTable.graphNames[2], "Renamed");
    modelState.graphTable.modified = 1;
    save();
    if (checkBox) {
      EXPECT_EQ(messageRow(dumps["box"], "Can't write data file"), framed("Can't write data file"));
    }
    EXPECT_EQ(modelState.graphTable.modified, 1);
    EXPECT_EQ(graphFile(), fileLines(LIBRARY));
    EXPECT_EQ(directoryFiles(), std::vector<std::string>{"graph.dat"});
  }
};

TEST_F(FailingSaveTest, TheNewFileCannotTakeTheOldOnesPlace) {
  expectFailedSave([this] {
    // A directory with something in it cannot be replaced by a file.
    std::filesystem::rename(dir / "graph.dat", dir / "old");
    std::filesystem::create_directories(dir / "graph.dat" / "inside");
    saveGraphsCommand();
    std::filesystem::remove_all(dir / "graph.dat");
    std::filesystem::rename(dir / "old", dir / "graph.dat");
  });
}

TEST_F(FailingSaveTest, ReadOnlyDirectory) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
  expectFailedSave([this] {
    chmod(dir.path.c_str(), 0555);
    saveGraphsCommand();
    chmod(dir.path.c_str(), 0755);
  });
}

TEST_F(FailingSaveTest, ReadOnlyFile) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
  expectFailedSave([] {
    chmod("graph.dat", 0444);
    saveGraphsCommand();
    chmod("graph.dat", 0644);
  });
}

TEST_F(FailingSaveTest, NoFileCanBeOpened) {
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizer build checks each virtual call's object through a pipe of
  // its own, which fails with no descriptor left: the message box's wait
  // would be reported as a call on an invalid object.
  GTEST_SKIP() << "the sanitizers need file descriptors of their own";
#endif
  expectFailedSave(
      [] {
        rlimit old;
        getrlimit(RLIMIT_NOFILE, &old);
        rlimit none = old;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_NOFILE, &none);
        saveGraphsCommand();
        setrlimit(RLIMIT_NOFILE, &old);
      },
      false);  // the dump needs a file as well
}

TEST_F(FailingSaveTest, DiskRunsFullPartWay) {
  expectFailedSave(
      [] {
        // The file-size limit stops writes after 100 bytes, as a full disk would.
        rlimit old;
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit small = old;
        small.rlim_cur = 100;
        auto previous = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
        saveGraphsCommand();
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, previous);
      },
      false);  // the dump could not be written either
}

// ---------------------------------------------------------------------------
// Files start-up refuses, run through the program itself.

TEST(GraphFileRejection, StartUpNamesTheLineAndEndsWithStatusOne) {
  std::vector<std::string> saddle = SADDLE;
  auto with = [&](size_t index, const std::string &text) {
    std::vector<std::string> lines = saddle;
    lines[index] = text;
    return fileLines(lines);
  };
  auto upTo = [&](size_t count) {
    return fileLines(std::vector<std::string>(saddle.begin(), saddle.begin() + static_cast<long>(count)));
  };
  std::string hundred;
  for (int i = 0; i < 100; i++) hundred += "g\n0\n";
  struct Case {
    int line;
    std::string content;
    std::string message;
  } cases[] = {
      {__LINE__, with(1, "7"), "graph.dat line 2: expected the number of surfaces (0 to 6), found '7'"},
      {__LINE__, with(1, "-1"), "graph.dat line 2: expected the number of surfaces (0 to 6), found '-1'"},
      {__LINE__, with(1, "one"), "graph.dat line 2: expected the number of surfaces (0 to 6), found 'one'"},
      {__LINE__, with(1, ""), "graph.dat line 2: expected the number of surfaces (0 to 6), found ''"},
      {__LINE__, with(12, "0"), "graph.dat line 13: expected the number of data points (1 to 40), found '0'"},
      {__LINE__, with(12, "41"), "graph.dat line 13: expected the number of data points (1 to 40), found '41'"},
      {__LINE__, with(12, "1O"), "graph.dat line 13: expected the number of data points (1 to 40), found '1O'"},
      {__LINE__, with(13, "0"), "graph.dat line 14: expected the x skip (1 or more), found '0'"},
      {__LINE__, with(14, "-3"), "graph.dat line 15: expected the y skip (1 or more), found '-3'"},
      {__LINE__, with(6, "7"), "graph.dat line 7: expected the equation type (1 to 6), found '7'"},
      {__LINE__, with(6, "0"), "graph.dat line 7: expected the equation type (1 to 6), found '0'"},
      {__LINE__, with(6, "22"), "graph.dat line 7: expected the equation type (1 to 6), found '22'"},
      {__LINE__, with(3, "half"), "graph.dat line 4: expected the y coordinate of the centre (a number), found 'half'"},
      {__LINE__, with(2, "1e99"), "graph.dat line 3: expected the x coordinate of the centre (a number), found '1e99'"},
      {__LINE__, upTo(1), "graph.dat line 2: expected the number of surfaces (0 to 6), found the end of the file"},
      {__LINE__, upTo(5), "graph.dat line 6: expected the surface's name, found the end of the file"},
      {__LINE__, upTo(10), "graph.dat line 11: expected the lower bound of y, found the end of the file"},
      {__LINE__, upTo(14), "graph.dat line 15: expected the y skip (1 or more), found the end of the file"},
      {__LINE__, "a\n2\n" + upTo(15).substr(9),
       "graph.dat line 16: expected the x coordinate of the centre (a number), "
       "found the end of the file"},
      {__LINE__, with(7, std::string(500, '1')),
       "graph.dat line 8: expected the third component, found a line of more than 499 characters"},
      {__LINE__, std::string(500, 'n') + "\n0\n",
       "graph.dat line 1: expected a graph name, found a line of more than 499 characters"},
      {__LINE__, hundred + "one more\n0\n",
       "graph.dat line 201: expected the end of the file after 100 graphs, found 'one more'"},
      // Expressions that do not compile: the compiler's two lines, then the line.
      {__LINE__, with(7, "2*Z"),
       "error parsing 2*Z\nerror string is Invalid token\ngraph.dat line 8: this expression does not compile"},
      {__LINE__, with(8, "X"),
       "error parsing X\nerror string is X not valid in equation\ngraph.dat line 9: this expression does not compile"},
      {__LINE__, with(11, "(1"),
       "error parsing (1\nerror string is Missing right parenthesis\n"
       "graph.dat line 12: this expression does not compile"},
      {__LINE__, fileLines({"G", "1", "0", "0", "0", "s", "1", "Y", "0", "1", "5"}),
       "error parsing Y\nerror string is Y not valid in equation\ngraph.dat line 8: this expression does not compile"},
      {__LINE__, "A\n0\n" + fileLines({"B", "1", "0", "0", "0", "s", "1", "X", "-1", "2+", "5"}),
       "error parsing 2+\nerror string is Invalid factor\ngraph.dat line 12: this expression does not compile"},
      // A 0xFF byte with more than blank lines after it.
      {__LINE__,
       "Flat\n0\n\xFF"
       "Other\n0\n",
       "graph.dat line 3: byte 0xFF inside the file"},
      {__LINE__,
       "Fl\xFF"
       "at\n0\n",
       "graph.dat line 1: byte 0xFF inside the file"},
      {__LINE__, upTo(7) + "X\xFF\n" + fileLines({"-1.0", "1.0", "-1.0", "1.0", "10", "1", "1"}),
       "graph.dat line 8: byte 0xFF inside the file"},
      {__LINE__, "A\n0\n\n \n\xFF\n\nx\n", "graph.dat line 5: byte 0xFF inside the file"},
      // A NUL byte cannot be kept in a name or any other text.
      {__LINE__, with(0, std::string("Sad\0dle", 7)), "graph.dat line 1: byte 0x00 inside the line"},
      {__LINE__, with(5, std::string("\0", 1)), "graph.dat line 6: byte 0x00 inside the line"},
      {__LINE__, "A\n0\n\n" + std::string("\0", 1) + "\n", "graph.dat line 4: byte 0x00 inside the line"},
      // Control bytes of the file are shown escaped, the 8-bit ones too.
      {__LINE__, with(1, "\x1B]0;title\x07"),
       "graph.dat line 2: expected the number of surfaces (0 to 6), found '\\x1b]0;title\\x07'"},
      {__LINE__,
       with(1,
            "\x9B"
            "2J\x9D"
            "0;t\x9C"),
       "graph.dat line 2: expected the number of surfaces (0 to 6), found '\\x9b2J\\x9d0;t\\x9c'"},
      {__LINE__, with(7, "\x1B[2J\x7F\rX"),
       "error parsing \\x1b[2J\\x7f\\x0dX\nerror string is Invalid token\n"
       "graph.dat line 8: this expression does not compile"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    TempDir dir;
    std::ofstream(dir / "graph.dat", std::ios::binary) << c.content;
    RunResult r = runProgram(dir.path, "");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.output, "Meshview v1.0\n" + c.message + "\n");
    EXPECT_EQ(readWholeFile(dir / "graph.dat"), c.content);
  }
}

TEST(GraphFileRejection, AHundredGraphsAndBlankLinesStartNormally) {
  std::string hundred;
  for (int i = 0; i < 100; i++) hundred += "g\n0\n";
  TempDir dir;
  std::ofstream(dir / "graph.dat", std::ios::binary) << hundred << "\n\n";
  RunResult r = runProgram(dir.path, "");
  EXPECT_EQ(r.status, SCRIPT_EXHAUSTED_STATUS);  // the menus came up and asked for a key
  EXPECT_EQ(r.output, "Meshview v1.0\n");
}

}  // namespace

// view_file_test.cpp - graph.view: the lines written for the kept views and
// read back exactly, every line that does not fit passed over without
// touching its graph, a missing or unreadable file, and a write that fails.
#include <cmath>
#include <cstring>
#include <functional>
#include <sys/stat.h>

#include "io/graph_fixture.h"
#include "io/view_file.h"
#include "model/model_state.h"
#include "model/graph_views.h"

namespace {

// Three graphs: "A", "B b" and "C", each a flat curve (default view 0/270).
std::string threeGraphs() {
  std::vector<std::string> lines;
  for (const char *name : {"A", "B b", "C"})
    for (const char *line : {name, "1", "0", "0", "0", "s", "1", "X", "-1.0", "1.0", "10"}) lines.push_back(line);
  return fileLines(lines);
}

class ViewFileTest : public GraphFixture {
 protected:
  void SetUp() override {
    GraphFixture::SetUp();
    writeGraphFile(threeGraphs());
    loadGraphsOrExit();
    ASSERT_EQ(modelState.graphTable.graphCount, 3);
    ASSERT_EQ(readViews(), 1) << note;  // as start-up does: graph.dat is what is on disk
  }
  void writeViewFile(const std::string &text) const { std::ofstream(dir / "graph.view", std::ios::binary) << text; }
  std::string viewFile() const { return readWholeFile(dir / "graph.view"); }
  // Reads graph.view: 1, or 0 with the reason in note.
  std::string note;
  int readViews() {
    note.clear();
    return loadGraphViews(&note);
  }
  // Graph k's angles and kept view as text.
  static std::string describe(int k) {
    const GraphView &v = modelState.graphViews.views[k];
    char text[160];
    std::snprintf(text, sizeof text, "graph %d/%d kept %d: %d/%d %.9g %.9g %.9g %d",
                  modelState.graphTable.graphs[k]->azimuth, modelState.graphTable.graphs[k]->elevation, v.kept,
                  v.azimuth, v.elevation, double(v.axisFactor[0]), double(v.axisFactor[1]), double(v.axisFactor[2]),
                  v.hiddenLines);
    return text;
  }
  static void keep(int k, int azimuth, int elevation, float fx, float fy, float fz, int hidden) {
    modelState.graphViews.views[k] = GraphView{1, int16_t(azimuth), int16_t(elevation), {fx, fy, fz}, int16_t(hidden)};
  }
};

constexpr const char *UNTOUCHED = "graph 270/0 kept 0: 0/0 0 0 0 0";

TEST_F(ViewFileTest, KeptViewsAreWrittenInTableOrderAndReadBackExactly) {
  keep(2, 359, 7, 0.099999927f, 0.899999976f, 1.0f, 1);
  keep(1, 45, 300, 0.5f, 0.699999928f, 0.199999928f, 0);
  std::string error;
  ASSERT_EQ(saveGraphViews(&error), 1) << error;
  EXPECT_EQ(viewFile(),
            "2\tB b\t45 300 0.5 0.699999928 0.199999928 0\n"
            "3\tC\t359 7 0.099999927 0.899999976 1 1\n");
  EXPECT_EQ(directoryFiles(), (std::vector<std::string>{"graph.dat", "graph.view"})) << "no temporary left";

  resetGraphViews();
  for (int k = 0; k < 3; k++) setDefaultAngles(k);
  readViews();
  EXPECT_EQ(describe(0), UNTOUCHED);
  EXPECT_EQ(describe(1), "graph 45/300 kept 1: 45/300 0.5 0.699999928 0.199999928 0");
  EXPECT_EQ(describe(2), "graph 359/7 kept 1: 359/7 0.099999927 0.899999976 1 1");
}

// Every factor the x, y and z keys can reach comes back bit for bit.
TEST_F(ViewFileTest, EveryFactorTheKeysReachReadsBackBitForBit) {
  std::vector<float> factors = {1.0f};
  while (factors.back() > 0.1) factors.push_back(static_cast<float>(factors.back() - 0.1));
  ASSERT_EQ(factors.size(), 10u);
  for (float f : factors) {
    SCOPED_TRACE(f);
    keep(0, 1, 2, f, f, f, 0);
    std::string error;
    ASSERT_EQ(saveGraphViews(&error), 1) << error;
    resetGraphViews();
    readViews();
    ASSERT_EQ(modelState.graphViews.views[0].kept, 1);
    for (float got : modelState.graphViews.views[0].axisFactor) EXPECT_EQ(std::memcmp(&got, &f, sizeof f), 0);
  }
}

TEST_F(ViewFileTest, LinesThatDoNotFitAGraphInMemoryArePassedOver) {
  struct Case {
    int line;
    const char *text;
  } cases[] = {
      {__LINE__, "1\tB b\t10 20 1 1 1 0"},  // the name of another position
      {__LINE__, "2\tb b\t10 20 1 1 1 0"},  // names are compared exactly
      {__LINE__, "2\tB\t10 20 1 1 1 0"},
      {__LINE__, "0\tA\t10 20 1 1 1 0"},
      {__LINE__, "4\tA\t10 20 1 1 1 0"},  // beyond the graphs
      {__LINE__, "-1\tA\t10 20 1 1 1 0"},
      {__LINE__, "+1\tA\t10 20 1 1 1 0"},
      {__LINE__, " 1\tA\t10 20 1 1 1 0"},
      {__LINE__, "1\tA\t360 20 1 1 1 0"},  // angles 0..359
      {__LINE__, "1\tA\t10 -1 1 1 1 0"},
      {__LINE__, "1\tA\t10.0 20 1 1 1 0"},
      {__LINE__, "1\tA\t10 20 0.05 1 1 0"},  // factors 0.09..1
      {__LINE__, "1\tA\t10 20 1 1.0000001 1 0"},
      {__LINE__, "1\tA\t10 20 1 nan 1 0"},
      {__LINE__, "1\tA\t10 20 1 1 inf 0"},
      {__LINE__, "1\tA\t10 20 1 1 1x 0"},
      {__LINE__, "1\tA\t10 20 1 1 1 2"},    // hidden 0 or 1
      {__LINE__, "1\tA\t10 20 1 1 1"},      // a value missing
      {__LINE__, "1\tA\t10 20 1 1 1 0 0"},  // one too many
      {__LINE__, "1\tA\t10 20 1 1 1 0 "},
      {__LINE__, "1\tA\t10  20 1 1 1 0"},
      {__LINE__, "1\tA\t10\t20 1 1 1 0"},
      {__LINE__, "1 A 10 20 1 1 1 0"},
      {__LINE__, "1\tA"},
      {__LINE__, ""},
      {__LINE__, "\xff\xfe"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    resetGraphViews();
    for (int k = 0; k < 3; k++) setDefaultAngles(k);
    // The bad line between two good ones: only it is passed over.
    writeViewFile(std::string("3\tC\t1 2 1 1 1 0\n") + c.text + "\n2\tB b\t3 4 1 1 1 1\n");
    readViews();
    EXPECT_EQ(describe(0), UNTOUCHED);
    EXPECT_EQ(describe(1), "graph 3/4 kept 1: 3/4 1 1 1 1");
    EXPECT_EQ(describe(2), "graph 1/2 kept 1: 1/2 1 1 1 0");
  }
}

TEST_F(ViewFileTest, LineEndsLastLinesAndRepeatsAreTakenAsTheyCome) {
  struct Case {
    int line;
    const char *text;
    const char *graph0;
  } cases[] = {
      {__LINE__, "1\tA\t10 20 0.5 1 1 0\r\n", "graph 10/20 kept 1: 10/20 0.5 1 1 0"},
      {__LINE__, "1\tA\t10 20 0.5 1 1 0", "graph 10/20 kept 1: 10/20 0.5 1 1 0"},  // no line end at the end
      {__LINE__, "1\tA\t10 20 0.5 1 1 0\n1\tA\t30 40 1 1 1 1\n", "graph 30/40 kept 1: 30/40 1 1 1 1"},
      {__LINE__, "1\tA\t10 20 0.5 1 1 0\n1\tA\t30 40 1 1 1 9\n", "graph 10/20 kept 1: 10/20 0.5 1 1 0"},
      {__LINE__, "", UNTOUCHED},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    resetGraphViews();
    setDefaultAngles(0);
    writeViewFile(c.text);
    readViews();
    EXPECT_EQ(describe(0), c.graph0);
  }
}

TEST_F(ViewFileTest, AVeryLongLineIsPassedOverAndTheNextOneRead) {
  writeViewFile("1\tA\t10 20 1 1 1 0" + std::string(5000, ' ') + "\n3\tC\t5 6 1 1 1 0\n");
  readViews();
  EXPECT_EQ(describe(0), UNTOUCHED);
  EXPECT_EQ(describe(2), "graph 5/6 kept 1: 5/6 1 1 1 0");
}

// A missing file is no views; one that is there but cannot be read is
// passed over with the reason, at once even when it is a FIFO without a
// writer or an endless device.
TEST_F(ViewFileTest, AMissingOrUnreadableFileChangesNothingAndIsNotCreated) {
  EXPECT_EQ(readViews(), 1);
  for (int k = 0; k < 3; k++) EXPECT_EQ(describe(k), UNTOUCHED);
  EXPECT_EQ(directoryFiles(), std::vector<std::string>{"graph.dat"});
  struct Case {
    int line;
    std::function<void(const std::filesystem::path &)> make;
    const char *note;
  } cases[] = {
      {__LINE__, [](const auto &p) { std::filesystem::create_directory(p); }, "graph.view: Is a directory"},
      {__LINE__, [](const auto &p) { mkfifo(p.c_str(), 0644); }, "graph.view: not a regular file"},
      {__LINE__, [](const auto &p) { std::filesystem::create_symlink("/dev/zero", p); },
       "graph.view: not a regular file"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    c.make(dir / "graph.view");
    EXPECT_EQ(readViews(), 0);
    EXPECT_EQ(note, c.note);
    for (int k = 0; k < 3; k++) EXPECT_EQ(describe(k), UNTOUCHED);
    std::filesystem::remove(dir / "graph.view");
  }
}

// A graph.view that is a directory cannot be replaced: the reason is given
// and the directory keeps what it holds.
TEST_F(ViewFileTest, AWriteThatFailsSaysWhyAndLeavesWhatWasThere) {
  std::filesystem::create_directory(dir / "graph.view");
  std::ofstream(dir / "graph.view" / "x") << "x";
  keep(2, 1, 2, 1, 1, 1, 0);
  std::string error;
  EXPECT_EQ(saveGraphViews(&error), 0);
  EXPECT_EQ(error, "graph.view: Is a directory");
  EXPECT_EQ(readWholeFile(dir / "graph.view" / "x"), "x");
  EXPECT_EQ(directoryFiles(), (std::vector<std::string>{"graph.dat", "graph.view"})) << "no temporary left";
}

}  // namespace

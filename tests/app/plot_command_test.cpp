// plot_command_test.cpp - the graph file named on the command line (meshview
// PATH) and --plot FORMULA, run as the real program: which files a run reads
// and writes, the picture a plot gives, and the refusals.
#include <algorithm>

#include "test_support.h"

namespace {

// Both as Save writes them.
const char SADDLE[] = "Saddle\n1\n0.000000\n0.000000\n0.000000\ns\n2\nX*Y\n-1.0\n1.0\n-1.0\n1.0\n10\n1\n1\n";
// The graph of --plot 'SIN(X)*Y' --range -PI:PI.
const char PLOTTED[] = "SIN(X)*Y\n1\n0.000000\n0.000000\n0.000000\nSIN(X)*Y\n2\nSIN(X)*Y\n-PI\nPI\n-PI\nPI\n40\n1\n1\n";

// Each test gets its own directory, in which the program runs and the helpers look. Cases within
// one test share it and must clear what an earlier case left.
class PlotCommandTest : public testing::Test {
 protected:
  TempDir dir;
  std::string file(const std::string &name) const { return readWholeFile(dir / name); }
  std::string errors() const { return file("stderr.txt"); }
  // Every file under the directory (relative names) but stderr.txt.
  std::vector<std::string> files() const {
    std::vector<std::string> names;
    // The iterator also returns directories, and in no fixed order, hence the sort before lists
    // are compared.
    for (const auto &entry : std::filesystem::recursive_directory_iterator(dir.path)) {
      std::string name = std::filesystem::relative(entry.path(), dir.path).string();
      // The runs themselves leave their error output here, so it would show up as a difference in
      // every comparison.
      if (name != "stderr.txt") names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(PlotCommandTest, TheGraphFileNamedOnTheCommandLineIsReadAndSavedWithItsViewsBesideIt) {
  std::filesystem::create_directory(dir / "sub");
  std::ofstream(dir / "graph.dat") << "not a graph file";  // the current directory's is never read
  // Load the graph, turn it in graphing mode (its view is kept), add a graph and save.
  const std::string script = "gl<Enter>sg<Right><Esc>ga<Enter>Line<Enter>l<Enter><Esc>gs<wait>qq";
  // A directory, with or without the slash, stands for the graph.dat in it; any other path is the
  // file itself. The view file takes the graph file's name with .view in place of the extension,
  // or added where there is none, as for sub/graphs.
  struct Case {
    int line;
    const char *args, *graphFile, *viewFile;
  } cases[] = {
      {__LINE__, "sub/g.dat", "sub/g.dat", "sub/g.view"},
      {__LINE__, "sub", "sub/graph.dat", "sub/graph.view"},
      {__LINE__, "sub/", "sub/graph.dat", "sub/graph.view"},
      {__LINE__, "--graphs sub/g.dat", "sub/g.dat", "sub/g.view"},
      {__LINE__, "sub/graphs", "sub/graphs", "sub/graphs.view"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    // The first and fourth cases use the same files, so a view left by one would satisfy the check
    // of the other. Removing a file that is not there is no error.
    for (const char *name : {"sub/g.dat", "sub/graph.dat", "sub/graphs", "sub/g.view", "sub/graph.view",
                             "sub/graphs.view", "graph.view", "setup.dat"})
      std::filesystem::remove(dir / name);
    // Only the path of this case holds the saddle, so finding it in the saved file also shows that
    // the right one was read.
    std::ofstream(dir / c.graphFile) << SADDLE;
    RunResult r = runProgram(dir.path, script, c.args);
    EXPECT_EQ(r.status, 0) << errors();
    std::string saved = file(c.graphFile);
    EXPECT_EQ(saved.substr(0, 7), "Saddle\n");
    EXPECT_NE(saved.find("Line\n"), std::string::npos);
    // A view's line starts with the graph's number and name, separated by tabs.
    EXPECT_NE(file(c.viewFile).find("1\tSaddle\t"), std::string::npos);
    EXPECT_EQ(file("graph.dat"), "not a graph file");
    EXPECT_FALSE(std::filesystem::exists(dir / "graph.view"));
  }
  // A graph file that is not there is no graphs, as graph.dat is; its
  // directory missing is an error before anything starts.
  RunResult r = runProgram(dir.path, "glqq", "sub/new.dat");
  EXPECT_EQ(r.status, 0) << errors();
  // Loading from the absent file and quitting without a change must not create it.
  EXPECT_FALSE(std::filesystem::exists(dir / "sub/new.dat"));
  r = runProgram(dir.path, "qq", "missing/new.dat");
  // A missing directory gives status 1, while the usage errors of the last test give 2.
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(errors(), "meshview: missing/new.dat: No such file or directory\n");
  r = runMeshview(dir.path, "--render 1 --out a.png missing/new.dat");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(errors(), "meshview: missing/new.dat: No such file or directory\n");
  // --render reads the same file.
  std::ofstream(dir / "sub/g.dat") << SADDLE;
  EXPECT_EQ(runMeshview(dir.path, "--render Saddle --out a.png sub/g.dat").status, 0) << errors();
  EXPECT_EQ(file("a.png").substr(0, 4), "\x89PNG");
}

TEST_F(PlotCommandTest, PlotWithOutDrawsWhatRenderDrawsOfTheSameSurfaceAndTouchesNoOtherFile) {
  // The reference picture is made in a directory of its own, so that its files never enter the
  // lists taken of dir.
  TempDir saved;
  std::ofstream(saved / "graph.dat") << PLOTTED;
  RunResult r = runMeshview(saved.path, "--render 1 --out r.png --size 320x240 --hidden");
  ASSERT_EQ(r.status, 0) << readWholeFile(saved / "stderr.txt");

  // With garbage in place, the run must succeed without stumbling over graph.dat or setup.dat. The
  // second pass has neither file, so it shows whether the run would create them.
  for (bool garbage : {true, false}) {
    SCOPED_TRACE(garbage);
    // The picture of the first pass must not be in the list taken before the run, nor pass for the
    // output of the second.
    std::filesystem::remove(dir / "p.png");
    if (garbage) std::ofstream(dir / "graph.dat") << "\xff garbage";
    if (garbage) std::ofstream(dir / "setup.dat") << "garbage";
    std::vector<std::string> before = files();
    r = runMeshview(dir.path, "--plot 'SIN(X)*Y' --range -PI:PI --out p.png --size 320x240 --hidden");
    EXPECT_EQ(r.status, 0) << errors();
    std::vector<std::string> after = files();
    // The picture is the one new name allowed; without it the two lists must be equal.
    after.erase(std::remove(after.begin(), after.end(), "p.png"), after.end());
    EXPECT_EQ(after, before);
    EXPECT_EQ(file("p.png"), readWholeFile(saved / "r.png"));
    std::filesystem::remove(dir / "graph.dat");
    std::filesystem::remove(dir / "setup.dat");
  }
  // The default bounds are -2 to 2 for both.
  std::ofstream(saved / "graph.dat") << "X*Y\n1\n0\n0\n0\nX*Y\n2\nX*Y\n-2\n2\n-2\n2\n40\n1\n1\n";
  ASSERT_EQ(runMeshview(saved.path, "--render 1 --out r.svg").status, 0);
  // Without --range the picture must equal that of a stored graph with bounds -2 and 2 and the
  // same 40 as in PLOTTED.
  ASSERT_EQ(runMeshview(dir.path, "--plot X*Y --out p.svg").status, 0) << errors();
  EXPECT_EQ(file("p.svg"), readWholeFile(saved / "r.svg"));
}

TEST_F(PlotCommandTest, PlotWithoutOutOpensGraphingModeOnANewGraphThatQuitOffersToSave) {
  TempDir saved;
  // The plotted graph comes second here, so the script moves down once before loading it and takes
  // the reference picture in graphing mode.
  std::ofstream(saved / "graph.dat") << std::string(SADDLE) + PLOTTED;
  RunResult r = runProgram(saved.path, "gl<Down><Enter>sg<picture:ref.png><Esc>qq");
  ASSERT_EQ(r.status, 0);

  std::ofstream(dir / "graph.dat") << SADDLE;
  // The script starts with the picture and no menu keys, which works only if the program opens in
  // graphing mode. Esc leads to the menus, qq to Quit, and y accepts the offer to save.
  r = runProgram(dir.path, "<picture:p.png><Esc><screen:menus.txt>qqy", "--plot 'SIN(X)*Y' --range -PI:PI");
  EXPECT_EQ(r.status, 0) << errors();
  EXPECT_EQ(file("p.png"), readWholeFile(saved / "ref.png"));
  std::string menus = file("menus.txt");
  EXPECT_EQ(screenRow(menus, 1).substr(0, 6), " About");
  EXPECT_NE(menus.find("Graph: SIN(X)*Y"), std::string::npos);
  // The new graph is added after the one already in the file, which must come back byte for byte;
  // that is why SADDLE is written just as Save writes it.
  EXPECT_EQ(file("graph.dat"), std::string(SADDLE) + PLOTTED);

  // The name is clipped as the name field would; a bare XMIN:XMAX serves y too.
  std::ofstream(dir / "g.dat") << "";
  r = runProgram(dir.path, "<Esc>qqy", "--plot 'X*X+Y*Y+X*Y+X-Y+1+2+3' --range 0:1 g.dat");
  EXPECT_EQ(r.status, 0) << errors();
  // The formula has 21 characters and the name keeps 20, losing the final 3; with the newline that
  // makes the 21 compared here.
  EXPECT_EQ(file("g.dat").substr(0, 21), "X*X+Y*Y+X*Y+X-Y+1+2+\n");
  // The range 0:1 gives the four bounds 0, 1, 0, 1, saved as they were typed, followed by the 40.
  EXPECT_NE(file("g.dat").find("\n0\n1\n0\n1\n40\n"), std::string::npos);
  // With g.dat named, the save goes there and graph.dat keeps what the first run wrote.
  EXPECT_EQ(file("graph.dat"), std::string(SADDLE) + PLOTTED);
}

TEST_F(PlotCommandTest, BadPlotsAndGraphFilesAreUsageErrors) {
  struct Case {
    int line;
    const char *args, *message;
  } cases[] = {
      {__LINE__, "--plot 'SIN(X' --out p.png",
       "--plot: error parsing SIN(X\nerror string is Missing right parenthesis"},
      {__LINE__, "--plot X --range 0:Y --out p.png", "--plot: error parsing Y\nerror string is "},
      {__LINE__, "--plot X --range 1:2,3 --out p.png", "--range needs XMIN:XMAX or XMIN:XMAX,YMIN:YMAX, not 1:2,3"},
      {__LINE__, "--plot X --range 1 --keys q", "--range needs XMIN:XMAX or XMIN:XMAX,YMIN:YMAX, not 1"},
      {__LINE__, "--plot X --range :2 --keys q", "--range needs XMIN:XMAX or XMIN:XMAX,YMIN:YMAX, not :2"},
      {__LINE__, "--plot X --range 1:2:3 --keys q", "--range needs XMIN:XMAX or XMIN:XMAX,YMIN:YMAX, not 1:2:3"},
      {__LINE__, "--range 1:2 --keys q", "--range goes with --plot"},
      {__LINE__, "--plot X --render 1 --out p.png", "--render and --plot do not go together"},
      {__LINE__, "--plot X --out p.png g.dat", "--plot with --out reads no graph file"},
      {__LINE__, "--plot X --out p.png --keys q", "--keys does not go with --plot with --out"},
      {__LINE__, "--plot X --size 10x10 --keys q", "--size goes with --out"},
      {__LINE__, "--plot X --out p.txt", "--out needs a .png, .svg, .pdf, .gif or .prn file, not p.txt"},
      {__LINE__, "--keys q a.dat b.dat", "unexpected argument b.dat"},
      {__LINE__, "--keys q --graphs a.dat b.dat", "the graph file is given more than once"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    RunResult r = runMeshview(dir.path, c.args);
    EXPECT_EQ(r.status, 2);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test: a
    // message in the table may stop early, as the one for 0:Y does before the parser's own text.
    EXPECT_EQ(errors().rfind(std::string("meshview: ") + c.message, 0), 0u) << errors();
    // A refusal comes before any output is written, so not even an empty p.png may appear; this
    // also leaves the directory empty for the next case.
    EXPECT_EQ(files(), std::vector<std::string>{});
  }
}

}  // namespace

// render_command_test.cpp - `meshview --render`: every format written from
// the real program, the printer stream and the native picture equal to what
// graphing mode gives for the same view, and the refusals with their exit
// statuses, leaving no partial file.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <sys/stat.h>

#include "gif_frames.h"
#include "png_pixels.h"
#include "test_support.h"

namespace {

const char TWO_GRAPHS[] =
    "Saddle\n1\n0\n0\n0\ns\n2\nX*Y\n-1.0\n1.0\n-1.0\n1.0\n10\n1\n1\n"
    "Curve\n1\n0\n0\n0\nc\n4\nCOS(X)\nSIN(2X)\n0\n2PI\n12\n";

// The total length of the lines of an SVG's paths ("M x y L x y ...").
double drawnLength(const std::string &svg) {
  double total = 0;
  for (size_t at = svg.find(" d=\""); at != std::string::npos; at = svg.find(" d=\"", at + 1)) {
    const char *p = svg.c_str() + at + 4;
    double x = 0, y = 0, nx, ny;
    char command;
    int used;
    while (std::sscanf(p, "%c%lf %lf%n", &command, &nx, &ny, &used) == 3 && (command == 'M' || command == 'L')) {
      if (command == 'L') total += std::hypot(nx - x, ny - y);
      x = nx, y = ny;
      p += used;
    }
  }
  return total;
}

// The length of each piece of line in an SVG's paths: from an M through the
// points that follow it (after an L, or with the command left out).
std::vector<double> pieceLengths(const std::string &svg) {
  std::vector<double> lengths;
  for (size_t at = svg.find(" d=\""); at != std::string::npos; at = svg.find(" d=\"", at + 1)) {
    const char *p = svg.c_str() + at + 4;
    double x = 0, y = 0, nx, ny;
    int used;
    for (;;) {
      while (*p == ' ') p++;
      char command = *p == 'M' || *p == 'L' ? *p++ : 'L';
      if (std::sscanf(p, "%lf %lf%n", &nx, &ny, &used) != 2) break;
      if (command == 'M') lengths.push_back(0);
      if (command == 'L' && !lengths.empty()) lengths.back() += std::hypot(nx - x, ny - y);
      x = nx, y = ny;
      p += used;
    }
  }
  return lengths;
}

class RenderTest : public testing::Test {
 protected:
  TempDir dir;
  void SetUp() override { std::ofstream(dir / "graph.dat") << TWO_GRAPHS; }
  RunResult render(const std::string &args) { return runMeshview(dir.path, args); }
  std::string file(const std::string &name) const { return readWholeFile(dir / name); }
  std::string errors() const { return file("stderr.txt"); }
  // The files in the directory but graph.dat and stderr.txt.
  std::vector<std::string> outputs() const {
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(dir.path)) {
      std::string name = entry.path().filename().string();
      if (name != "graph.dat" && name != "stderr.txt") names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(RenderTest, EveryFormatByPositionOrName) {
  struct Case {
    const char *args, *out, *starts;
  } cases[] = {
      {"--render 1", "a.png", "\x89PNG"},
      {"--render Saddle", "a.svg", "<?xml"},
      {"--render 2", "a.pdf", "%PDF-"},
      {"--render Curve --turn-step 90", "a.gif", "GIF89a"},
      {"--render 1 --native", "n.png", "\x89PNG"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.out);
    RunResult r = render(std::string(c.args) + " --out " + c.out);
    EXPECT_EQ(r.status, 0) << errors();
    EXPECT_EQ(file(c.out).substr(0, std::strlen(c.starts)), c.starts);
    EXPECT_EQ(errors(), "");
  }
}

// Each row and column of the 10 x 10 saddle is one path when colour is off
// (one colour throughout), and the three axes one each.
TEST_F(RenderTest, VectorOutputDrawsRowsAndColumnsAsPolylines) {
  ASSERT_EQ(render("--render 1 --out a.svg --colour off").status, 0);
  std::string svg = file("a.svg");
  size_t paths = 0;
  for (size_t at = svg.find("<path"); at != std::string::npos; at = svg.find("<path", at + 1)) paths++;
  EXPECT_EQ(paths, 11u + 11u + 3u);
  ASSERT_EQ(render("--render 1 --out b.svg --colour off --axes off --labels on").status, 0);
  EXPECT_EQ(file("b.svg").find("<text"), std::string::npos);  // labels go with the axes
  ASSERT_EQ(render("--render 1 --out c.svg --labels on").status, 0);
  EXPECT_NE(file("c.svg").find(">x</text>"), std::string::npos);
}

// The printer stream is the bytes the p key appends for the same view, and
// the native picture is graphing mode's first frame.
TEST_F(RenderTest, PrinterStreamAndNativePictureMatchGraphingMode) {
  RunResult run = runProgram(dir.path, "gl<Enter>sg<picture:screen.png>p<Down><Enter><Esc>");
  ASSERT_EQ(run.status, 3);
  std::string printed = file("lpt1.prn");
  ASSERT_GT(printed.size(), 1000u);
  ASSERT_EQ(render("--render 1 --out job.prn --quality high").status, 0) << errors();
  EXPECT_TRUE(file("job.prn") == printed);
  ASSERT_EQ(render("--render 1 --out native.png --native").status, 0) << errors();
  EXPECT_TRUE(file("native.png") == file("screen.png"));

  // A turned view: the same as turning in graphing mode.
  run = runProgram(dir.path, "gl<Enter>sg<Right><Right><Up><picture:turned.png><Esc>");
  ASSERT_EQ(run.status, 3);
  ASSERT_EQ(render("--render 1 --out t.png --native --azimuth 51 --elevation 42").status, 0) << errors();
  EXPECT_TRUE(file("t.png") == file("turned.png"));
}

// A kept view (graph.view) is the view a render draws, as graphing mode
// opens the graph with it: turned and scaled, or with hidden lines, on the
// screen and on paper. A graph.view that cannot be read is passed over.
TEST_F(RenderTest, AKeptViewIsDrawnAsGraphingModeOpensIt) {
  ASSERT_EQ(render("--render 1 --out plain.png --native").status, 0) << errors();
  for (const char *view : {"1\tSaddle\t60 30 0.5 1 0.799999952 0\n", "1\tSaddle\t45 10 1 1 1 1\n"}) {
    SCOPED_TRACE(view);
    std::ofstream(dir / "graph.view") << view;
    std::filesystem::remove(dir / "lpt1.prn");
    ASSERT_EQ(runProgram(dir.path, "gl<Enter>sg<picture:screen.png>p<Down><Enter><Esc>").status, 3);
    ASSERT_EQ(render("--render 1 --out native.png --native").status, 0) << errors();
    EXPECT_TRUE(file("native.png") == file("screen.png"));
    EXPECT_FALSE(file("native.png") == file("plain.png"));
    ASSERT_EQ(render("--render 1 --out job.prn --quality high").status, 0) << errors();
    EXPECT_TRUE(file("job.prn") == file("lpt1.prn"));
    EXPECT_EQ(file("graph.view"), view);
  }
  std::filesystem::remove(dir / "graph.view");
  std::filesystem::create_directory(dir / "graph.view");
  ASSERT_EQ(render("--render 1 --out again.png --native").status, 0);
  EXPECT_EQ(errors(), std::string("meshview: graph.view: ") + std::strerror(EISDIR) + "\n");
  EXPECT_TRUE(file("again.png") == file("plain.png"));
}

// V in graphing mode, --hidden on the command line: the same picture on the
// screen, on paper and in the files, with less drawn than without.
TEST_F(RenderTest, HiddenLinesOnScreenOnPaperAndInFiles) {
  std::ofstream(dir / "graph.dat") << "Ball\n1\n0\n0\n0\ns\n6\nCOS(X)*COS(Y)\nSIN(X)*COS(Y)\nSIN(Y)\n0\n2PI\n"
                                      "-PI/2\nPI/2\n20\n1\n1\n";
  RunResult run = runProgram(dir.path, "gl<Enter>sgv<picture:screen.png>p<Enter><Esc>");
  ASSERT_EQ(run.status, 3);
  std::filesystem::remove(dir / "graph.view");  // leaving kept the hidden lines; the plain renders go without
  ASSERT_EQ(render("--render 1 --out native.png --native --hidden").status, 0) << errors();
  EXPECT_TRUE(file("native.png") == file("screen.png"));
  ASSERT_EQ(render("--render 1 --out hidden.prn --hidden").status, 0) << errors();
  EXPECT_TRUE(file("hidden.prn") == file("lpt1.prn"));
  ASSERT_EQ(render("--render 1 --out plain.prn").status, 0);
  ASSERT_EQ(file("plain.prn").size(), file("hidden.prn").size());  // bit images of the same size
  auto dots = [](const std::string &bytes) {
    long n = 0;
    for (unsigned char c : bytes) n += __builtin_popcount(c);
    return n;
  };
  EXPECT_LT(dots(file("hidden.prn")), dots(file("plain.prn")) * 3 / 4);
  ASSERT_EQ(render("--render 1 --out plain.svg").status, 0);
  ASSERT_EQ(render("--render 1 --out hidden.svg --hidden").status, 0);
  EXPECT_LT(drawnLength(file("hidden.svg")), drawnLength(file("plain.svg")) * 0.75);
}

// The RGB pixels of each frame of a GIF.
std::vector<std::vector<uint8_t>> gifFrames(const std::string &path) {
  PlayedGif gif = playGif(path);
  std::vector<std::vector<uint8_t>> frames;
  for (size_t f = 0; f < gif.frames.size(); f++) frames.push_back(gif.rgb(f));
  return frames;
}

// A native turn is the emulated screen frame by frame, as --native PNGs
// of the same angles show it.
TEST_F(RenderTest, ANativeTurnIsTheScreenFrameByFrame) {
  ASSERT_EQ(render("--render 1 --out turn.gif --native --turn-step 90").status, 0) << errors();
  std::vector<std::vector<uint8_t>> frames = gifFrames((dir / "turn.gif").string());
  ASSERT_EQ(frames.size(), 4u);
  for (int k = 0; k < 4; k++) {
    SCOPED_TRACE(k);
    std::string name = "f" + std::to_string(k) + ".png";
    ASSERT_EQ(render("--render 1 --native --azimuth " + std::to_string(45 + 90 * k) + " --out " + name).status, 0);
    std::vector<uint8_t> still = pngPixels((dir / name).string());
    ASSERT_FALSE(still.empty());
    EXPECT_TRUE(frames[static_cast<size_t>(k)] == still);
  }
}

// Hiding leaves no specks: along the outline of a torus seen from several
// sides, where lines behind it run close to its edge, every piece of line
// left is longer than 3 pixels (a mode pixel and a half).
TEST_F(RenderTest, HiddenLineSvgHasNoSpecksAlongSilhouettes) {
  std::ofstream(dir / "torus.dat") << "Torus\n1\n0\n0\n0\nring\n6\n(2+COS(Y))*COS(X)\n(2+COS(Y))*SIN(X)\nSIN(Y)\n"
                                      "0\n2PI\n0\n2PI\n30\n1\n1\n";
  for (const char *view : {"", " --azimuth 30 --elevation 60", " --azimuth 100 --elevation 20"}) {
    SCOPED_TRACE(view);
    ASSERT_EQ(render(std::string("--render 1 --graphs torus.dat --hidden --out t.svg") + view).status, 0) << errors();
    std::vector<double> lengths = pieceLengths(file("t.svg"));
    ASSERT_GT(lengths.size(), 30u);
    std::vector<double> specks;
    for (double length : lengths)
      if (length < 3.0) specks.push_back(length);
    EXPECT_EQ(specks, std::vector<double>{});
  }
}

// A turn of a 41 x 41 surface at 640x480 fits 120 frames in 1.6 MB, and
// played back its frames are those of the same angles stored whole (as the
// first frame of a turn).
TEST_F(RenderTest, ATurnIsSmallAndPlaysBackAsTheStillsOfItsAngles) {
  const std::string plot = "--plot 'SIN(3X)*COS(2Y)' --size 640x480";
  ASSERT_EQ(render(plot + " --azimuth 30 --out turn.gif --turn-step 3").status, 0) << errors();
  EXPECT_LE(file("turn.gif").size(), 1600000u);
  PlayedGif turn = playGif(dir / "turn.gif");
  ASSERT_EQ(turn.frames.size(), 120u);
  for (size_t k : {0, 1, 2, 57, 119}) {
    SCOPED_TRACE(k);
    int azimuth = static_cast<int>(30 + 3 * k) % 360;
    std::string angle = " --azimuth " + std::to_string(azimuth);
    ASSERT_EQ(render(plot + angle + " --out whole.gif --turn-step 180").status, 0) << errors();
    PlayedGif whole = playGif(dir / "whole.gif");
    ASSERT_EQ(whole.frames.size(), 2u);
    EXPECT_TRUE(turn.rgb(k) == whole.rgb(0));
  }
}

TEST_F(RenderTest, RefusalsSayWhyAndLeaveNoFile) {
  struct Case {
    int line;
    const char *args;
    int status;
    const char *message;
  } cases[] = {
      {__LINE__, "--render 3 --out a.png", 2, "meshview: no graph 3 in graph.dat\n"},
      {__LINE__, "--render saddle --out a.png", 2, "meshview: no graph saddle in graph.dat\n"},
      {__LINE__, "--render 1 --out a.prn --printer 9pin --quality medium", 2,
       "meshview: the printer has no medium quality\n"},
      {__LINE__, "--render 1 --out missing/a.png", 1, "meshview: missing/a.png: No such file or directory\n"},
      {__LINE__, "--render 1 --out a.png --memory 100000", 1, "meshview: Out of memory error!\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    RunResult r = render(c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(errors(), c.message);
    EXPECT_EQ(outputs(), std::vector<std::string>{});
  }
}

// The lines a refused graph file gives at start-up, on standard error and
// naming the file that was read.
TEST_F(RenderTest, ARefusedGraphFileIsNamedOnStandardError) {
  std::ofstream(dir / "graph.dat") << "G\nlots\n";
  RunResult r = render("--render 1 --out a.png");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.output, "");
  EXPECT_EQ(errors(), "meshview: graph.dat line 2: expected the number of surfaces (0 to 6), found 'lots'\n");
  EXPECT_EQ(outputs(), std::vector<std::string>{});
  std::filesystem::create_directory(dir / "elsewhere");
  std::ofstream(dir / "elsewhere" / "mine.dat") << TWO_GRAPHS;
  EXPECT_EQ(render("--render Curve --graphs elsewhere/mine.dat --out a.png").status, 0) << errors();
  std::ofstream(dir / "elsewhere" / "bad.dat") << "G\n1\n0\n0\n0\ns\n2\nX*/Y\n-1.0\n1.0\n-1.0\n1.0\n10\n1\n1\n";
  r = render("--render 1 --graphs elsewhere/bad.dat --out b.png");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.output, "");
  EXPECT_EQ(errors(),
            "meshview: error parsing X*/Y\nerror string is Invalid factor\n"
            "elsewhere/bad.dat line 8: this expression does not compile\n");
}

// Writes stop after a few kilobytes, as on a full disk: a file size limit
// with its signal ignored makes them fail with EFBIG.
TEST_F(RenderTest, AnOutputThatCannotBeWrittenWholeFailsWithTheReasonAndLeavesNoFile) {
  for (const char *out : {"x.prn", "x.png", "x.gif"}) {
    SCOPED_TRACE(out);
    std::string command = "cd '" + dir.path.string() +
                          "' && trap '' XFSZ && ulimit -f 8 && '" MESHVIEW_BINARY "' --render 1 --out " + out +
                          " 2>stderr.txt";
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(errors(), std::string("meshview: ") + out + ": " + std::strerror(EFBIG) + "\n");
    EXPECT_EQ(outputs(), std::vector<std::string>{});
  }
}

// A FIFO (or device) as the output, named directly or through a link, is
// refused and left in place; a name as long as the system allows works.
TEST_F(RenderTest, OnlyARegularFileIsReplacedAndLongNamesWork) {
  ASSERT_EQ(mkfifo((dir / "pipe.png").c_str(), 0600), 0);
  for (const char *link : {"link.png", "link.prn", "link.gif"}) std::filesystem::create_symlink("pipe.png", dir / link);
  for (const char *out : {"pipe.png", "link.png", "link.prn", "link.gif"}) {
    SCOPED_TRACE(out);
    EXPECT_EQ(render(std::string("--render 1 --out ") + out).status, 1);
    EXPECT_EQ(errors(), std::string("meshview: ") + out + ": not a regular file\n");
    EXPECT_TRUE(std::filesystem::is_fifo(dir / "pipe.png"));
  }
  EXPECT_EQ(outputs(), (std::vector<std::string>{"link.gif", "link.png", "link.prn", "pipe.png"}));

  std::string longest = std::string(251, 'n') + ".prn";
  EXPECT_EQ(render("--render 1 --out " + longest).status, 0) << errors();
  EXPECT_FALSE(file(longest).empty());
}

}  // namespace

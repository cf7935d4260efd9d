// picture_extras_test.cpp - the extras of a rendered picture, run as the real
// program: numbers along the axes on round steps within each axis, the title
// above and the legend below, a fitted wall that fills a box, and pictures
// without the extras exactly as they were before there were any.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <regex>

#include "png_pixels.h"
#include "test_support.h"

namespace {

const char SADDLE[] =
    "Saddle\n1\n0\n0\n0\ns\n2\nX*Y\n-1.0\n1.0\n-1.0\n1.0\n10\n1\n1\n"
    "Curve\n1\n0\n0\n0\nc\n4\nCOS(X)\nSIN(2X)\n0\n2PI\n12\n";

struct Label {
  double x, y;
  std::string anchor, text;
};

// The labels of an SVG: the text elements set with an anchor.
std::vector<Label> labelsOf(const std::string &svg) {
  static const std::regex element(
      R"re(<text x="([-0-9.]+)" y="([-0-9.]+)" font-size="[0-9.]+" text-anchor="(\w+)" fill="#\w+">([^<]*)</text>)re");
  std::vector<Label> labels;
  for (std::sregex_iterator it(svg.begin(), svg.end(), element), end; it != end; ++it)
    labels.push_back({std::stod((*it)[1]), std::stod((*it)[2]), (*it)[3], (*it)[4]});
  return labels;
}

// The bounding box of every point of the SVG's paths.
struct Extent {
  double left = HUGE_VAL, top = HUGE_VAL, right = -HUGE_VAL, bottom = -HUGE_VAL;
};
Extent pathExtent(const std::string &svg) {
  Extent e;
  for (size_t at = svg.find(" d=\""); at != std::string::npos; at = svg.find(" d=\"", at + 1)) {
    const char *p = svg.c_str() + at + 4;
    double x, y;
    char command;
    int used;
    while (std::sscanf(p, "%c%lf %lf%n", &command, &x, &y, &used) == 3 && std::strchr("ML ", command)) {
      e.left = std::min(e.left, x), e.right = std::max(e.right, x);
      e.top = std::min(e.top, y), e.bottom = std::max(e.bottom, y);
      p += used;
    }
  }
  return e;
}

// How many elements of a kind ("<path", "<rect") an SVG holds.
size_t elements(const std::string &svg, const std::string &kind) {
  size_t n = 0;
  for (size_t at = svg.find(kind); at != std::string::npos; at = svg.find(kind, at + 1)) n++;
  return n;
}

std::string withoutCreationDate(std::string pdf) {
  size_t at = pdf.find("/CreationDate");
  if (at != std::string::npos) pdf.erase(at, pdf.find('\n', at) - at);
  return pdf;
}

class PictureExtrasTest : public testing::Test {
 protected:
  TempDir dir;
  void SetUp() override { std::ofstream(dir / "graph.dat") << SADDLE; }
  RunResult run(const std::string &args) { return runMeshview(dir.path, args); }
  std::string file(const std::string &name) const { return readWholeFile(dir / name); }
  std::string errors() const { return file("stderr.txt"); }
};

// Each axis runs from 0 to its end (the graph's radius, or in a fitted
// picture each its own) and gets the multiples of one 1-2-5 step on it
// but 0; every number has its mark across the axis, a path of two points.
TEST_F(PictureExtrasTest, TicksAreRoundStepsWithinEachAxis) {
  struct Case {
    const char *args;
    std::vector<std::string> numbers;  // sorted as text
  } cases[] = {
      // X*Y over [-1,1]: radius sqrt(3) on all three axes.
      {"--render 1", {"0.5", "0.5", "0.5", "1.0", "1.0", "1.0", "1.5", "1.5", "1.5"}},
      // A wall: radius about 10.05 on all three.
      {"--plot 10SIN\\(3X\\) --range -1:1", {"10", "10", "10", "5", "5", "5"}},
      // Fitted: x and y reach sqrt(3), z ten times as far.
      {"--plot 10SIN\\(3X\\) --range -1:1 --fit", {"0.5", "0.5", "1.0", "1.0", "1.5", "1.5", "10", "15", "5"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.args);
    ASSERT_EQ(run(std::string(c.args) + " --colour off --ticks --out t.svg").status, 0) << errors();
    std::string svg = file("t.svg");
    std::vector<std::string> numbers;
    for (const Label &label : labelsOf(svg)) numbers.push_back(label.text);
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, c.numbers);
    EXPECT_NE(svg.find("<g font-family=\"DejaVu Sans, sans-serif\">"), std::string::npos);
    ASSERT_EQ(run(std::string(c.args) + " --colour off --out plain.svg").status, 0) << errors();
    std::string plain = file("plain.svg");
    EXPECT_EQ(elements(svg, "<path"), elements(plain, "<path") + numbers.size());
    EXPECT_EQ(labelsOf(plain).size(), 0u);
  }
  ASSERT_EQ(run("--render 1 --ticks --axes off --out none.svg").status, 0) << errors();
  EXPECT_TRUE(labelsOf(file("none.svg")).empty()) << "ticks go with the axes";
}

// The title is centred above everything drawn, the legend's numbers are
// the lowest and highest heights at the ends of a ramp below it.
TEST_F(PictureExtrasTest, TitleAboveAndLegendBelowWithTheLowestAndHighestHeights) {
  ASSERT_EQ(run("--plot 'X*Y+0.25' --range -1:1 --title 'Saddle & <co>' --legend --colour on --out s.svg").status, 0)
      << errors();
  std::string svg = file("s.svg");
  std::vector<Label> labels = labelsOf(svg);
  ASSERT_EQ(labels.size(), 3u);
  Extent drawn = pathExtent(svg);
  EXPECT_EQ(labels[0].text, "Saddle &amp; &lt;co&gt;");
  EXPECT_EQ(labels[0].anchor, "middle");
  EXPECT_DOUBLE_EQ(labels[0].x, 640);
  EXPECT_LT(labels[0].y, drawn.top);
  EXPECT_EQ(labels[1].text, "-0.75");
  EXPECT_EQ(labels[1].anchor, "end");
  EXPECT_EQ(labels[2].text, "1.25");
  EXPECT_EQ(labels[2].anchor, "start");
  EXPECT_GT(labels[1].y, drawn.bottom);
  EXPECT_EQ(labels[1].y, labels[2].y);
  EXPECT_LT(labels[1].x, labels[2].x);
  // The ramp: the 13 height colours between the two numbers.
  ASSERT_EQ(run("--plot 'X*Y+0.25' --range -1:1 --title T --colour on --out plain.svg").status, 0);
  EXPECT_EQ(elements(svg, "<rect"), elements(file("plain.svg"), "<rect") + 13);

  // The legend turns the colours on; colours off and a legend contradict.
  ASSERT_EQ(run("--render 1 --legend --out l.svg").status, 0) << errors();
  EXPECT_EQ(labelsOf(file("l.svg")).size(), 2u);
}

// The wall 10SIN(3X) over [-1,1] squared is ten times as high as it is
// deep; fitted, it fills a box whose picture is no more than twice as long
// one way as the other.
TEST_F(PictureExtrasTest, AFittedWallFillsABox) {
  auto ratio = [&](const std::string &options) {
    EXPECT_EQ(run("--plot 10SIN\\(3X\\) --range -1:1 --axes off --colour off --out w.svg " + options).status, 0)
        << errors();
    Extent e = pathExtent(file("w.svg"));
    double width = e.right - e.left, height = e.bottom - e.top;
    return std::max(width, height) / std::min(width, height);
  };
  EXPECT_GT(ratio(""), 2.5) << "the wall as it is: thin";
  EXPECT_LE(ratio("--fit"), 2.0);
  EXPECT_GE(ratio("--fit"), 1.0);
}

// The formats all carry the extras: text as text in SVG and PDF (in the
// DejaVu font), and a turn frame by frame.
TEST_F(PictureExtrasTest, EveryDrawnFormatTakesThem) {
  for (const char *out : {"a.png", "a.svg", "a.pdf", "a.gif"}) {
    SCOPED_TRACE(out);
    RunResult r = run(std::string("--render 1 --turn-step 90 --ticks --legend --fit --title Saddle --out ") + out);
    EXPECT_EQ(r.status, 0) << errors();
    EXPECT_EQ(errors(), "");
  }
  EXPECT_NE(file("a.pdf").find("DejaVuSans"), std::string::npos);
  ASSERT_EQ(run("--render 1 --out b.png").status, 0);
  EXPECT_NE(file("a.png"), file("b.png"));
}

TEST_F(PictureExtrasTest, RefusedWhereTheyCannotBeDrawn) {
  struct Case {
    const char *args, *message;
  } cases[] = {
      {"--render 1 --ticks --out a.prn",
       "meshview: --ticks, --title, --legend and --fit do not go with --native or a .prn file\n"},
      {"--render 1 --native --fit --out a.png",
       "meshview: --ticks, --title, --legend and --fit do not go with --native or a .prn file\n"},
      {"--render 1 --title T --out a.prn",
       "meshview: --ticks, --title, --legend and --fit do not go with --native or a .prn file\n"},
      {"--render 1 --legend --colour off --out a.svg",
       "meshview: --legend shows the height colours: not with --colour off\n"},
      {"--ticks --title T", "meshview: --ticks goes with --render\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.args);
    EXPECT_EQ(run(c.args).status, 2);
    EXPECT_EQ(errors().substr(0, std::strlen(c.message)), c.message);
    EXPECT_FALSE(std::filesystem::exists(dir / "a.prn") || std::filesystem::exists(dir / "a.png") ||
                 std::filesystem::exists(dir / "a.svg"));
  }
}

// Without the four options a picture is what it was before they came
// (reference files made then), in every format the scene draws: byte for
// byte, but for the PNG, which is the same pixels (its encoder has changed
// since).
TEST_F(PictureExtrasTest, WithoutThemPicturesAreAsBefore) {
  const std::string reference = std::string(MESHVIEW_SOURCE_DIR) + "/tests/app/pictures/";
  ASSERT_EQ(run("--render 1 --labels on --size 320x240 --out saddle.svg").status, 0) << errors();
  ASSERT_EQ(run("--render 1 --labels on --size 320x240 --out saddle.png").status, 0) << errors();
  ASSERT_EQ(run("--render 1 --labels on --size 320x240 --out saddle.pdf").status, 0) << errors();
  ASSERT_EQ(run("--render 1 --labels on --hidden --out saddle-hidden.svg").status, 0) << errors();
  EXPECT_TRUE(file("saddle.svg") == readWholeFile(reference + "saddle.svg"));
  const std::vector<uint8_t> pixels = pngPixels(dir / "saddle.png");
  EXPECT_FALSE(pixels.empty());
  EXPECT_TRUE(pixels == pngPixels(reference + "saddle.png"));
  EXPECT_TRUE(withoutCreationDate(file("saddle.pdf")) == withoutCreationDate(readWholeFile(reference + "saddle.pdf")));
  EXPECT_TRUE(file("saddle-hidden.svg") == readWholeFile(reference + "saddle-hidden.svg"));
}

}  // namespace

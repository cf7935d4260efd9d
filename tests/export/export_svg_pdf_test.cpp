// export_svg_pdf_test.cpp - the vector formats: SVG with one path per
// polyline, plain hex colours, escaped text kept as text and coordinates cut
// to the picture; PDF with its text in a real font; and the choice of format
// from the file name.
#include <cmath>
#include <limits>
#include <regex>

#include "export/export.h"
#include "export_test_support.h"

namespace {

// The d attributes of the document's paths, in order.
std::vector<std::string> pathData(const std::string &svg) {
  std::vector<std::string> data;
  std::regex d("<path [^>]*d=\"([^\"]*)\"");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), d); it != std::sregex_iterator(); ++it)
    data.push_back((*it)[1]);
  return data;
}

std::vector<double> numbersIn(const std::string &text) {
  std::vector<double> numbers;
  std::regex number("-?[0-9]+(\\.[0-9]+)?");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
    numbers.push_back(std::stod(it->str()));
  return numbers;
}

TEST(ExportSvg, EachVisiblePolylineIsOnePathAndTextStaysText) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  Scene scene;
  scene.polylines = {
      {10, {{0, 0}, {100, 50}, {200, 0}}},
      {12, {{10, 10}, {20, 20}, {nan, nan}, {30, 30}, {40, 40}}},  // two pieces, still one path
      {14, {{320, 240}, {1e30f, 240}, {1e30f, 1e30f}}},            // cut at the raster's edge
      {9, {{-500, -500}, {-400, -600}}},                           // wholly off the raster
      {1, {}},
  };
  scene.circles = {{320, 240, 50, 13}};
  scene.texts = {{8, 8, "z=x&y<2 \xFF", 11}};
  ExportTempDir dir;
  std::string path = dir / "scene.svg", error;
  ASSERT_EQ(renderScene(scene, {800, 300}, path.c_str(), &error), 1) << error;
  std::string svg = readWholeFile(path);

  EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
  EXPECT_NE(svg.find("viewBox=\"0 0 800 300\""), std::string::npos);
  std::vector<std::string> paths = pathData(svg);
  ASSERT_EQ(paths.size(), 3u) << svg;
  EXPECT_EQ(countOf(paths[0], "M"), 1u);
  EXPECT_EQ(countOf(paths[1], "M"), 2u);
  for (double v : numbersIn(paths[2])) {
    EXPECT_GE(v, 0);
    EXPECT_LE(v, 800);
  }
  EXPECT_EQ(countOf(svg, "<circle"), 1u);
  EXPECT_NE(svg.find("stroke=\"#55ff55\""), std::string::npos);
  EXPECT_NE(svg.find("stroke=\"#ff5555\""), std::string::npos);
  EXPECT_NE(svg.find("stroke=\"#ff55ff\""), std::string::npos);
  EXPECT_NE(svg.find("fill=\"#000000\""), std::string::npos);
  EXPECT_NE(svg.find(">z=x&amp;y&lt;2 ?</text>"), std::string::npos);
  EXPECT_NE(svg.find("fill=\"#55ffff\""), std::string::npos);
  EXPECT_NE(svg.find("font-family=\"monospace\""), std::string::npos);
  // Each character has its own cell: 9 characters, 9 x positions 5 apart
  // (8 raster pixels at scale 0.625).
  std::smatch xs;
  ASSERT_TRUE(std::regex_search(svg, xs, std::regex("<text x=\"([^\"]*)\"")));
  std::vector<double> cells = numbersIn(xs[1]);
  ASSERT_EQ(cells.size(), 9u);
  EXPECT_NEAR(cells[1] - cells[0], 5, 0.011);
  EXPECT_NEAR(cells[8] - cells[0], 40, 0.011);
  EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

TEST(ExportSvg, WhiteBackgroundDrawsWhiteAndGreyBlack) {
  Scene scene;
  scene.background = SceneBackground::White;
  scene.polylines = {{15, {{0, 0}, {9, 9}}}, {7, {{0, 9}, {9, 0}}}, {14, {{5, 0}, {5, 9}}}};
  ExportTempDir dir;
  std::string path = dir / "white.svg", error;
  ASSERT_EQ(renderScene(scene, {}, path.c_str(), &error), 1) << error;
  std::string svg = readWholeFile(path);
  EXPECT_EQ(countOf(svg, "stroke=\"#000000\""), 2u);
  EXPECT_EQ(countOf(svg, "stroke=\"#b8a000\""), 1u);
  EXPECT_EQ(countOf(svg, "#ffffff"), 1u);  // the background only
}

TEST(ExportPdf, IsAPdfWithTheTextInAFont) {
  Scene scene;
  scene.polylines = {{10, {{0, 0}, {639, 479}}}};
  scene.texts = {{8, 8, "z = sin(x) * cos(y)", 15}};
  ExportTempDir dir;
  std::string path = dir / "scene.pdf", error;
  ASSERT_EQ(renderScene(scene, {}, path.c_str(), &error), 1) << error;
  std::string pdf = readWholeFile(path);
  EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
  EXPECT_NE(pdf.find("%%EOF", pdf.size() - 8), std::string::npos);
  EXPECT_NE(pdf.find("/FontFile"), std::string::npos);   // glyphs from an embedded font, not outlines
  EXPECT_NE(pdf.find("/ToUnicode"), std::string::npos);  // and the characters they stand for
  EXPECT_NE(pdf.find("/MediaBox [ 0 0 960 720 ]"), std::string::npos);
}

TEST(ExportFormats, TheExtensionChoosesTheFormat) {
  struct Row {
    int line;
    std::string name;
    int result;
    std::string start;  // what the file begins with
  } rows[] = {
      {__LINE__, "a.png", 1, "\x89PNG"}, {__LINE__, "b.PNG", 1, "\x89PNG"}, {__LINE__, "c.Svg", 1, "<?xml"},
      {__LINE__, "d.pdf", 1, "%PDF"},    {__LINE__, "e.gif", 1, "GIF89a"},  {__LINE__, "f.jpg", -1, ""},
      {__LINE__, "g", -1, ""},           {__LINE__, "h.png.txt", -1, ""},   {__LINE__, "dir.png/i", -1, ""},
  };
  Scene scene;
  scene.polylines = {{15, {{0, 0}, {10, 10}}}};
  ExportTempDir dir;
  std::filesystem::create_directory(dir / "dir.png");
  for (const Row &r : rows) {
    SCOPED_TRACE(testing::Message() << "line " << r.line);
    std::string path = dir / r.name, error;
    EXPECT_EQ(renderScene(scene, {64, 48}, path.c_str(), &error), r.result) << error;
    if (r.result == 1) {
      EXPECT_EQ(readWholeFile(path).rfind(r.start, 0), 0u);
    } else {
      EXPECT_FALSE(std::filesystem::exists(path));
      EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << error;
    }
  }
  EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"a.png", "b.PNG", "c.Svg", "d.pdf", "dir.png", "e.gif"}));
}

}  // namespace

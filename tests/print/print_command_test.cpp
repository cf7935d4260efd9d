// print_command_test.cpp - the print command on a graph: the whole byte
// stream of a page in every mode, worked out from the view by hand; Escape
// in the list, while projecting and during a band; a printer that fails; the
// guards; and the printed page against the picture graphing mode shows.
#include <cmath>
#include <filesystem>

#include "graphing/graphing_mode.h"
#include "platform/graphics/graphics.h"
#include "print/preview.h"
#include "print_fixture.h"
#include "tui/field_screen.h"
#include "view/view_fixture.h"
#include "model/model_state.h"
#include "view/view_state.h"

namespace {
constexpr int DRAFT9 = 0, HIGH9 = 1, DRAFT24 = 2, MEDIUM24 = 3, HIGH24 = 4;

// The flat curve y = 0 for x from -1 to 1 in two steps: radius 1, seen face
// on (elevation 0, azimuth 270), so on a raster W x H it is the row H / 2
// from column 0.145 W to 0.855 W, the X axis lies on it, the Y axis is the
// column W / 2 from row 0 to H / 2 and the Z axis is a point.
const std::vector<std::string> FLAT_CURVE = graphLines({{"0", "0", "0", "c", "1", "0", "-1.0", "1.0", "2"}});

// Which quality-list entry and printer type give a mode.
struct ModeChoice {
  int printerType, entry;
};
const ModeChoice CHOICES[PRINT_MODE_COUNT] = {
    {Star9Pin, 0}, {Star9Pin, 1}, {Star24Pin, 0}, {Star24Pin, 1}, {Star24Pin, 2}};

std::string downs(int n) {
  std::string keys;
  for (int i = 0; i < n; i++) keys += "<Down>";
  return keys;
}

// The band the writer of `mode` sends for the planes given.
std::string bandBytes(int mode, const std::vector<std::string> &planes) {
  switch (mode) {
    case DRAFT9: return hexBytes("1B 2A 00 E0 01") + planes[0] + hexBytes("1B 4A 17");
    case HIGH9: {
      std::string out;
      for (int p = 0; p < 3; p++) out += hexBytes("1B 2A 03 80 07") + planes[p];
      return out + hexBytes("1B 4A 15");
    }
    case DRAFT24: return hexBytes("1B 2A 00 E0 01") + planes[0];
    default: {
      std::string out = hexBytes(mode == MEDIUM24 ? "1B 2A 27 A0 05" : "1B 2A 28 40 0B");
      for (size_t x = 0; x < planes[0].size(); x++)
        for (int p = 0; p < 3; p++) out.push_back(planes[p][x]);
      return out;
    }
  }
}
}  // namespace

class PrintCommandTest : public ViewFixture {
 protected:
  uint8_t screenCopy[TEXT_SCREEN_BYTES];
  Dumps dumps;

  void SetUp() override {
    ViewFixture::SetUp();
    resetPrinterPorts();  // lpt1.prn .. com4.prn in the test's directory
    resetPrintState();
  }
  void TearDown() override {
    resetPrinterPorts();
    ViewFixture::TearDown();
  }
  // Graph 0 of the lines current and evaluated, as graphing mode has it
  // when 'p' is pressed: the screen's view, graphics on.
  void enterGraph(const std::vector<std::string> &lines) {
    loadCurrent(lines);
    setWindow(1, 1, SCREEN_COLS, SCREEN_ROWS);
    consolePrint(" Saved desktop");
    saveCells(1, 1, SCREEN_COLS, SCREEN_ROWS, screenCopy);
    clearWindow();  // what graphing mode left in the text cells does not matter
    prepareGraph();
    viewLayerState.view.maxX = static_cast<int16_t>(getmaxx());
    viewLayerState.view.maxY = static_cast<int16_t>(getmaxy());
    computeView();
    setgraphmode(viewLayerState.graphMode);
  }
  void print(int printerType, int port, const std::string &script, int showAxes = 1) {
    std::string error;
    ASSERT_EQ(startHeadless(script, &error), 1) << error;  // startScript would drop the graphs
    modelState.settings.printerType = static_cast<int16_t>(printerType);
    modelState.settings.printerPort = static_cast<int16_t>(port);
    printGraph(screenCopy, showAxes);
  }
  // The default destination of a port: lpt1.prn .. com4.prn here.
  std::filesystem::path portPath(int port) const {
    std::string name = portName(port);
    for (char &c : name) c = static_cast<char>(std::tolower(c));
    return dir / (name + ".prn");
  }
  std::string portBytes(int port) const { return readWholeFile(portPath(port)); }
  // The .prn files in the directory, removed with `remove`.
  int prnFiles(bool remove = false) const {
    int count = 0;
    for (const auto &entry : std::filesystem::directory_iterator(dir.path)) {
      if (entry.path().extension() != ".prn") continue;
      count++;
      if (remove) std::filesystem::remove_all(entry.path());
    }
    return count;
  }
  // The command has put the screen back: graphics on, the view at its size.
  void expectScreenBack() const {
    EXPECT_EQ(graphicsActive(), 1);
    EXPECT_EQ(viewLayerState.view.maxX, getmaxx());
    EXPECT_EQ(viewLayerState.view.maxY, getmaxy());
    EXPECT_EQ(viewLayerState.view.centreX, getmaxx() / 2);
    EXPECT_EQ(printerPortOpen(), 0);
  }
};

TEST_F(PrintCommandTest, TheWholeStreamInEveryModeOnEveryKindOfPort) {
  struct Case {
    int line, mode, port, showAxes;
    int curveFrom, curveTo;  // columns of the curve: trunc(0.145 W), trunc(0.855 W)
    size_t length;           // set-up, 54 bands, eject
  } cases[] = {
      {__LINE__, DRAFT9, 0, 1, 69, 410, 3 + 54 * (5 + 480 + 3) + 3},
      {__LINE__, HIGH9, 1, 1, 278, 1641, 3 + 54 * (3 * (5 + 1920) + 3) + 3},
      {__LINE__, DRAFT24, 2, 1, 69, 410, 3 + 54 * (5 + 480) + 3},
      {__LINE__, MEDIUM24, 5, 1, 208, 1231, 3 + 54 * (5 + 3 * 1440) + 3},
      {__LINE__, HIGH24, 3, 1, 417, 2462, 466836},
      // Without the axes only the curve is printed.
      {__LINE__, HIGH24, 0, 0, 417, 2462, 466836},
      {__LINE__, DRAFT9, 4, 0, 69, 410, 26358},
  };
  enterGraph(FLAT_CURVE);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    const PrintMode &m = printModes[c.mode];
    size_t width = static_cast<size_t>(m.rasterWidth);
    int passes = m.passes;
    print(CHOICES[c.mode].printerType, c.port, downs(CHOICES[c.mode].entry) + "<Enter>", c.showAxes);
    expectScreenBack();

    // Row H / 2 is the last of band 26: bit 0 of the last plane. The Y axis
    // fills column W / 2 of bands 0 to 26.
    std::string expected = hexBytes(m.printerType == Star9Pin ? "1B 33 01" : "1B 41 08");
    for (int b = 0; b < PAGE_BANDS; b++) {
      std::vector<std::string> planes(3, std::string(width, '\0'));
      if (b == 26)
        for (int x = c.curveFrom; x <= c.curveTo; x++) planes[passes - 1][x] = '\x01';
      if (c.showAxes && b <= 26)
        for (int p = 0; p < passes; p++) planes[p][width / 2] = '\xFF';
      expected += bandBytes(c.mode, planes);
    }
    expected += hexBytes("1B 1B 0C");
    std::string sent = portBytes(c.port);
    EXPECT_EQ(sent.size(), c.length);
    EXPECT_EQ(expected.size(), c.length);
    EXPECT_TRUE(sent == expected);
    std::filesystem::remove(portPath(c.port));
  }
}

TEST_F(PrintCommandTest, EscapeAndFailuresEndTheJobAsTheySay) {
  struct Case {
    int line;
    std::string script;
    int printerType, port;
    const char *box;   // a message box shown, or ""
    size_t dataBytes;  // bytes sent after the set-up bytes, before any eject
    bool sent, ejected;
  } cases[] = {
      // Escape in the quality list: nothing at all.
      {__LINE__, "<Esc>", Star9Pin, 0, "", 0, false, false},
      // Escape while the surfaces are projected: the set-up bytes only.
      {__LINE__, "<Down><Enter><ahead:1><Esc>", Star24Pin, 0, "", 0, true, false},
      // Escape in band 2 of 24-pin draft, after its 100th byte: one test
      // after the projection, 485 for each band's bytes and one after each band.
      {__LINE__, "<Enter><idle:1073><Esc>", Star24Pin, 0, "", 2 * 485 + 100, true, true},
      // Escape between two bands, after band 0 of 9-pin draft.
      {__LINE__, "<Enter><idle:490><Esc>", Star9Pin, 2, "", 488, true, true},
      // Other keys while printing change nothing.
      {__LINE__, "<Enter><idle:300>a<idle:5000>b", Star9Pin, 0, "", 54 * 488, true, true},
      {__LINE__, "<wait>", 2, 0, "Printer type is not set", 0, false, false},
      {__LINE__, "<Enter><wait>", Star9Pin, 6, "printer port not set", 0, false, false},
  };
  enterGraph(FLAT_CURVE);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    prnFiles(true);
    std::string box = c.box[0] ? c.script + dumps.at("box") : c.script;
    print(c.printerType, c.port, box);
    expectScreenBack();
    if (c.box[0]) {
      EXPECT_NE(readWholeFile(dumps.dir / "box.txt").find(c.box), std::string::npos);
    }
    ASSERT_EQ(prnFiles(), c.sent ? 1 : 0);
    if (!c.sent) continue;
    std::string sent = portBytes(c.port);
    std::string setUp = hexBytes(c.printerType == Star9Pin ? "1B 33 01" : "1B 41 08");
    std::string eject = c.ejected ? hexBytes("1B 1B 0C") : "";
    ASSERT_EQ(sent.size(), setUp.size() + c.dataBytes + eject.size());
    EXPECT_EQ(sent.substr(0, 3), setUp);
    EXPECT_EQ(sent.substr(sent.size() - eject.size()), eject);
  }
}

TEST_F(PrintCommandTest, APrinterThatCannotBeOpenedSendsNothing) {
  enterGraph(FLAT_CURVE);
  std::filesystem::create_directory(dir / "lpt1.prn");  // a directory cannot be printed on
  std::string path = (dumps.dir / "box.txt").string(), second = (dumps.dir / "box2.txt").string();
  print(Star24Pin, 0, "<Enter><wait><screen:" + path + "><wait><screen:" + second + ">");
  expectScreenBack();
  std::string shown = readWholeFile(path);
  EXPECT_NE(shown.find("Printer error"), std::string::npos);
  EXPECT_NE(readWholeFile(second).find("Can't initialize printer"), std::string::npos);
  // The job's window behind the box: columns 20 to 60, rows 4 to 8, the text at (5, 3).
  EXPECT_EQ(cells(shown, 20, 4, 3), "╔══");
  EXPECT_EQ(cells(shown, 58, 8, 3), "══╝");
  EXPECT_EQ(cells(shown, 24, 6, 7), "Printin");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "lpt1.prn"));
  EXPECT_EQ(prnFiles(), 1);
}

TEST_F(PrintCommandTest, TheQualityListOverTheSavedScreen) {
  enterGraph(FLAT_CURVE);
  for (int type : {Star9Pin, Star24Pin}) {
    SCOPED_TRACE(type);
    std::string path = (dumps.dir / "list.txt").string();
    print(type, 0, "<screen:" + path + "><Esc>");
    std::string list = readWholeFile(path);
    EXPECT_NE(list.find("Print Quality:"), std::string::npos);
    EXPECT_NE(list.find("Draft Quality"), std::string::npos);
    EXPECT_NE(list.find("High Quality"), std::string::npos);
    EXPECT_EQ(list.find("Medium Quality") != std::string::npos, type == Star24Pin);
    EXPECT_EQ(screenRow(list, 1).substr(0, 14), " Saved desktop");  // the saved screen is put back behind it
    expectScreenBack();
    EXPECT_FALSE(std::filesystem::exists(dir / "lpt1.prn"));
  }
}

// The page printed from graphing mode, read back by the preview, holds the
// picture on the screen: every printed dot, brought to the screen's scale,
// lies on a line of the screen picture, and every lit screen pixel has
// printed dots there.
// With the heap exhausted, the quality list and the "Printing..." notice
// open in reserve blocks; the job still runs, and the blocks go back to the
// reserve (under AddressSanitizer a reserve freed to the heap is an error).
TEST_F(PrintCommandTest, PrintsWithTheHeapExhausted) {
  enterGraph(graphLines({explicitSurface("X*Y")}));
  print(Star9Pin, 0, "<Enter>");
  std::string withMemory = portBytes(0);
  std::filesystem::remove(portPath(0));
  setgraphmode(viewLayerState.graphMode);
  long used = usedMemory();
  setPoolCapacity(used);
  print(Star9Pin, 0, "<Enter>");
  setPoolCapacity(DEFAULT_POOL_CAPACITY);
  EXPECT_EQ(usedMemory(), used);
  EXPECT_GT(withMemory.size(), 1000u);
  EXPECT_EQ(portBytes(0), withMemory);
  expectScreenBack();
  for (int k = 0; k < 4; k++) {  // every reserve block is free again
    Window w = openWindow(1, 1, 5, 3, 4, 15, FRAME_DOUBLE);
    setPoolCapacity(usedMemory());
    Window reserve = openWindow(1, 1, 5, 3, 4, 15, FRAME_DOUBLE);
    EXPECT_TRUE(reserve);
    setPoolCapacity(DEFAULT_POOL_CAPACITY);
  }
}

TEST_F(PrintCommandTest, ThePrintedPageIsThePictureOnTheScreen) {
  struct Case {
    int line, printerType, entry;
  } cases[] = {
      {__LINE__, Star24Pin, 2},
      {__LINE__, Star9Pin, 1},
      {__LINE__, Star24Pin, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    std::string screenPng = (dumps.dir / "screen.png").string();
    startScript("<Right><Right><Up><picture:" + screenPng + ">p" + downs(c.entry) + "<Enter><Esc>");
    loadCurrent(graphLines({explicitSurface("X*Y"), explicitSurface("0.3*SIN(3*X)*COS(2*Y)", 6, "-0.5", "0.5")}));
    modelState.settings.printerType = static_cast<int16_t>(c.printerType);
    modelState.settings.printerPort = 0;
    std::filesystem::remove(portPath(0));
    graphingMode();

    Picture screen = readPicture(screenPng);
    ASSERT_GT(screen.width, 0);
    int printer = PREVIEW_UNKNOWN_PRINTER;
    std::vector<PreviewPage> pages;
    std::string error;
    ASSERT_EQ(previewStream(portBytes(0), &printer, &pages, &error), 1) << error;
    ASSERT_EQ(pages.size(), 1u);
    const PreviewPage &page = pages[0];

    // Both pictures share the view but for their size: horizontal offsets
    // from the origin scale with aspect x unitScale, vertical ones with
    // unitScale (maxY / 2 over the same radius).
    const PrintMode &m = *findPrintMode(c.printerType, c.entry);
    int sMaxX = screen.width - 1, sMaxY = screen.height - 1, pMaxX = m.rasterWidth, pMaxY = m.rasterHeight;
    double hRatio = (double(sMaxX) / sMaxY * (sMaxY / 2)) / (double(pMaxX) / pMaxY * (pMaxY / 2));
    double vRatio = double(sMaxY / 2) / (pMaxY / 2);
    std::vector<uint8_t> printed(static_cast<size_t>(screen.width) * screen.height, 0);
    int dots = 0, dotsOffTheLines = 0;
    auto litNear = [&](const std::vector<uint8_t> *bitmap, int x, int y) {
      for (int dy = -2; dy <= 2; dy++)
        for (int dx = -2; dx <= 2; dx++) {
          int u = x + dx, v = y + dy;
          if (u < 0 || v < 0 || u >= screen.width || v >= screen.height) continue;
          if (bitmap ? (*bitmap)[static_cast<size_t>(v) * screen.width + u] : screen.at(u, v) > 0) return true;
        }
      return false;
    };
    for (int y = 0; y < page.height; y++) {
      for (int x = 0; x < page.width; x++) {
        if (!page.dots[static_cast<size_t>(y) * page.width + x]) continue;
        dots++;
        int sx = static_cast<int>(std::lround((sMaxX - sMaxX / 2) + (x - (pMaxX - pMaxX / 2)) * hRatio));
        int sy = static_cast<int>(std::lround(sMaxY / 2 + (y + 1 - pMaxY / 2) * vRatio));
        if (!litNear(nullptr, sx, sy)) dotsOffTheLines++;
        if (sx >= 0 && sy >= 0 && sx < screen.width && sy < screen.height)
          printed[static_cast<size_t>(sy) * screen.width + sx] = 1;
      }
    }
    int lit = 0, pixelsNotPrinted = 0;
    for (int y = 0; y < screen.height; y++)
      for (int x = 0; x < screen.width; x++) {
        if (screen.at(x, y) <= 0) continue;
        lit++;
        if (!litNear(&printed, x, y)) pixelsNotPrinted++;
      }
    EXPECT_GT(lit, 1000);
    EXPECT_GT(dots, 1000);
    EXPECT_EQ(dotsOffTheLines, 0);
    EXPECT_EQ(pixelsNotPrinted, 0);
    // Graphing mode has its own view back.
    EXPECT_EQ(viewLayerState.view.maxX, sMaxX);
    releaseAllGraphs();  // the next script starts with no graphs
  }
}

// In the whole program: a Star 24-pin printer on COM2 sent elsewhere with
// --port, high quality, printed twice; the picture on the screen is the same
// before and after printing.
TEST(PrintProgramTest, PrintingFromGraphingModeToAPortGivenOnTheCommandLine) {
  TempDir dir;
  std::ofstream(dir / "graph.dat") << "G\n1\n0\n0\n0\na\n2\nX*Y\n-1.0\n1.0\n-1.0\n1.0\n10\n1\n1\n";
  std::ofstream(dir / "setup.dat", std::ios::binary) << std::string("\x01\x03\x00\x01\x03", 5);
  std::filesystem::create_directory(dir / "out");
  const std::string job = "p<Down><Down><Enter>";
  RunResult run = runProgram(dir.path, "gl<Enter>sg<picture:before.png>" + job + "<picture:after.png>" + job + "<Esc>",
                             "--port com2=out/printer.prn");
  EXPECT_EQ(run.status, 3);
  EXPECT_FALSE(std::filesystem::exists(dir / "com2.prn"));
  std::string sent = readWholeFile(dir / "out" / "printer.prn");
  size_t jobLength = 3 + 54 * (5 + 8640) + 3;
  ASSERT_EQ(sent.size(), 2 * jobLength);
  EXPECT_EQ(sent.substr(0, 8), hexBytes("1B 41 08 1B 2A 28 40 0B"));
  EXPECT_EQ(sent.substr(jobLength - 3, 11), hexBytes("1B 1B 0C 1B 41 08 1B 2A 28 40 0B"));
  EXPECT_EQ(sent.substr(0, jobLength), sent.substr(jobLength));
  for (int b = 0; b < PAGE_BANDS; b++) EXPECT_EQ(sent.substr(3 + b * 8645u, 5), hexBytes("1B 2A 28 40 0B")) << b;
  int printer = PREVIEW_UNKNOWN_PRINTER;
  std::vector<PreviewPage> pages;
  std::string error;
  EXPECT_EQ(previewStream(sent, &printer, &pages, &error), 1) << error;
  EXPECT_EQ(pages.size(), 2u);
  std::string before = readWholeFile(dir / "before.png");
  EXPECT_FALSE(before.empty());
  EXPECT_EQ(readWholeFile(dir / "after.png"), before);

  RunResult bad = runProgram(dir.path, "", "--port COM5=x");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(readWholeFile(dir / "stderr.txt").find("--port needs NAME=PATH, not COM5=x"), std::string::npos);
}

// band_raster_test.cpp - where a printer dot lands in the band buffer, the
// segments the rasteriser draws into a band, and grid lines with skips.
#include <cstdint>
#include <cstring>

#include "print_fixture.h"

namespace {
constexpr int DRAFT9 = 0, HIGH9 = 1, DRAFT24 = 2, MEDIUM24 = 3, HIGH24 = 4;

// The band of raster row y in the current mode.
void bandOf(int y, int *first, int *last) {
  int rows = 8 * printState.printJob.mode->passes;
  *first = (y - 1) / rows * rows + 1;
  *last = *first + rows - 1;
}

int setBits() {
  int count = 0;
  for (auto &plane : printState.bandBuffer)
    for (uint8_t byte : plane) count += __builtin_popcount(byte);
  return count;
}

std::string dotsText(const Dots &dots) {
  std::string out;
  for (const auto &d : dots) out += (out.empty() ? "" : " ") + std::to_string(d.first) + "," + std::to_string(d.second);
  return out;
}
}  // namespace

class BandRasterTest : public PrintFixture {};

TEST_F(BandRasterTest, DotPlacementInEachLayout) {
  struct Case {
    int line, mode, y, plane, bit;
  } cases[] = {
      {__LINE__, DRAFT9, 1, 0, 7},    {__LINE__, DRAFT9, 8, 0, 0},    {__LINE__, DRAFT9, 9, 0, 7},
      {__LINE__, DRAFT24, 1, 0, 7},   {__LINE__, DRAFT24, 8, 0, 0},   {__LINE__, DRAFT24, 432, 0, 0},
      {__LINE__, HIGH9, 1, 0, 7},     {__LINE__, HIGH9, 2, 1, 7},     {__LINE__, HIGH9, 3, 2, 7},
      {__LINE__, HIGH9, 4, 0, 6},     {__LINE__, HIGH9, 24, 2, 0},    {__LINE__, HIGH9, 25, 0, 7},
      {__LINE__, HIGH9, 1296, 2, 0},  {__LINE__, MEDIUM24, 8, 0, 0},  {__LINE__, MEDIUM24, 9, 1, 7},
      {__LINE__, MEDIUM24, 17, 2, 7}, {__LINE__, HIGH24, 9, 1, 7},    {__LINE__, HIGH24, 16, 1, 0},
      {__LINE__, HIGH24, 24, 2, 0},   {__LINE__, HIGH24, 1273, 0, 7},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    useMode(c.mode);
    clearBand();
    int first, last;
    bandOf(c.y, &first, &last);
    plotDot(37, c.y, first, last);
    EXPECT_EQ(printState.bandBuffer[c.plane][37], 1 << c.bit);
    EXPECT_EQ(setBits(), 1);
    // The band before and the band after take nothing of it.
    plotDot(37, c.y, first - 8 * printState.printJob.mode->passes, first - 1);
    plotDot(37, c.y, last + 1, last + 8 * printState.printJob.mode->passes);
    EXPECT_EQ(setBits(), 1);
  }
}

TEST_F(BandRasterTest, RowZeroAndColumnsOffTheRasterAreDropped) {
  for (int mode : {DRAFT9, HIGH24}) {
    SCOPED_TRACE(mode);
    useMode(mode);
    std::memset(printState.bandBuffer, 0, sizeof printState.bandBuffer);
    int width = printState.printJob.mode->rasterWidth;
    plotDot(5, 0, 1, 8);  // row 0 lies above band 0
    plotDot(-1, 1, 1, 8);
    plotDot(width, 1, 1, 8);
    plotDot(BAND_COLUMNS, 1, 1, 8);
    plotDot(32767, 1, 1, 8);
    plotDot(-32768, 1, 1, 8);
    bandLine(-40, 3, 3, 3, 1, 8);                 // the dots left of column 0 go
    bandLine(width - 2, 4, width + 40, 4, 1, 8);  // and those right of the last column
    EXPECT_EQ(dotsText(bandDots(1)),
              "0,3 1,3 2,3 3,3 " + std::to_string(width - 2) + ",4 " + std::to_string(width - 1) + ",4");
    EXPECT_EQ(setBits(), 6);  // nothing anywhere else in the buffer
  }
}

TEST_F(BandRasterTest, SegmentsInABand) {
  struct Case {
    int line, mode, x1, y1, x2, y2, first, last;
    const char *dots;
  } cases[] = {
      {__LINE__, HIGH24, 10, 5, 20, 5, 1, 24, "10,5 11,5 12,5 13,5 14,5 15,5 16,5 17,5 18,5 19,5 20,5"},
      {__LINE__, HIGH24, 10, 5, 10, 9, 1, 24, "10,5 10,6 10,7 10,8 10,9"},
      {__LINE__, HIGH24, 10, 5, 10, 5, 1, 24, "10,5"},
      {__LINE__, DRAFT9, 10, 5, 10, 5, 9, 16, ""},
      // Flat: y follows x with the quotient truncated; either end may come first.
      {__LINE__, HIGH24, 0, 1, 10, 4, 1, 24, "0,1 1,1 2,1 3,1 4,2 5,2 6,2 7,3 8,3 9,3 10,4"},
      {__LINE__, HIGH24, 10, 4, 0, 1, 1, 24, "0,1 1,1 2,1 3,1 4,2 5,2 6,2 7,3 8,3 9,3 10,4"},
      // Flat, going up: truncation is toward zero, not downward.
      {__LINE__, HIGH24, 0, 4, 10, 1, 1, 24, "0,4 1,4 2,4 3,4 4,3 5,3 6,3 7,2 8,2 9,2 10,1"},
      // Steep: x follows y; a diagonal counts as steep.
      {__LINE__, HIGH24, 7, 2, 4, 8, 1, 24, "4,8 5,6 5,7 6,4 6,5 7,2 7,3"},
      {__LINE__, HIGH24, 3, 3, 6, 6, 1, 24, "3,3 4,4 5,5 6,6"},
      // Only the rows of the band are kept, of a segment passing through it.
      {__LINE__, HIGH24, 100, 1, 100, 100, 25, 48,
       "100,25 100,26 100,27 100,28 100,29 100,30 100,31 100,32 100,33 100,34 100,35 100,36 100,37 100,38 "
       "100,39 100,40 100,41 100,42 100,43 100,44 100,45 100,46 100,47 100,48"},
      {__LINE__, DRAFT9, 100, 1, 103, 100, 9, 16, "100,9 100,10 100,11 100,12 100,13 100,14 100,15 100,16"},
      {__LINE__, HIGH9, 40, 30, 50, 30, 1, 24, ""},
      // The product needs more than 32 bits: (x - xa) * 65534 reaches 4.3e9.
      {__LINE__, HIGH24, -32768, -32768, 32767, 32766, 1, 8, "2,1 3,2 4,3 5,4 6,5 7,6 8,7 9,8"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    useMode(c.mode);
    std::memset(printState.bandBuffer, 0, sizeof printState.bandBuffer);
    bandLine(c.x1, c.y1, c.x2, c.y2, c.first, c.last);
    EXPECT_EQ(dotsText(bandDots(c.first)), c.dots);
  }
}

TEST_F(BandRasterTest, ASegmentAcrossTheWholeRasterKeepsExactProportions) {
  useMode(HIGH24);
  // (0, 1)-(2000, 1296): y = 1 + x * 1295 / 2000, a product up to 2590000.
  Dots all;
  for (int b = 0; b < PAGE_BANDS; b++) {
    clearBand();
    bandLine(0, 1, 2000, 1296, b * 24 + 1, b * 24 + 24);
    Dots band = bandDots(b * 24 + 1);
    all.insert(band.begin(), band.end());
    if (b == PAGE_BANDS - 1) {
      EXPECT_EQ(band.size(), 36u);  // x = 1965 (y 1273) .. 2000 (y 1296)
      EXPECT_EQ(*band.begin(), std::make_pair(1965, 1273));
      EXPECT_EQ(*band.rbegin(), std::make_pair(2000, 1296));
    }
  }
  EXPECT_EQ(all.size(), 2001u);  // one dot in every column, each in one band
  EXPECT_TRUE(all.count({1000, 648}));
  EXPECT_TRUE(all.count({1999, 1295}));
}

TEST_F(BandRasterTest, GridLinesWithSkips) {
  useMode(HIGH24);
  static int16_t sx[41][41], sy[41][41];
  // Node [i][j] at x = 100 + 20 j, y = 1 + 5 i: rows are horizontal lines,
  // columns vertical ones.
  for (int i = 0; i <= 4; i++)
    for (int j = 0; j <= 2; j++)
      sx[i][j] = static_cast<int16_t>(100 + 20 * j), sy[i][j] = static_cast<int16_t>(1 + 5 * i);
  struct Case {
    int line, xSkip, ySkip;
    std::set<int> rows, columns;  // i of the rows drawn, j of the columns drawn
  } cases[] = {
      {__LINE__, 1, 1, {0, 1, 2, 3, 4}, {0, 1, 2}},
      {__LINE__, 3, 5, {0, 3, 4}, {0, 2}},  // the last row and column are always drawn
      {__LINE__, 2, 2, {0, 2, 4}, {0, 2}},
      {__LINE__, 4, 1, {0, 4}, {0, 1, 2}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    clearBand();
    bandGrid(sx, sy, 4, 2, c.xSkip, c.ySkip, 1, 24);
    Dots expected;
    for (int i : c.rows)
      for (int x = 100; x <= 140; x++) expected.insert({x, 1 + 5 * i});
    for (int j : c.columns)
      for (int y = 1; y <= 21; y++) expected.insert({100 + 20 * j, y});
    EXPECT_EQ(dotsText(bandDots(1)), dotsText(expected));
  }
  // A one-parameter surface: no rows, its single column is the curve.
  clearBand();
  for (int i = 0; i <= 3; i++) sx[i][0] = static_cast<int16_t>(10 + 2 * i), sy[i][0] = static_cast<int16_t>(2 + i);
  bandGrid(sx, sy, 3, 0, 1, 1, 1, 24);
  EXPECT_EQ(dotsText(bandDots(1)), "10,2 11,2 12,3 13,3 14,4 15,4 16,5");
  // No segment to or from a node kept out of the picture.
  clearBand();
  sx[2][0] = MESH_GAP;
  bandGrid(sx, sy, 3, 0, 1, 1, 1, 24);
  EXPECT_EQ(dotsText(bandDots(1)), "10,2 11,2 12,3");
}

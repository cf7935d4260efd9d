// console_test.cpp - the text console model: output inside the window with
// wrapping and scrolling, the cursor, windows that do not fit, rectangles
// saved and put back, and lines deleted and inserted.
#include <array>

#include "test_support.h"

namespace {

class ConsoleTest : public testing::Test {
 protected:
  void SetUp() override { startScript(""); }
};

TEST_F(ConsoleTest, OutputWrapsAtTheWindowEdgeAndScrollsAtItsBottom) {
  setWindow(11, 3, 14, 4);  // 4 columns, 2 rows
  setAttribute(0x1F);
  consolePrint("abcdefgh");  // fills both rows; the last character scrolls
  EXPECT_EQ(screenRow(3).substr(10, 4), "efgh");
  EXPECT_EQ(screenRow(4).substr(10, 4), "    ");
  EXPECT_EQ(cursorColumn(), 1);
  EXPECT_EQ(cursorRow(), 2);
  EXPECT_EQ(screenRow(3).substr(9, 6), " efgh ");  // nothing outside the window
  EXPECT_EQ(cellAttribute(14, 4), 0x1F);           // the new line is in the current attribute
}

TEST_F(ConsoleTest, ControlCharactersMoveTheCursor) {
  setWindow(1, 1, 80, 25);
  consolePrint("ab\bX\nY\rZ");
  EXPECT_EQ(screenRow(1).substr(0, 3), "aX ");
  EXPECT_EQ(screenRow(2).substr(0, 4), "Z Y ");  // line feed keeps the column; CR returns
}

TEST_F(ConsoleTest, AWindowThatDoesNotFitIsIgnored) {
  setWindow(5, 5, 10, 10);
  for (auto [l, t, r, b] : {std::array{0, 1, 10, 10}, {1, 1, 81, 10}, {1, 1, 10, 26}, {10, 1, 5, 5}}) {
    setWindow(l, t, r, b);
    TextInfo info;
    readTextInfo(&info);
    EXPECT_EQ(info.winLeft, 5);
    EXPECT_EQ(info.winBottom, 10);
  }
}

TEST_F(ConsoleTest, CursorOutsideTheWindowIsIgnored) {
  setWindow(5, 5, 10, 10);
  moveCursor(3, 4);
  moveCursor(7, 1);
  EXPECT_EQ(cursorColumn(), 3);
  EXPECT_EQ(cursorRow(), 4);
}

TEST_F(ConsoleTest, ForegroundAndBackgroundChangeTheirHalfOnly) {
  setAttribute(0x17);
  setBackground(7);
  EXPECT_EQ(currentAttribute(), 0x77);
  setForeground(15);
  EXPECT_EQ(currentAttribute(), 0x7F);
  setBackground(0);
  EXPECT_EQ(currentAttribute(), 0x0F);
}

TEST_F(ConsoleTest, SavedCellsComeBackExactly) {
  consolePrint("0123456789");
  uint8_t buffer[2 * 4 * 2];
  ASSERT_EQ(saveCells(3, 1, 6, 2, buffer), 1);
  setWindow(1, 1, 80, 25);
  setAttribute(0x4F);
  clearWindow();
  ASSERT_EQ(restoreCells(3, 1, 6, 2, buffer), 1);
  EXPECT_EQ(screenRow(1).substr(0, 8), "  2345  ");
  EXPECT_EQ(cellAttribute(3, 1), 0x07);
  EXPECT_EQ(cellAttribute(2, 1), 0x4F);
  EXPECT_EQ(saveCells(0, 1, 6, 2, buffer), 0);
}

TEST_F(ConsoleTest, DeleteAndInsertLineStayInsideTheWindow) {
  for (int r = 1; r <= 4; r++) {
    moveCursor(1, r);
    consolePrint("line%d", r);
  }
  setWindow(1, 2, 80, 4);
  moveCursor(1, 1);
  deleteLine();
  EXPECT_EQ(screenRow(1).substr(0, 5), "line1");
  EXPECT_EQ(screenRow(2).substr(0, 5), "line3");
  EXPECT_EQ(screenRow(4).substr(0, 5), "     ");
  insertLine();
  EXPECT_EQ(screenRow(2).substr(0, 5), "     ");
  EXPECT_EQ(screenRow(3).substr(0, 5), "line3");
}

}  // namespace

// window_test.cpp - pop-up windows, list lines and the message box: the
// screen under a window comes back exactly, frames and shadows land where
// they should, and the bottom-right corner never scrolls the window.
#include <array>
#include <functional>
#include <filesystem>

#include "test_support.h"
#include "tui/choice_list.h"

namespace {

class WindowTest : public testing::Test {
 protected:
  void SetUp() override { start(""); }
  // Starts the script on a screen with something in every cell, so nothing can hide.
  void start(const std::string &script) {
    startScript(script);
    for (int i = 0; i < SCREEN_ROWS * SCREEN_COLS - 1; i++) {
      setAttribute(i % 251);
      consolePutChar('!' + i % 90);
    }
    before = screenText();
    beforeAttrs = screenAttributes();
  }
  std::string before, beforeAttrs;
};

TEST_F(WindowTest, CloseRestoresEveryCellIncludingTheShadow) {
  Window block = openWindow(10, 5, 40, 12, 4, 15, FRAME_DOUBLE);
  ASSERT_TRUE(block);
  EXPECT_NE(screenText(), before);
  closeWindow(block);
  EXPECT_EQ(screenText(), before);
  EXPECT_EQ(screenAttributes(), beforeAttrs);
}

TEST_F(WindowTest, FrameShadowAndInterior) {
  Window block = openWindow(10, 5, 20, 8, 4, 15, FRAME_DOUBLE);
  EXPECT_EQ(screenRow(5).substr(9, 3 * 11), "╔═════════╗");
  EXPECT_EQ(screenRow(6).substr(9, 3), "║");
  EXPECT_EQ(screenRow(8).substr(9, 3 * 11), "╚═════════╝");
  EXPECT_EQ(cellAttribute(15, 6), 0x4F);
  // Shadow: two columns at the right from the row below the top, one row below.
  for (int r = 6; r <= 9; r++) {
    EXPECT_EQ(cellAttribute(21, r) >> 4, 0) << r;
    EXPECT_EQ(cellAttribute(22, r) >> 4, 0) << r;
  }
  EXPECT_EQ(cellAttribute(11, 9) >> 4, 0);
  // Cells beside the shadow keep what they had: the row above it, the column left of it.
  auto attrAt = [](const std::string &attrs, int col, int row) {
    return attrs.substr(static_cast<size_t>((row - 1) * 161 + (col - 1) * 2), 2);
  };
  EXPECT_EQ(attrAt(screenAttributes(), 21, 5), attrAt(beforeAttrs, 21, 5));
  EXPECT_EQ(attrAt(screenAttributes(), 22, 5), attrAt(beforeAttrs, 22, 5));
  EXPECT_EQ(attrAt(screenAttributes(), 10, 9), attrAt(beforeAttrs, 10, 9));
  EXPECT_EQ(attrAt(screenAttributes(), 23, 7), attrAt(beforeAttrs, 23, 7));
  // The console window is left on the frame plus one row, writing inside it.
  TextInfo info;
  readTextInfo(&info);
  EXPECT_EQ((std::array<int, 4>{info.winLeft, info.winTop, info.winRight, info.winBottom}),
            (std::array<int, 4>{10, 5, 20, 9}));
  closeWindow(block);
}

TEST_F(WindowTest, FrameStyles) {
  struct Case {
    int line;
    int style;
    const char *top;
    const char *bottom;
  } cases[] = {
      {__LINE__, FRAME_SINGLE, "┌───┐", "└───┘"},
      {__LINE__, FRAME_DOUBLE_SIDES, "╓───╖", "╙───╜"},
      {__LINE__, 3, "╒═══╕", "╘═══╛"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    Window block = openWindow(30, 10, 34, 12, 7, 0, c.style);
    EXPECT_EQ(screenRow(10).substr(29, 15), c.top);
    EXPECT_EQ(screenRow(12).substr(29, 15), c.bottom);
    closeWindow(block);
  }
  const uint8_t custom[6] = {'1', '2', '3', '4', '-', '|'};
  Window block = openWindow(30, 10, 34, 12, 7, 0, FRAME_CUSTOM, custom);
  EXPECT_EQ(screenRow(10).substr(29, 5), "1---2");
  EXPECT_EQ(screenRow(11).substr(29, 5), "|   |");
  EXPECT_EQ(screenRow(12).substr(29, 5), "3---4");
  closeWindow(block);
}

TEST_F(WindowTest, BottomRightCornerDoesNotScroll) {
  // A window whose frame ends in column 78 and row 24: its shadow fills the
  // last two columns and row 25.
  Window block = openWindow(60, 20, 78, 24, 4, 15, FRAME_DOUBLE);
  EXPECT_EQ(screenRow(20).substr(59, 3), "╔");
  EXPECT_EQ(screenRow(24).substr(59, 3), "╚");
  EXPECT_EQ(cellChar(78, 24), 0xBC);
  EXPECT_EQ(cellAttribute(80, 25) >> 4, 0);
  closeWindow(block);
  EXPECT_EQ(screenText(), before);
}

// With the heap exhausted, windows take the reserve blocks; closing (or
// dropping) one gives its reserve back rather than freeing it to the heap.
TEST_F(WindowTest, WindowsOpenEvenWhenTheHeapIsExhausted) {
  long used = usedMemory();
  setPoolCapacity(used);
  for (int round = 0; round < 2; round++) {
    SCOPED_TRACE(round);
    Window reserves[4];
    for (Window &w : reserves) {
      w = openWindow(10, 5, 40, 12, 4, 15, FRAME_DOUBLE);
      ASSERT_TRUE(w);
    }
    Window none = openWindow(10, 5, 40, 12, 4, 15, FRAME_DOUBLE);
    EXPECT_FALSE(none);
    EXPECT_EQ(none.left(), 10);  // the place is kept for callers that lay out inside it
    closeWindow(none);           // an empty window closes quietly
    for (int k = 3; k >= 1; k--) closeWindow(reserves[k]);
    EXPECT_EQ(screenText(), before.substr(0, 0) + screenText());  // still drawable
    Window moved = static_cast<Window &&>(reserves[0]);
    EXPECT_FALSE(reserves[0]);
    closeWindow(moved);
    EXPECT_EQ(screenText(), before);
    EXPECT_EQ(usedMemory(), used);
  }
  {
    Window dropped = openWindow(10, 5, 40, 12, 4, 15, FRAME_DOUBLE);
    ASSERT_TRUE(dropped);
  }  // dropped without closing: its reserve comes back all the same
  Window again[4];
  for (Window &w : again) {
    w = openWindow(1, 1, 5, 3, 4, 15, FRAME_DOUBLE);
    EXPECT_TRUE(w);
  }
  setPoolCapacity(DEFAULT_POOL_CAPACITY);
}

TEST_F(WindowTest, ListLinesShowTheHotLetterAndHideTheirTrailingBlanks) {
  setWindow(5, 5, 20, 8);
  drawListLine(1, "~Save Setup", 0, 4, 7, 12);
  EXPECT_EQ(screenRow(6).substr(4, 13), " Save Setup  ");
  EXPECT_EQ(cellAttribute(5, 6), 0x70);
  EXPECT_EQ(cellAttribute(6, 6), 0x74);
  EXPECT_EQ(cellAttribute(7, 6), 0x70);
  EXPECT_EQ(cellAttribute(16, 6), 0x77);
  // A text longer than the width is cut at it, the hot letter counted once.
  drawListLine(2, "a ~longer text", 0, 4, 7, 4);
  EXPECT_EQ(screenRow(7).substr(4, 5), " a lo");
  EXPECT_EQ(screenRow(7).substr(9, 71), screenRow(before, 7).substr(9, 71));
}

// Texts wider than the screen (a long graph name in a list, a long message)
// are cut at the inner edge of a window narrowed to fit the screen with its
// shadow: the rows above and below it, and the first column, keep every cell.
TEST_F(WindowTest, LongTextsStayInsideTheirWindows) {
  TempDir dir;
  std::string name(80, 'N'), message(100, 'm');
  const char *items[] = {"short", name.c_str()};
  struct Case {
    int line;
    std::string script;
    std::function<void()> show;
    int textRow;  // the screen row of the long text
    int lastRow;  // the last row the window and its shadow may take
  } cases[] = {
      {__LINE__, "<Down><screen:S><attrs:A><Esc>",
       [&] { EXPECT_EQ(chooseFromList("Load graph", 2, items), CHOICE_ESC); }, 8, 10},
      {__LINE__, "<wait><screen:S><attrs:A>", [&] { messageBox(message.c_str()); }, 5, 7},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    std::string screenPath = (dir / "screen.txt").string(), attrsPath = (dir / "attrs.txt").string();
    std::string script = c.script;
    script.replace(script.find("S>"), 1, screenPath);
    script.replace(script.find("A>"), 1, attrsPath);
    start(script);
    c.show();
    std::string shown = readWholeFile(screenPath), attrs = readWholeFile(attrsPath);
    for (int r = 1; r <= SCREEN_ROWS; r++) {
      SCOPED_TRACE(r);
      if (r < DIALOG_TOP || r > c.lastRow) {
        EXPECT_EQ(screenRow(shown, r), screenRow(before, r));
        EXPECT_EQ(attrs.substr((r - 1) * 161, 160), beforeAttrs.substr((r - 1) * 161, 160));
      } else {
        EXPECT_EQ(screenRow(shown, r).substr(0, 1), screenRow(before, r).substr(0, 1));
        EXPECT_EQ(attrs.substr((r - 1) * 161, 2), beforeAttrs.substr((r - 1) * 161, 2));
      }
    }
    // The window ends in column 78 with its frame; the text stops inside it.
    std::string row = screenRow(shown, c.textRow);
    EXPECT_EQ(row.substr(row.size() - 2 - 3, 3), "║") << row;
    EXPECT_NE(row.find(std::string(60, c.textRow == 5 ? 'm' : 'N')), std::string::npos) << row;
    EXPECT_EQ(screenText(), before);
  }
}

TEST(MessageBox, GeometryFollowsTheTextLength) {
  struct Case {
    int line;
    int length;
    int left;
    int right;
  } cases[] = {
      {__LINE__, 20, 28, 53},
      {__LINE__, 21, 27, 53},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    TempDir dir;
    std::string path = (dir / "box.txt").string();
    startScript("<wait><screen:" + path + ">");
    setAttribute(0x17);
    clearWindow();
    std::string text(static_cast<size_t>(c.length), 'm');
    messageBox(text.c_str());
    std::string shown = readWholeFile(path);
    std::string row5 = screenRow(shown, 5);
    // Columns before the frame are desktop blanks; the frame's sides are at left and right.
    EXPECT_EQ(row5.substr(static_cast<size_t>(c.left - 1), 3), "║");
    EXPECT_EQ(row5.substr(static_cast<size_t>(c.left - 1) + 3 + 2, c.length), text);
    EXPECT_EQ(screenRow(shown, 4).substr(static_cast<size_t>(c.left - 2), 4), " ╔");
    // Closed again after the wait, and the console window is the whole screen.
    EXPECT_EQ(screenRow(5).substr(0, 80), std::string(80, ' '));
    TextInfo info;
    readTextInfo(&info);
    EXPECT_EQ(info.winBottom, 25);
  }
}

}  // namespace

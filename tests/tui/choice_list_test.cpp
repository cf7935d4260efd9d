// choice_list_test.cpp - the choice-list dialog: its geometry from the title
// and the items, scrolling at twelve visible items, no wrap-around at the
// ends, ignored keys, clicks and the wheel, and the screen put back when it closes.
#include <cstring>
#include <string>
#include <vector>

#include "test_support.h"
#include "tui/choice_list.h"
#include "tui/field_screen.h"

namespace {

struct Items {
  std::vector<std::string> texts;
  std::vector<const char *> pointers;
  // count items "item 00", "item 01", ..., or of the given length when given.
  Items(int count, int length = 0) {
    for (int i = 0; i < count; i++) {
      char text[16];
      std::snprintf(text, sizeof text, "item %02d", i);
      texts.push_back(length ? std::string(static_cast<size_t>(length), static_cast<char>('a' + i)) : text);
    }
    for (const std::string &t : texts) pointers.push_back(t.c_str());
  }
};

// Starts a script over a screen with something different in every cell.
void startOverBusyScreen(const std::string &script) {
  startScript(script);
  for (int i = 0; i < SCREEN_ROWS * SCREEN_COLS - 1; i++) {
    setAttribute(0x10 + i % 7);
    consolePutChar('a' + i % 26);
  }
}

TEST(ChoiceList, DialogGeometryFollowsTitleAndItems) {
  struct Case {
    int line;
    const char *title;
    int count, itemLength;
    int left, right, bottom;
  } cases[] = {
      {__LINE__, "Choose graph:", 5, 11, 32, 47, 12},
      {__LINE__, "Choose equation type:", 7, 35, 20, 59, 14},
      {__LINE__, "Port:", 3, 5, 35, 44, 10},
      {__LINE__, "Baud Rate:", 20, 6, 34, 46, 19},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    Dumps dumps;
    Items items(c.count, c.itemLength);
    startOverBusyScreen(dumps.at("open") + "<Esc>");
    std::string before = screenText(), beforeAttrs = screenAttributes();

    EXPECT_EQ(chooseFromList(c.title, c.count, items.pointers.data()), CHOICE_ESC);

    ScreenDump open = dumps["open"];
    EXPECT_EQ(cells(open, c.left, 4, 1), "╔");
    EXPECT_EQ(cells(open, c.right, 4, 1), "╗");
    EXPECT_EQ(cells(open, c.left, c.bottom, 1), "╚");
    EXPECT_EQ(cells(open, c.right, c.bottom, 1), "╝");
    std::string interiorTitle = c.title;
    interiorTitle.resize(static_cast<size_t>(c.right - c.left - 1), ' ');
    EXPECT_EQ(cells(open, c.left + 1, 5, c.right - c.left - 1), interiorTitle);
    EXPECT_EQ(cells(open, c.left + 1, 6, c.right - c.left - 1), std::string(c.right - c.left - 1, ' '));
    // Item lines fill the interior: the first selected (white on black), the
    // rest white on red, each with trailing blanks in one colour.
    EXPECT_EQ(cells(open, c.left + 1, 7, 1 + c.itemLength), " " + items.texts[0]);
    EXPECT_EQ(attrAt(open, c.left + 1, 7), 0x0F);
    EXPECT_EQ(attrAt(open, c.right - 1, 7), 0x00);
    EXPECT_EQ(cells(open, c.left + 1, 8, 1 + c.itemLength), " " + items.texts[1]);
    EXPECT_EQ(attrAt(open, c.left + 2, 8), 0x4F);
    EXPECT_EQ(attrAt(open, c.right - 1, 8), 0x44);
    int lastShown = std::min(c.count, 12) - 1;
    EXPECT_EQ(cells(open, c.left + 2, 7 + lastShown, c.itemLength), items.texts[static_cast<size_t>(lastShown)]);
    EXPECT_EQ(cells(open, c.right, c.bottom - 1, 1), "║");
    // The shadow: black in the two columns right of the frame and the row below.
    EXPECT_EQ(attrAt(open, c.right + 2, 5) >> 4, 0);
    EXPECT_EQ(attrAt(open, c.left + 1, c.bottom + 1) >> 4, 0);

    EXPECT_EQ(screenText(), before);
    EXPECT_EQ(screenAttributes(), beforeAttrs);
  }
}

TEST(ChoiceList, ScrollsALineAtATimePastTwelveItems) {
  Dumps dumps;
  Items items(20);
  std::string downs11, ups11;
  for (int i = 0; i < 11; i++) downs11 += "<Down>", ups11 += "<Up>";
  startOverBusyScreen(downs11 + dumps.at("last") + "<Down>" + dumps.at("scrolled") + ups11 + dumps.at("top") + "<Up>" +
                      dumps.at("back") + "<Enter>");
  // "Choose graph:" and items of 7 characters: frame columns 32-47, rows 4-19.
  EXPECT_EQ(chooseFromList("Choose graph:", 20, items.pointers.data()), 0);

  ScreenDump last = dumps["last"];
  EXPECT_EQ(cells(last, 34, 18, 7), "item 11");
  EXPECT_EQ(attrAt(last, 34, 18), 0x0F);
  EXPECT_EQ(cells(last, 34, 7, 7), "item 00");

  // Down on the last row moves the lines up and shows item 12 there; the
  // frame and the row below the list stay.
  ScreenDump scrolled = dumps["scrolled"];
  EXPECT_EQ(cells(scrolled, 34, 18, 7), "item 12");
  EXPECT_EQ(attrAt(scrolled, 34, 18), 0x0F);
  EXPECT_EQ(cells(scrolled, 34, 17, 7), "item 11");
  EXPECT_EQ(attrAt(scrolled, 34, 17), 0x4F);
  EXPECT_EQ(cells(scrolled, 34, 7, 7), "item 01");
  for (int row = 5; row <= 18; row++) EXPECT_EQ(cells(scrolled, 47, row, 1), "║") << row;
  EXPECT_EQ(cells(scrolled, 32, 19, 16), "╚══════════════╝");
  EXPECT_EQ(attrAt(scrolled, 48, 18) >> 4, 0);

  ScreenDump top = dumps["top"];
  EXPECT_EQ(cells(top, 34, 7, 7), "item 01");
  EXPECT_EQ(attrAt(top, 34, 7), 0x0F);
  EXPECT_EQ(cells(top, 34, 18, 7), "item 12");

  // Up on the top row moves the lines down again and shows item 0.
  ScreenDump back = dumps["back"];
  EXPECT_EQ(cells(back, 34, 7, 7), "item 00");
  EXPECT_EQ(attrAt(back, 34, 7), 0x0F);
  EXPECT_EQ(cells(back, 34, 8, 7), "item 01");
  EXPECT_EQ(attrAt(back, 34, 8), 0x4F);
  EXPECT_EQ(cells(back, 34, 18, 7), "item 11");
  EXPECT_EQ(cells(back, 32, 6, 16), "║              ║");
}

TEST(ChoiceList, KeysMoveWithoutWrappingAndTheIndexIgnoresScrolling) {
  auto repeat = [](const std::string &key, int times) {
    std::string keys;
    for (int i = 0; i < times; i++) keys += key;
    return keys;
  };
  struct Case {
    int line;
    int count;
    std::string script;
    int expected;
  } cases[] = {
      {__LINE__, 3, "<Up><Enter>", 0},
      {__LINE__, 3, repeat("<Down>", 4) + "<Enter>", 2},
      {__LINE__, 3, "<Down><Down><Down><Up><Enter>", 1},
      {__LINE__, 1, "<Down><Up><Enter>", 0},
      {__LINE__, 3, "xA1 <Left><Right><F1><PgDn><End><Home><Del><Bksp><Down><Enter>", 1},
      {__LINE__, 20, repeat("<Down>", 15) + "<Enter>", 15},
      {__LINE__, 20, repeat("<Down>", 25) + "<Up><Enter>", 18},
      {__LINE__, 20, repeat("<Down>", 14) + repeat("<Up>", 5) + "<Enter>", 9},
      {__LINE__, 20, repeat("<Down>", 14) + "<Esc>", CHOICE_ESC},
      // With 28 items or more (the graph list holds up to 100) item 27 is
      // an item like any other, never taken for Esc.
      {__LINE__, 40, repeat("<Down>", 27) + "<Enter>", 27},
      {__LINE__, 40, repeat("<Down>", 27) + "<Esc>", CHOICE_ESC},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    Items items(c.count);
    startScript(c.script);
    EXPECT_EQ(chooseFromList("Choose:", c.count, items.pointers.data()), c.expected);
  }
  EXPECT_NE(CHOICE_ESC, 27);
}

TEST(ChoiceList, AClickPicksTheItemUnderItAndTheWheelMovesTheSelection) {
  // "Choose graph:" over 20 items of 7 characters: frame columns 32-47, rows
  // 4-19 (from 1); the items fill columns 32..44 of rows 6..17 counted from 0.
  std::string downs12;
  for (int i = 0; i < 12; i++) downs12 += "<Down>";
  struct Case {
    int line;
    std::string script;
    int expected;
  } cases[] = {
      {__LINE__, "<mouse:press:32,6>", 0},
      {__LINE__, "<mouse:press:44,8>", 2},
      {__LINE__, "<mouse:press:40,17>", 11},
      // Scrolled down by one: the top line shows item 1.
      {__LINE__, downs12 + "<mouse:press:34,6>", 1},
      {__LINE__, "<wheel:down:34,8><wheel:down:0,0><wheel:up:34,8><wheel:down:34,8><Enter>", 2},
      {__LINE__, "<wheel:up:34,8><Enter>", 0},
      // Not an item: the title, the blank line, the frame, the shadow, outside
      // the dialog; a release or a drag over an item.
      {__LINE__,
       "<mouse:press:34,4><mouse:press:34,5><mouse:press:31,8><mouse:press:45,8><mouse:press:48,8><Down><Enter>", 1},
      {__LINE__, "<mouse:press:5,5><mouse:release:34,8><mouse:drag:34,9><mouse:press:34,18><Esc>", CHOICE_ESC},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    Items items(20);
    startScript(c.script);
    EXPECT_EQ(chooseFromList("Choose graph:", 20, items.pointers.data()), c.expected);
  }
}

}  // namespace

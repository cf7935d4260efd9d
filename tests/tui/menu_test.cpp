// menu_test.cpp - the menu table, the bar and the pull-down lists, driven by
// key scripts in this process.
#include "app/app.h"
#include "model/trig_tables.h"
#include "view/display_mode.h"
#include "view/mesh.h"
#include "test_support.h"

namespace {

int chosenCount = 0;
void countChoice() { chosenCount++; }

class MenuTest : public testing::Test {
 protected:
  void start(const std::string &script) {
    startScript(script);
    setAttribute(ATTR_DESKTOP);
    setWindow(1, 2, 80, 25);
    drawDesktop();
    setUpMainMenu();
  }
};

TEST_F(MenuTest, TitlesAreSpacedFourColumnsApart) {
  start("");
  int columns[5];
  for (int i = 0; i < 5; i++) columns[i] = tuiState.menuTable.titles[i].column;
  EXPECT_EQ(std::vector<int>(columns, columns + 5), (std::vector<int>{2, 11, 22, 32, 43}));
  EXPECT_EQ(tuiState.menuTable.titles[3].entryWidth, 10);
  EXPECT_EQ(screenRow(1).substr(0, 48), " About    Surface    Graphs    Options    Quit  ");
  EXPECT_EQ(cellAttribute(1, 1), ATTR_BAR_BLANK);
  EXPECT_EQ(cellAttribute(2, 1), ATTR_HOT);
  EXPECT_EQ(cellAttribute(3, 1), ATTR_MENU);
}

TEST_F(MenuTest, OptionsPullDownGeometryAndHelpLine) {
  TempDir dir;
  std::string open = (dir / "open.txt").string(), attrs = (dir / "open.attrs").string();
  start("<screen:" + open + "><attrs:" + attrs + "><Esc>");
  std::string before = screenText();
  EXPECT_EQ(runPullDown(3), 3);
  std::string shown = readWholeFile(open);
  EXPECT_EQ(screenRow(shown, 2).substr(31 * 3, 15 * 3), "╔═════════════╗");
  EXPECT_EQ(screenRow(shown, 3).substr(31 * 3, 3 + 11), "║ Edit      ");
  EXPECT_EQ(screenRow(shown, 6).substr(31 * 3, 15 * 3), "╚═════════════╝");
  EXPECT_EQ(screenRow(shown, 25).substr(0, 12), "Edit Options");
  // The first entry is selected: white on black, hot letter not set apart.
  EXPECT_EQ(screenRow(readWholeFile(attrs), 3).substr(33 * 2, 4), "0f0f");
  // Closed: the desktop is back and the help line is cleared.
  EXPECT_EQ(screenText(), before);
  EXPECT_EQ(cellAttribute(1, 25), ATTR_MENU);
}

TEST_F(MenuTest, PullDownWrapsAndTakesHotLetters) {
  chosenCount = 0;
  // Up from the first entry of Surface lands on Graph, the last; 'a' picks Add at once.
  start("<Up><Enter>");
  tuiState.menuTable.titles[1].handlers[4] = countChoice;
  runPullDown(1);
  EXPECT_EQ(chosenCount, 1);
  start("<Down><Down>a");
  tuiState.menuTable.titles[1].handlers[0] = countChoice;
  runPullDown(1);
  EXPECT_EQ(chosenCount, 2);
  // In a one-entry menu both Up and Down keep the entry.
  start("<Up><Down><Enter>");
  tuiState.menuTable.titles[4].handlers[0] = countChoice;
  runPullDown(4);
  EXPECT_EQ(chosenCount, 3);
}

TEST_F(MenuTest, LeftAndRightOpenTheNeighbourWrappingAroundTheBar) {
  TempDir dir;
  std::string path = (dir / "s.txt").string();
  start("<Left><screen:" + path + "><Esc>");
  EXPECT_EQ(runPullDown(0), 4);  // Left from About opens Quit
  EXPECT_EQ(screenRow(readWholeFile(path), 3).substr(42 * 3 + 3, 5), " Quit");
  start("<Right><Right><Esc>");
  EXPECT_EQ(runPullDown(4), 1);  // Right from Quit wraps to About, then Surface
  EXPECT_EQ(cellAttribute(11, 1), ATTR_SELECTED);
  EXPECT_EQ(cellAttribute(2, 1), ATTR_HOT);
}

TEST_F(MenuTest, ANullHandlerDoesNothing) {
  start("<Enter>");
  tuiState.menuTable.titles[2].handlers[0] = nullptr;
  std::string before = screenText();
  EXPECT_EQ(runPullDown(2), 2);
  EXPECT_EQ(screenText().substr(100), before.substr(100));
}

}  // namespace

// menu_mouse_test.cpp - the mouse in the menus: a click on a title opens its
// pull-down, a click on an entry picks it as its hot letter would, other
// mouse events are ignored, and the readers that do not take the mouse
// (fields) never see one; lists take clicks and the wheel. The pull-downs run in this process; the
// bar and the fields in the real program, compared with the same steps
// typed on the keyboard.
#include "app/app.h"
#include "test_support.h"

namespace {

int chosen = -1;
template <int I>
void choose() {
  chosen = I;
}

class MenuMouseTest : public testing::Test {
 protected:
  TempDir dir;

  // The main menu over the desktop; the Surface pull-down's five handlers
  // record which was chosen.
  void start(const std::string &script) {
    startScript(script);
    setAttribute(ATTR_DESKTOP);
    setWindow(1, 2, 80, 25);
    drawDesktop();
    setUpMainMenu();
    MenuHandler handlers[] = {choose<0>, choose<1>, choose<2>, choose<3>, choose<4>};
    for (int i = 0; i < 5; i++) tuiState.menuTable.titles[1].handlers[i] = handlers[i];
    chosen = -1;
  }
  std::string screenAt(const std::string &name) const { return "<screen:" + (dir / name).string() + ">"; }
};

// The Surface pull-down: frame at columns 10 and 20, rows 1 and 7 (from 0);
// its five entries on rows 2..6, columns 11..19.
TEST_F(MenuMouseTest, AClickOnAnEntryPicksItAndOtherEventsAreIgnored) {
  struct Case {
    int line;
    const char *script;
    int chosen;
  } cases[] = {
      {__LINE__, "<mouse:press:15,4>", 2},
      {__LINE__, "<mouse:press:11,2>", 0},
      {__LINE__, "<mouse:press:19,6>", 4},
      // Ignored: the frame, outside the pull-down, the bar's gaps, other events.
      {__LINE__, "<mouse:press:10,4><Esc>", -1},
      {__LINE__, "<mouse:press:20,4><Esc>", -1},
      {__LINE__, "<mouse:press:15,1><Esc>", -1},
      {__LINE__, "<mouse:press:15,7><Esc>", -1},
      {__LINE__, "<mouse:press:50,12><mouse:press:8,0><mouse:press:79,0><Esc>", -1},
      {__LINE__, "<mouse:release:15,4><mouse:drag:15,4><wheel:down:15,4><wheel:up:15,4><Esc>", -1},
      // The keys still work after an ignored event.
      {__LINE__, "<mouse:press:50,12><Down><Enter>", 1},
      // A click on the open pull-down's own title opens it again.
      {__LINE__, "<mouse:press:2,2><Down><mouse:press:12,0><Down><Enter>", 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    start(c.script);
    EXPECT_EQ(runPullDown(1), 1);
    EXPECT_EQ(chosen, c.chosen);
  }
}

TEST_F(MenuMouseTest, AClickOnATitleOpensItsPullDownInstead) {
  // Graphs is at columns 21..26 of the bar; a title takes the blank either side.
  for (int column : {20, 23, 27}) {
    SCOPED_TRACE(column);
    std::string shown = (dir / "shown.txt").string();
    start("<mouse:press:" + std::to_string(column) + ",0><screen:" + shown + "><Esc>");
    EXPECT_EQ(runPullDown(1), 2);
    EXPECT_EQ(screenRow(readWholeFile(shown), 3).substr(21 * 3, 3 + 5), "║ Add ");
    EXPECT_EQ(chosen, -1);
  }
  // Over to Options and back to Surface, whose entry is then picked.
  start("<mouse:press:35,0><mouse:press:12,0><mouse:press:15,3>");
  EXPECT_EQ(runPullDown(1), 1);
  EXPECT_EQ(chosen, 1);
}

// The real program: the mouse steps give the screen the same keys give.
TEST_F(MenuMouseTest, OnTheBarAndInFieldsTheMouseDoesWhatTheKeysDoOrNothing) {
  struct Case {
    int line;
    std::string mouse, keys;
  } cases[] = {
      {__LINE__, "<mouse:press:23,0>", "g"},
      {__LINE__, "<mouse:press:1,0>", "a"},
      {__LINE__, "<mouse:press:45,0>", "q"},
      // A title, then an entry: Graphs, Add.
      {__LINE__, "<mouse:press:23,0><mouse:press:24,2>", "ga"},
      // Ignored on the bar: its gaps, the desktop, the status row, not a left press.
      {__LINE__, "<mouse:press:8,0><mouse:press:48,0><mouse:press:40,10><mouse:press:70,24>g", "g"},
      {__LINE__, "<mouse:release:23,0><mouse:drag:23,0><wheel:up:23,0><wheel:down:23,0>", ""},
      // Never seen by a field or a wait for any key; a list takes the wheel
      // as Up and Down and passes over a click on no item.
      {__LINE__, "a<Enter><mouse:press:40,12><mouse:release:40,12><wheel:up:1,1>", "a<Enter>"},
      {__LINE__, "ga<mouse:press:30,5><Down><wheel:down:30,5>", "ga<Down><Down>"},
      {__LINE__, "ga<Enter>ab<mouse:press:30,10>c<mouse:drag:3,3><wheel:up:1,1>d<mouse:release:3,3>", "ga<Enter>abcd"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    RunResult byMouse = runProgram(dir.path, c.mouse + screenAt("mouse.txt") + "<Esc>" + screenAt("after-mouse.txt"));
    RunResult byKeys = runProgram(dir.path, c.keys + screenAt("keys.txt") + "<Esc>" + screenAt("after-keys.txt"));
    EXPECT_EQ(byMouse.status, 3);
    EXPECT_EQ(byKeys.status, 3);
    std::string shown = readWholeFile(dir / "keys.txt");
    EXPECT_FALSE(shown.empty());
    EXPECT_EQ(readWholeFile(dir / "mouse.txt"), shown);
    EXPECT_EQ(readWholeFile(dir / "after-mouse.txt"), readWholeFile(dir / "after-keys.txt"));
  }
}

}  // namespace

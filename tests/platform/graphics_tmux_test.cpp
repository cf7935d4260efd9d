// graphics_tmux_test.cpp - graphics in a real terminal: tmux runs this test
// binary as a small program that shows a text screen, switches to graphics,
// draws, and switches back; capture-pane reads what tmux shows at each step.
#include "graphics_test_support.h"
#include "platform/console/console.h"
#include "platform/console/interactive_front_end.h"
#include "tmux_fixture.h"

namespace {

const char CHILD_VARIABLE[] = "MESHVIEW_GRAPHICS_CHILD";

// Braille characters (U+2800..U+28FF, E2 A0..A3 xx in UTF-8) in text.
int brailleCount(const std::string &text) {
  int count = 0;
  for (size_t k = 0; k + 2 < text.size(); k++)
    if (static_cast<unsigned char>(text[k]) == 0xE2 && (static_cast<unsigned char>(text[k + 1]) & 0xFC) == 0xA0)
      count++;
  return count;
}

// What runs inside tmux: a text screen, a key, a picture, a key, the text
// screen again, a key, the end.
[[noreturn]] void runChild() {
  resetConsole();
  resetGraphics();
  useFrontEnd(&interactiveFrontEnd());
  setAttribute(0x1F);
  clearWindow();
  moveCursor(3, 2);
  consolePrint("TEXT SCREEN BEFORE GRAPHICS");
  readKeyByte();
  int16_t driver = VGA, mode = 1;
  initgraph(&driver, &mode, "");
  setcolor(12);
  moveto(0, 0);
  lineto(639, 0);
  lineto(639, 349);
  lineto(0, 349);
  lineto(0, 0);
  outtextxy(300, 170, "graphics");
  readKeyByte();
  restorecrtmode();
  readKeyByte();
  platformExit(0);
}

class GraphicsTmuxTest : public TmuxFixture {
 protected:
  void SetUp() override {
    if (std::getenv(CHILD_VARIABLE)) runChild();
    TmuxFixture::SetUp();
  }
};

TEST_F(GraphicsTmuxTest, BrailleWhileInGraphicsThenTheTextScreenExactly) {
  std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  startPane(100, 30, std::string(CHILD_VARIABLE) + "=1 '" + self + "' --gtest_filter=GraphicsTmuxTest.*");

  ASSERT_TRUE(
      waitUntil([](const std::string &s) { return s.find("TEXT SCREEN BEFORE GRAPHICS") != std::string::npos; }));
  std::string textScreen = capture();
  tmux("send-keys x");

  ASSERT_TRUE(waitUntil([](const std::string &s) { return brailleCount(s) > 100; }));
  std::string picture = capture();
  EXPECT_EQ(picture.find("TEXT SCREEN"), std::string::npos);
  // The frame round the screen: the picture's first row is braille across
  // its whole width (80 of the 100 columns at the 4:3 proportions).
  EXPECT_GE(brailleCount(screenRow(picture, 1)), 78);
  EXPECT_LE(brailleCount(screenRow(picture, 1)), 82);
  tmux("send-keys x");

  ASSERT_TRUE(waitUntil([](const std::string &s) { return s.find("TEXT SCREEN") != std::string::npos; }));
  EXPECT_EQ(capture(), textScreen);
  EXPECT_EQ(brailleCount(capture()), 0);
  tmux("send-keys x");
  EXPECT_TRUE(waitUntil([](const std::string &s) { return s.find("exit=0") != std::string::npos; }));
}

}  // namespace

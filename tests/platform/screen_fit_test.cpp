// screen_fit_test.cpp - the 80x25 screen laid out on a terminal of 24 rows.
#include <cstring>
#include <string>

#include "platform/terminal/screen_fit.h"
#include "test_support.h"

namespace {

class ScreenFitTest : public testing::Test {
 protected:
  ScreenCells model{}, shown{};
  void SetUp() override {
    for (auto &row : model)
      for (auto &cell : row) cell[0] = 0xB1, cell[1] = 0x17;  // desktop
    fill(0, 0, " About    Surface    Graphs    Options    Quit", 0x70);
    fill(24, 0, "Delete a Surface from current Graph", 0x70);
    put(24, 59, "Memory: 7793856", 0x70);
  }
  // Row r all blanks in attribute, then text from column 0.
  void fill(int r, int c, const std::string &text, uint8_t attribute) {
    for (auto &cell : model[r]) cell[0] = ' ', cell[1] = attribute;
    put(r, c, text, attribute);
  }
  void put(int r, int c, const std::string &text, uint8_t attribute) {
    for (size_t i = 0; i < text.size(); i++)
      model[r][c + i][0] = static_cast<uint8_t>(text[i]), model[r][c + i][1] = attribute;
  }
  std::string rowText(const ScreenCells &s, int r) {
    std::string text;
    for (auto &cell : s[r]) text += static_cast<char>(cell[0]);
    return text;
  }
};

TEST_F(ScreenFitTest, TwentyFiveRowsAndMoreShowTheModelAsItIs) {
  for (int rows : {25, 60}) {
    int cursor = 24;
    EXPECT_EQ(fitScreen(model, rows, shown, &cursor), 25);
    EXPECT_EQ(std::memcmp(shown, model, sizeof model), 0);
    EXPECT_EQ(cursor, 24);
  }
}

TEST_F(ScreenFitTest, TheStatusLineTakesABareRow24) {
  int cursor = 24;
  EXPECT_EQ(fitScreen(model, 24, shown, &cursor), 24);
  EXPECT_EQ(rowText(shown, 23), rowText(model, 24));
  EXPECT_EQ(shown[23][0][1], 0x70);
  EXPECT_EQ(rowText(shown, 0), rowText(model, 0));
  EXPECT_EQ(cursor, 23);
}

TEST_F(ScreenFitTest, WithRow24TakenTheStatusGoesToTheBarsFreePart) {
  put(23, 10, "\xC8\xCD", 0x1F);  // a window reaches row 24
  int cursor = 3;
  fitScreen(model, 24, shown, &cursor);
  EXPECT_EQ(rowText(shown, 23), rowText(model, 23));
  // From two cells after Quit to the edge, right-aligned, cut to fit.
  EXPECT_EQ(rowText(shown, 0), " About    Surface    Graphs    Options    Quit  Delete a Surface from current Gr");
  EXPECT_EQ(cursor, 3);
  // A bar covered at its right end shows no status.
  put(0, 79, "\xBA", 0x1F);
  fitScreen(model, 24, shown, &cursor);
  EXPECT_EQ(rowText(shown, 0), rowText(model, 0));
}

}  // namespace

// options_editor_test.cpp - the options window and its commands: the labels
// and values shown, the marker's wrap-around, the toggles, the port dialog
// with its serial questions, the angle-step field, and the whole program
// saving the options and reading them back at its next start.
#include <cstring>
#include <string>

#include "model/model_state.h"
#include "model/settings.h"
#include "options/options.h"
#include "app/app.h"
#include "model/trig_tables.h"
#include "view/display_mode.h"
#include "view/mesh.h"
#include "test_support.h"
#include "tui/field_screen.h"

namespace {

// Screen places of the options window: labels at column 21, values at 44,
// the marker at 43, the five option rows on screen rows 7 to 11.
constexpr int LABEL_COL = 21, VALUE_COL = 44, MARKER_COL = 43, FIRST_ROW = 7;
// One screen column but three bytes in UTF-8, hence a string and not a char.
const std::string MARKER = "►";

// The five options in the order that setup.dat holds them, one byte each. With the defaults this
// gives "0 0 0 1 3".
std::string fileOptions() {
  char text[64];
  std::snprintf(text, sizeof text, "%d %d %d %d %d", modelState.settings.printerType, modelState.settings.printerPort,
                modelState.settings.graphInColor, modelState.settings.useDoubleBuffering,
                modelState.settings.angleStep);
  return text;
}
// The serial numbers are kept apart because setup.dat has no byte for them. The order is baud
// rate, parity, stop bits, data bits, the order in which the dialog asks.
std::string serialOptions() {
  char text[64];
  std::snprintf(text, sizeof text, "%d %d %d %d", modelState.settings.baudRate, modelState.settings.parity,
                modelState.settings.stopBits, modelState.settings.dataBits);
  return text;
}
// Takes a string because it repeats both script keys such as "<Down>" and box characters of
// several bytes.
std::string repeat(const std::string &key, int times) {
  std::string keys;
  for (int i = 0; i < times; i++) keys += key;
  return keys;
}

// Tests that loop over cases call start() for each one, so no case inherits settings or screen
// contents from the one before.
class OptionsTest : public testing::Test {
 protected:
  // The script must also hold the keys that close whatever the test opens. The desktop is drawn
  // from row 2 down, then the window is widened to the full screen, and only then is the picture
  // taken that expectScreenRestored() compares with.
  void start(const std::string &script) {
    startScript(script);
    resetSettings();
    setAttribute(ATTR_DESKTOP);
    setWindow(1, 2, 80, 25);
    drawDesktop();
    setWindow(1, 1, 80, 25);
    before = screenText();
    beforeAttrs = screenAttributes();
  }
  // Compares colours as well as characters, since a window could put the text back and still leave
  // its attributes behind.
  void expectScreenRestored() {
    EXPECT_EQ(screenText(), before);
    EXPECT_EQ(screenAttributes(), beforeAttrs);
  }
  // The settings live in the global modelState, so changed values would otherwise reach the next
  // test.
  void TearDown() override { resetSettings(); }
  Dumps dumps;
  std::string before, beforeAttrs;
};

TEST_F(OptionsTest, DisplayShowsTheOptionsUntilAKey) {
  struct Case {
    int line;
    Settings options;
    const char *values[5];
  } cases[] = {
      {__LINE__, {Star9Pin, 0, 0, 1, 3, 0, 0, 0, 0}, {"Star  9-pin", "LPT1:", "No ", "Yes", "3 "}},
      {__LINE__, {Star24Pin, 3, 1, 0, 12, 0, 0, 0, 0}, {"Star 24-pin", "COM2:", "Yes", "No ", "12"}},
  };
  const char *labels[5] = {"Printer Type:", "Printer Port:", "Graph in Color:", "Use Double Buffering:", "Angle Step:"};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    start(dumps.at("shown") + "x");
    // Has to follow start(), which resets the settings.
    modelState.settings = c.options;
    displayOptions();
    ScreenDump shown = dumps["shown"];
    // Lengths given to cells() are columns, not bytes: a corner, 39 line characters and a corner
    // make 41, from column 20 to 60.
    EXPECT_EQ(cells(shown, 20, 4, 41), "╔" + repeat("═", 39) + "╗");
    EXPECT_EQ(cells(shown, 20, 13, 41), "╚" + repeat("═", 39) + "╝");
    EXPECT_EQ(attrAt(shown, 62, 14) >> 4, 0);  // shadow
    EXPECT_EQ(cells(shown, LABEL_COL, 5, 9), "Options: ");
    for (int row = 0; row < 5; row++) {
      std::string label = labels[row];
      // The label is padded to 23 columns, which run from 21 to 43, right up to the values. This
      // also proves that the marker's column stays blank when the options are only displayed.
      EXPECT_EQ(cells(shown, LABEL_COL, FIRST_ROW + row, 23), label + std::string(23 - label.size(), ' ')) << row;
      EXPECT_EQ(cells(shown, VALUE_COL, FIRST_ROW + row, static_cast<int>(std::strlen(c.values[row]))), c.values[row])
          << row;
    }
    EXPECT_EQ(attrAt(shown, VALUE_COL, FIRST_ROW), ATTR_DIALOG);
    EXPECT_EQ(attrAt(shown, 29, 12), ATTR_HIDDEN_RED);  // the parked cursor
    expectScreenRestored();
  }
}

TEST_F(OptionsTest, MarkerMovesOverTheRowsAndWrapsAround) {
  // Up from row 0 wraps to row 4 and Down wraps back to row 0. The keys x, Left and F1 do nothing,
  // so the next Down lands on row 1.
  start(dumps.at("first") + "<Up>" + dumps.at("up") + "<Down>" + dumps.at("down") + "x<Left><F1><Down>" +
        dumps.at("second") + "<Esc>");
  editOptions();
  struct Case {
    int line;
    const char *dump;
    int row;
  } cases[] = {
      {__LINE__, "first", 0},
      {__LINE__, "up", 4},
      {__LINE__, "down", 0},
      {__LINE__, "second", 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    ScreenDump d = dumps[c.dump];
    // Checks all five rows, so a marker left behind on its old row fails too.
    for (int row = 0; row < 5; row++)
      EXPECT_EQ(cells(d, MARKER_COL, FIRST_ROW + row, 1), row == c.row ? MARKER : " ") << row;
    EXPECT_EQ(attrAt(d, MARKER_COL, FIRST_ROW + c.row), ATTR_DIALOG);
    EXPECT_EQ(attrAt(d, 57, 12), ATTR_HIDDEN_RED);
    EXPECT_EQ(attrAt(d, 58, 12), ATTR_HIDDEN_RED);
  }
  // Still the defaults: neither moving nor the ignored keys changed an option.
  EXPECT_EQ(fileOptions(), "0 0 0 1 3");
  expectScreenRestored();
}

// In the last case two Ups go from row 0 by way of 4 to row 3, where Enter turns double buffering
// off. One more Up reaches row 2, and three Enters take colour from 0 to 1, 0 and 1.
TEST_F(OptionsTest, EnterTogglesAndRewritesTheValue) {
  struct Case {
    int line;
    std::string script;
    const char *expected;
    int row;
    const char *shown;
  } cases[] = {
      {__LINE__, "<Enter>", "1 0 0 1 3", 0, "Star 24-pin"},
      {__LINE__, "<Enter><Enter>", "0 0 0 1 3", 0, "Star  9-pin"},
      {__LINE__, "<Down><Down><Enter>", "0 0 1 1 3", 2, "Yes"},
      {__LINE__, "<Down><Down><Enter><Enter>", "0 0 0 1 3", 2, "No "},
      {__LINE__, "<Up><Up><Enter>", "0 0 0 0 3", 3, "No "},
      {__LINE__, "<Up><Up><Enter><Up><Enter><Enter><Enter>", "0 0 1 0 3", 2, "Yes"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    start(c.script + dumps.at("after") + "<Esc>");
    editOptions();
    EXPECT_EQ(fileOptions(), c.expected);
    // The expected text includes its trailing blank, so "No " must also wipe out the s of an
    // earlier "Yes".
    EXPECT_EQ(cells(dumps["after"], VALUE_COL, FIRST_ROW + c.row, static_cast<int>(std::strlen(c.shown))), c.shown);
    expectScreenRestored();
  }
}

// Esc in the port list keeps the port, but Esc in a serial list stores that list's default,
// together 5 1 0 1. Lists open on entry 0 whatever the present value, and stop at their last
// entry: nine Downs give port 5 and baud rate 7.
TEST_F(OptionsTest, PortDialogAsksSerialQuestionsOnlyForACOMPort) {
  const std::string openPorts = "<Down><Enter>";
  struct Case {
    int line;
    std::string script;
    int port;
    const char *serial;  // baud rate, parity, stop bits, data bits
  } cases[] = {
      {__LINE__, openPorts + "<Down><Enter>", 1, "3 2 1 0"},
      {__LINE__, openPorts + "<Esc>", 0, "3 2 1 0"},
      {__LINE__, openPorts + "<Down><Down><Enter>" + repeat("<Esc>", 4), 2, "5 1 0 1"},
      {__LINE__,
       openPorts + repeat("<Down>", 9) + "<Enter>" + repeat("<Down>", 9) + "<Enter><Down><Down><Enter>" +
           "<Down><Enter><Enter>",
       5, "7 2 1 0"},
      {__LINE__, openPorts + "<Down><Down><Down><Enter><Down><Enter><Esc><Down><Enter><Esc>", 3, "1 1 1 1"},
  };
  // Indexed by the stored port number; from 2 upwards the serial questions follow.
  const char *portNames[6] = {"LPT1:", "LPT2:", "COM1:", "COM2:", "COM3:", "COM4:"};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    start(c.script + dumps.at("after") + "<Esc>");
    // Differs from the Esc defaults in all four places, so an untouched value can be told from a
    // defaulted one.
    modelState.settings.baudRate = 3, modelState.settings.parity = 2, modelState.settings.stopBits = 1,
    modelState.settings.dataBits = 0;
    editOptions();
    EXPECT_EQ(modelState.settings.printerPort, c.port);
    EXPECT_EQ(serialOptions(), c.serial);
    // The dialogs are gone and the options window shows the port.
    ScreenDump after = dumps["after"];
    EXPECT_EQ(cells(after, VALUE_COL, FIRST_ROW + 1, 5), portNames[c.port]);
    EXPECT_EQ(cells(after, MARKER_COL, FIRST_ROW + 1, 1), MARKER);
    EXPECT_EQ(cells(after, 20, 4, 41), "╔" + repeat("═", 39) + "╗");
    EXPECT_EQ(cells(after, LABEL_COL, FIRST_ROW, 14), "Printer Type: ");
    EXPECT_EQ(attrAt(after, VALUE_COL, FIRST_ROW + 1), ATTR_DIALOG);
    expectScreenRestored();
  }
}

TEST_F(OptionsTest, PortDialogShowsTheListsInTurn) {
  // Two Downs choose COM1:, which brings up the four serial lists. Each Esc moves on to the next
  // list, and the last one closes the options window.
  start("<Down><Enter>" + dumps.at("port") + "<Down><Down><Enter>" + dumps.at("baud") + "<Esc>" + dumps.at("parity") +
        "<Esc>" + dumps.at("stop") + "<Esc>" + dumps.at("data") + "<Esc><Esc>");
  editOptions();
  struct Case {
    int line;
    const char *dump, *title, *first;
    int left;
  } cases[] = {
      {__LINE__, "port", "Port:", "LPT1:", 35},    {__LINE__, "baud", "Baud Rate:", "   110", 34},
      {__LINE__, "parity", "Parity:", "None", 35}, {__LINE__, "stop", "Stop Bits:", "1", 34},
      {__LINE__, "data", "Data Bits:", "7", 34},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    ScreenDump d = dumps[c.dump];
    // The frame's left edge differs between lists, so the title and first entry are placed
    // relative to it.
    EXPECT_EQ(cells(d, c.left, 4, 1), "╔");
    EXPECT_EQ(cells(d, c.left + 1, 5, static_cast<int>(std::strlen(c.title))), c.title);
    EXPECT_EQ(cells(d, c.left + 2, 7, static_cast<int>(std::strlen(c.first))), c.first);
  }
}

// The highest step is 15. A digit that would pass it is refused, so 20 leaves 2 and 16 leaves 1.
// Enter on an empty field keeps the old step, but Enter on 0 leaves the field open until it is
// corrected. Arrows and Esc are ignored inside the field, and a second Enter after closing opens
// it again, empty.
TEST_F(OptionsTest, AngleStepFieldKeepsWithinItsLimits) {
  // Up wraps from the first row to the last, the angle step.
  const std::string openField = "<Up><Enter>";
  struct Case {
    int line;
    std::string script;
    int expected;
    const char *shown;
  } cases[] = {
      {__LINE__, openField + "20<Enter>", 2, "2 "},
      {__LINE__, openField + "12<Enter>", 12, "12"},
      {__LINE__, openField + "<Enter>", 3, "3 "},
      {__LINE__, openField + "1<Up><Down><Esc>5<Enter>", 15, "15"},
      {__LINE__, openField + "0<Enter><Bksp>9<Enter>", 9, "9 "},
      {__LINE__, openField + "16<Enter>", 1, "1 "},
      {__LINE__, openField + "14<Enter><Enter>7<Enter>", 7, "7 "},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    start(c.script + dumps.at("after") + "<Esc>");
    editOptions();
    EXPECT_EQ(modelState.settings.angleStep, c.expected);
    ScreenDump after = dumps["after"];
    // Two columns are compared, so a one-digit step must blank the second digit of a longer one.
    EXPECT_EQ(cells(after, VALUE_COL, FIRST_ROW + 4, 2), c.shown);
    EXPECT_EQ(cells(after, MARKER_COL, FIRST_ROW + 4, 1), MARKER);
    EXPECT_EQ(attrAt(after, VALUE_COL, FIRST_ROW + 4), ATTR_DIALOG);
    expectScreenRestored();
  }
}

TEST(OptionsProgram, SavedOptionsComeBackAtTheNextStart) {
  TempDir dir;
  Dumps dumps;
  // Options, Edit: Star 24-pin, colour on, angle step 9; then Options, Save Setup.
  RunResult first = runProgram(dir.path, "oe<Enter><Down><Down><Enter><Up><Up><Up><Enter>9<Enter><Esc>os");
  EXPECT_EQ(first.status, 3);
  // The length is given because the second byte is zero and would end a plain C string. The bytes
  // are type 1, port 0, colour 1, double buffering 1 and step 9.
  EXPECT_EQ(readWholeFile(dir / "setup.dat"), std::string("\x01\x00\x01\x01\x09", 5));

  // Options, Display shows them; the key that closes it goes no further.
  RunResult second = runProgram(dir.path, "od" + dumps.at("shown") + "q" + dumps.at("after"));
  EXPECT_EQ(second.status, 3);
  ScreenDump shown = dumps["shown"], after = dumps["after"];
  EXPECT_EQ(cells(shown, VALUE_COL, FIRST_ROW, 11), "Star 24-pin");
  EXPECT_EQ(cells(shown, VALUE_COL, FIRST_ROW + 2, 3), "Yes");
  EXPECT_EQ(cells(shown, VALUE_COL, FIRST_ROW + 4, 2), "9 ");
  // Columns 20 to 62 down to row 14 cover the window and its shadow. Bare desktop there shows that
  // q closed the window and opened nothing else.
  for (int row = 2; row <= 14; row++) EXPECT_EQ(cells(after, 20, row, 43), repeat("▒", 43)) << row;
}

}  // namespace

// field_number_test.cpp - the real and whole-number fields and the number
// prompt: which keys each accepts, the commit-only-on-Enter rule, the bounds
// of the whole-number field and what the fields show while typing.
#include <string>

#include "test_support.h"
#include "tui/field_screen.h"
#include "tui/fields.h"

namespace {

// Each test queues a key script, runs one of the number editors over a field that already shows a
// value, and compares the returned number and the exit key with what those keys should give. The
// editors read the queued keys, so startField or startScript has to come before the call. Where
// the look of the field matters, the script itself dumps the screen at chosen moments and the
// dumps are read back once the editor has returned. Enter and Down both report KEY_DOWN, so only
// the returned value tells a commit from a departure that keeps the old number.
constexpr int FIELD_X = 10, FIELD_Y = 5;

// Starts the script with the value written in the field colours at the
// field's place and the cursor on it, as a form does.
void startField(const std::string &script, const char *shown) {
  startScript(script);
  setAttribute(ATTR_DIALOG);
  moveCursor(FIELD_X, FIELD_Y);
  consolePrint("%s", shown);
  moveCursor(FIELD_X, FIELD_Y);
}

// The caller's value is 5.0 in every case, so an expected 5 means the typed text was dropped. A
// refused key is skipped and typing goes on: in "1..5" the second point is lost and 1.5 remains,
// and in "1-2" the minus is refused after a digit, giving 12.
TEST(EditReal, AcceptsAndRefusesKeysAndCommitsOnlyOnEnter) {
  struct Case {
    int line;
    std::string script;
    // With keepOnEmptyEnter at 0, Enter on an empty field is ignored, so "<Enter>7<Enter>" gives
    // 7. With allowLeaving at 0, Up, Down and Esc are ignored. maxLength counts the point too: at
    // 3, "123." loses its point, Bksp removes the 3 and the 4 makes 124.
    int keepOnEmptyEnter, allowLeaving, maxLength;
    double expected;
    FieldExit exit;
  } cases[] = {
      {__LINE__, "12<Enter>", 1, 1, 10, 12, KEY_DOWN},
      {__LINE__, "12<Down>", 1, 1, 10, 5, KEY_DOWN},
      {__LINE__, "12<Up>", 1, 1, 10, 5, KEY_UP},
      {__LINE__, "-2.5<Esc>", 1, 1, 10, 5, KEY_ESC},
      {__LINE__, "-2.5<Enter>", 1, 1, 10, -2.5, KEY_DOWN},
      {__LINE__, "<Enter>", 1, 1, 10, 5, KEY_DOWN},
      {__LINE__, "<Enter>7<Enter>", 0, 1, 10, 7, KEY_DOWN},
      {__LINE__, "1<Bksp><Enter>", 1, 1, 10, 5, KEY_DOWN},
      {__LINE__, "1..5<Enter>", 1, 1, 10, 1.5, KEY_DOWN},
      {__LINE__, "1-2<Enter>", 1, 1, 10, 12, KEY_DOWN},
      {__LINE__, "--3<Enter>", 1, 1, 10, -3, KEY_DOWN},
      {__LINE__, ".<Enter>5<Enter>", 1, 1, 10, 0.5, KEY_DOWN},
      {__LINE__, "1.<Bksp>.25<Enter>", 1, 1, 10, 1.25, KEY_DOWN},
      {__LINE__, "-<Enter>", 1, 1, 10, 5, KEY_DOWN},
      {__LINE__, "-.<Enter>", 1, 1, 10, 5, KEY_DOWN},
      {__LINE__, "1a2<Left><Right><Del><F1>3<Enter>", 1, 1, 10, 123, KEY_DOWN},
      {__LINE__, "1<Up><Down><Esc>2<Enter>", 1, 0, 10, 12, KEY_DOWN},
      {__LINE__, "12345<Enter>", 1, 1, 3, 123, KEY_DOWN},
      {__LINE__, "123.<Bksp>4<Enter>", 1, 1, 3, 124, KEY_DOWN},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    startField(c.script, "    5.0000");
    FieldExit exit = 0;
    // Exact comparison of doubles works because values such as -2.5, 0.5 and 1.25 have exact
    // binary forms.
    EXPECT_EQ(editReal(FIELD_X, FIELD_Y, c.maxLength, 5.0, c.keepOnEmptyEnter, c.allowLeaving, &exit), c.expected);
    EXPECT_EQ(exit, c.exit);
  }
}

TEST(EditReal, BlanksTheFieldAtTheFirstKeyAndEchoes) {
  Dumps dumps;
  startField("<Enter>", "    5.0000");
  FieldExit exit;
  editReal(FIELD_X, FIELD_Y, 10, 5.0, 1, 1, &exit);
  EXPECT_EQ(liveCells(FIELD_X, FIELD_Y, 10), "    5.0000");  // an untouched field is left as it was

  startField("-2" + dumps.at("typed") + "<Bksp>" + dumps.at("erased") + "<Enter>", "    5.0000");
  EXPECT_EQ(editReal(FIELD_X, FIELD_Y, 10, 5.0, 1, 1, &exit), 5.0);
  // Without the blanking at the first key, the tail of the old number would still show, as "-2
  // 5.0000".
  EXPECT_EQ(cells(dumps["typed"], FIELD_X, FIELD_Y, 11), "-2         ");
  EXPECT_EQ(attrAt(dumps["typed"], FIELD_X + 1, FIELD_Y), ATTR_DIALOG);
  EXPECT_EQ(cells(dumps["erased"], FIELD_X, FIELD_Y, 11), "-          ");
}

// A digit that would push the number past the maximum is refused on its own, and later digits are
// still tried: with 40 as maximum, "41230" refuses 41, 42 and 43 and then accepts 40. The minimum
// cannot be checked until Enter, since 5 may be the start of 50 when the range is 10 to 99.
TEST(EditInteger, TakesDigitsOnlyWithinTheMaximumAndEnterOnlyWithinBounds) {
  struct Case {
    int line;
    int minimum, maximum;
    std::string script;
    int keepOnEmptyEnter, allowLeaving;
    int expected;
    FieldExit exit;
  } cases[] = {
      {__LINE__, 1, 9999, "99999<Enter>", 0, 0, 9999, KEY_DOWN},
      {__LINE__, 1, 40, "5678<Enter>", 0, 0, 5, KEY_DOWN},
      {__LINE__, 1, 40, "4123456789<Enter>", 0, 0, 4, KEY_DOWN},
      {__LINE__, 1, 40, "41230<Enter>", 0, 0, 40, KEY_DOWN},
      {__LINE__, 1, 40, "4<Bksp>39<Enter>", 0, 0, 39, KEY_DOWN},
      {__LINE__, 1, 9999, "0<Enter><Bksp>8<Enter>", 0, 0, 8, KEY_DOWN},
      {__LINE__, 1, 9999, "05<Enter>", 0, 0, 5, KEY_DOWN},
      {__LINE__, 1, 15, "<Enter>", 1, 0, 7, KEY_DOWN},
      {__LINE__, 1, 15, "<Bksp><Enter>", 1, 0, 7, KEY_DOWN},
      {__LINE__, 1, 15, "<Enter>9<Enter>", 0, 0, 9, KEY_DOWN},
      {__LINE__, 1, 15, "12<Down>", 1, 1, 7, KEY_DOWN},
      {__LINE__, 1, 15, "12<Up>", 1, 1, 7, KEY_UP},
      {__LINE__, 1, 15, "12<Esc>", 1, 1, 7, KEY_ESC},
      {__LINE__, 1, 15, "1<Esc><Up><Down>2<Enter>", 1, 0, 12, KEY_DOWN},
      {__LINE__, 1, 15, "1x-.<Left><F1>3<Enter>", 1, 1, 13, KEY_DOWN},
      {__LINE__, 10, 99, "5<Enter>0<Enter>", 0, 0, 50, KEY_DOWN},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    startField(c.script, "7 ");
    FieldExit exit = 0;
    // The width of 2 does not limit the digits, as the case that returns 9999 shows.
    EXPECT_EQ(editInteger(c.minimum, c.maximum, 2, 7, c.keepOnEmptyEnter, c.allowLeaving, &exit), c.expected);
    EXPECT_EQ(exit, c.exit);
  }
}

TEST(EditInteger, BlanksItsWidthAtTheFirstKeyAndEchoes) {
  Dumps dumps;
  startField("1" + dumps.at("one") + "2" + dumps.at("two") + "<Bksp>" + dumps.at("erased") + "<Enter>", "7777");
  FieldExit exit;
  EXPECT_EQ(editInteger(1, 15, 3, 7, 1, 1, &exit), 1);
  // The field is 3 wide but "7777" was written, so the fourth 7 lies outside it and has to survive
  // the blanking.
  EXPECT_EQ(cells(dumps["one"], FIELD_X, FIELD_Y, 4), "1  7");
  EXPECT_EQ(cells(dumps["two"], FIELD_X, FIELD_Y, 4), "12 7");
  EXPECT_EQ(cells(dumps["erased"], FIELD_X, FIELD_Y, 4), "1  7");
}

TEST(AskNumber, CentredPromptThatOnlyANumberInRangeCanLeave) {
  Dumps dumps;
  startScript("<Esc><Up><Down><Left>0" + dumps.at("zero") + "<Enter><Bksp>12" + dumps.at("typed") + "<Enter>");
  setAttribute(ATTR_DESKTOP);
  clearWindow();
  std::string before = screenText(), beforeAttrs = screenAttributes();

  EXPECT_EQ(askNumber("Enter x radius:", 1, 9999), 12);

  ScreenDump zero = dumps["zero"], typed = dumps["typed"];
  EXPECT_EQ(cells(zero, 27, 4, 25), " ╔══════════════════════╗");
  EXPECT_EQ(cells(zero, 28, 5, 24), "║Enter x radius:0      ║");
  EXPECT_EQ(cells(zero, 28, 6, 24), "╚══════════════════════╝");
  EXPECT_EQ(cells(typed, 29, 5, 18), "Enter x radius:12 ");
  // The prompt's 15 characters fill columns 29 to 43, so column 45 holds the 2 of the typed 12.
  EXPECT_EQ(attrAt(typed, 45, 5), ATTR_DIALOG);
  EXPECT_EQ(screenText(), before);
  EXPECT_EQ(screenAttributes(), beforeAttrs);
}

}  // namespace

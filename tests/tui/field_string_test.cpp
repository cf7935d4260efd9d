// field_string_test.cpp - the text field: insertion and deletion at the
// cursor, Home and End, the maximum length, trailing blanks dropped on Enter, the unedited
// text given back on Up, Down and Esc, and the heap strings it swaps.
#include <cstring>
#include <string>

#include "test_support.h"
#include "tui/field_screen.h"
#include "tui/fields.h"

namespace {

// Each test gives editString a string from the program's own heap, drives it with a key script and
// checks the text, the exit key and the memory in use. The editor may replace the caller's block,
// so the tests free whatever the pointer holds afterwards. Colours carry meaning here: cells that
// belong to the text have the dialog attribute, and cells it has given up return to the summary
// attribute.
constexpr int FIELD_X = 5, FIELD_Y = 3;

// The block has to come from allocBlock because editString may free it and put another in its
// place, which a string literal would not allow. The caller releases the result with freeBlock.
char *heapText(const char *text) {
  char *copy = static_cast<char *>(allocBlock(std::strlen(text) + 1));
  std::strcpy(copy, text);
  return copy;
}

// Starts the script with text written in the field colours at the field's place.
void startField(const std::string &script, const char *text) {
  startScript(script);
  // The surroundings are painted in the summary colour first, so that a cell given up by the text
  // can be told from one still in it.
  setAttribute(ATTR_SUMMARY);
  clearWindow();
  setAttribute(ATTR_DIALOG);
  moveCursor(FIELD_X, FIELD_Y);
  consolePrint("%s", text);
}

// Typed characters are inserted, never overwritten, and refused once the text is at maxLength.
// With a limit of 4, X turns "abc" into "Xabc" and the next Y is dropped; after a Del there is
// room for one more, so "X<Del>YZ" ends as "XYbc".
TEST(EditString, EditsAtTheCursorAndCommitsOnlyOnEnter) {
  struct Case {
    int line;
    const char *initial;
    int maxLength, allowLeaving;
    std::string script;
    const char *expected;
    FieldExit exit;
  } cases[] = {
      {__LINE__, "abc", 20, 1, "<Bksp>X<Enter>", "Xabc", KEY_DOWN},
      {__LINE__, "abc", 20, 1, "<Right><Right><Right><Del><Right>X<Enter>", "abcX", KEY_DOWN},
      {__LINE__, "abc", 20, 1, "<Right>X<Enter>", "aXbc", KEY_DOWN},
      {__LINE__, "abc", 20, 1, "<Right><Bksp><Enter>", "bc", KEY_DOWN},
      {__LINE__, "abc", 20, 1, "<Right><Del><Enter>", "ac", KEY_DOWN},
      {__LINE__, "abc", 20, 1, "<Left><Right><Right><Left>Z<Enter>", "aZbc", KEY_DOWN},
      {__LINE__, "abc", 4, 1, "XY<Right>Z<Enter>", "Xabc", KEY_DOWN},
      {__LINE__, "abc", 4, 1, "X<Del>YZ<Enter>", "XYbc", KEY_DOWN},
      {__LINE__, "ab  ", 20, 1, "<Enter>", "ab", KEY_DOWN},
      {__LINE__, "  ab", 20, 1, "<Enter>", "  ab", KEY_DOWN},
      {__LINE__, "a b", 20, 1, "  <Right><Right><Right><Right><Right>  <Enter>", "  a b", KEY_DOWN},
      {__LINE__, "   ", 20, 1, "<Enter>", "", KEY_DOWN},
      {__LINE__, "", 20, 1, "hi<Enter>", "hi", KEY_DOWN},
      {__LINE__, "abc", 20, 1, "<0x7F><0x09><F1>~ <Enter>", "~ abc", KEY_DOWN},
      {__LINE__, "abc", 20, 1, "<End>X<Home>Y<Enter>", "YabcX", KEY_DOWN},
      {__LINE__, "abc", 20, 1, "<Right><Right><Home><Del><End><Bksp><Enter>", "b", KEY_DOWN},
      {__LINE__, "abc", 20, 1, "<End><End><Right>Z<Home><Home><Left>A<Enter>", "AabcZ", KEY_DOWN},
      {__LINE__, "abc", 20, 1, "X<Del><Esc>", "abc", KEY_ESC},
      {__LINE__, "abc", 20, 1, "X<Up>", "abc", KEY_UP},
      {__LINE__, "abc", 20, 1, "<Del><Down>", "abc", KEY_DOWN},
      {__LINE__, "abc", 20, 0, "X<Esc><Up><Down><Enter>", "Xabc", KEY_DOWN},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    startField(c.script, c.initial);
    char *text = heapText(c.initial);
    // Measured after heapText, so the initial block is already counted. The terminating zeros
    // cancel out, leaving the difference in length: "ab  " committed as "ab" must lower the figure
    // by 2.
    long used = usedMemory();
    EXPECT_EQ(editString(FIELD_X, FIELD_Y, text, c.maxLength, c.allowLeaving), c.exit);
    EXPECT_STREQ(text, c.expected);
    // The old string went back to the heap and the new one holds just the text.
    EXPECT_EQ(usedMemory(), used - static_cast<long>(std::strlen(c.initial)) + static_cast<long>(std::strlen(text)));
    freeBlock(text);
  }
}

TEST(EditString, ClosesUpInTheSummaryColourAndClearsDroppedBlanks) {
  Dumps dumps;
  // After Bksp removes the b and X is inserted, the cursor stands before the c. Two Rights reach
  // the end of the text and the third does nothing, so both blanks are appended.
  startField("<Right><Right><Bksp>" + dumps.at("deleted") + "X" + dumps.at("inserted") + "<Right><Right><Right>  " +
                 dumps.at("blanks") + "<Enter>",
             "abcd");
  char *text = heapText("abcd");
  EXPECT_EQ(editString(FIELD_X, FIELD_Y, text, 20, 1), KEY_DOWN);
  EXPECT_STREQ(text, "aXcd");

  ScreenDump deleted = dumps["deleted"], inserted = dumps["inserted"], blanks = dumps["blanks"];
  EXPECT_EQ(cells(deleted, FIELD_X, FIELD_Y, 4), "acd ");
  EXPECT_EQ(attrAt(deleted, FIELD_X + 2, FIELD_Y), ATTR_DIALOG);
  // Closing up from four characters to three frees the last cell, which must lose the field colour
  // as well as its letter.
  EXPECT_EQ(attrAt(deleted, FIELD_X + 3, FIELD_Y), ATTR_SUMMARY);
  EXPECT_EQ(cells(inserted, FIELD_X, FIELD_Y, 4), "aXcd");
  EXPECT_EQ(attrAt(inserted, FIELD_X + 3, FIELD_Y), ATTR_DIALOG);
  // The blanks look the same before and after Enter, so only the attributes can show that they
  // were dropped.
  EXPECT_EQ(cells(blanks, FIELD_X, FIELD_Y, 7), "aXcd   ");
  EXPECT_EQ(attrAt(blanks, FIELD_X + 5, FIELD_Y), ATTR_DIALOG);
  // Enter drops the two trailing blanks, repainting their cells as summary.
  EXPECT_EQ(liveCells(FIELD_X, FIELD_Y, 7), "aXcd   ");
  EXPECT_EQ(cellAttribute(FIELD_X + 3, FIELD_Y), ATTR_DIALOG);
  EXPECT_EQ(cellAttribute(FIELD_X + 4, FIELD_Y), ATTR_SUMMARY);
  EXPECT_EQ(cellAttribute(FIELD_X + 5, FIELD_Y), ATTR_SUMMARY);
  freeBlock(text);
}

TEST(EditString, KeepsTheCallersTextWhenTheHeapIsExhausted) {
  for (const char *script : {"X<Enter>", "X<Esc>"}) {
    SCOPED_TRACE(script);
    startField(script, "abc");
    char *text = heapText("abc");
    char *old = text;
    // Capping the pool at what is already in use makes any further allocation fail.
    setPoolCapacity(usedMemory());
    editString(FIELD_X, FIELD_Y, text, 20, 1);
    // The capacity goes back to its default before the checks, so the next script and later tests
    // can allocate again.
    setPoolCapacity(DEFAULT_POOL_CAPACITY);
    // Comparing pointers shows that the caller still holds its own block, not an equal copy.
    EXPECT_EQ(text, old);
    EXPECT_STREQ(text, "abc");
    freeBlock(text);
  }
}

}  // namespace

// language_card_window_test.cpp - F1 in a field that asks for it: the card
// of the formula language over the screen, every line of it on one of its
// pages, PgDn and PgUp between them, and any other key back to the field
// with its text, cursor, cells and attributes as they were.
#include <cstring>
#include <functional>
#include <string>

#include "expr/language_card.h"
#include "test_support.h"
#include "tui/field_screen.h"
#include "tui/fields.h"
#include "tui/language_card_window.h"

namespace {

// The field lies in a console window that is not the whole screen, as the
// editor's do, so that a window not put back would move what is typed.
constexpr int WIN_LEFT = 3, WIN_TOP = 4, WIN_RIGHT = 76, WIN_BOTTOM = 20;
constexpr int FIELD_X = 9, FIELD_Y = 4;

void startField(const std::string &script, const char *shown) {
  startScript(script);
  setAttribute(ATTR_DESKTOP);
  clearWindow();
  setWindow(WIN_LEFT, WIN_TOP, WIN_RIGHT, WIN_BOTTOM);
  setAttribute(ATTR_SUMMARY);
  clearWindow();
  setAttribute(ATTR_DIALOG);
  moveCursor(FIELD_X, FIELD_Y);
  consolePrint("%s", shown);
  moveCursor(FIELD_X, FIELD_Y);
}

char *heapText(const char *text) {
  char *copy = static_cast<char *>(allocBlock(std::strlen(text) + 1));
  std::strcpy(copy, text);
  return copy;
}

// The three fields, each run with the help it is given; the result as text.
struct FieldKind {
  const char *name;
  const char *shown;   // what the caller wrote in the field
  std::string typed;   // keys before F1
  std::string rest;    // keys after the card, before the Enter that ends the field
  std::string result;  // what the field gives back for typed + rest
  std::function<std::string(FieldHelp)> run;
};

const FieldKind FIELDS[] = {
    {"text", "2PI", "<Right>X<Left>", "Y", "2YXPI",
     [](FieldHelp help) {
       char *text = heapText("2PI");
       editString(FIELD_X, FIELD_Y, text, 60, 1, help);
       std::string result = text;
       freeBlock(text);
       return result;
     }},
    {"real", "    1.0000", "-1.", "5", "-1.5",
     [](FieldHelp help) {
       FieldExit exit;
       char out[32];
       std::snprintf(out, sizeof out, "%g", editReal(FIELD_X, FIELD_Y, 10, 1.0, 1, 1, &exit, help));
       return std::string(out);
     }},
    {"whole", "10", "3", "2", "32",
     [](FieldHelp help) {
       FieldExit exit;
       return std::to_string(editInteger(1, 40, 2, 10, 1, 1, &exit, help));
     }},
};

TEST(LanguageCardWindow, AnyKeyButPagingGoesBackToTheFieldExactlyAsItWas) {
  const char *closers[] = {"q", "<Esc>", "<Enter>", "<Del>", "<F1>", "<Up>"};
  for (const FieldKind &field : FIELDS) {
    SCOPED_TRACE(field.name);
    // Without the card: the screen just before the Enter that ends the field.
    Dumps plain;
    startField(field.typed + field.rest + plain.at("end") + "<Enter>", field.shown);
    EXPECT_EQ(field.run(FIELD_HELP_FORMULAS), field.result);

    for (const char *closer : closers) {
      SCOPED_TRACE(closer);
      Dumps d;
      startField(field.typed + d.at("before") + "<F1>" + d.at("card") + "<PgDn><PgUp>" + closer + d.at("after") +
                     field.rest + d.at("end") + "<Enter>",
                 field.shown);
      EXPECT_EQ(field.run(FIELD_HELP_FORMULAS), field.result);
      EXPECT_EQ(cells(d["card"], 3, 2, 32), "Numbers, variables and constants");
      EXPECT_EQ(d["after"].text, d["before"].text);
      EXPECT_EQ(d["after"].attrs, d["before"].attrs);
      // What is typed afterwards lands where it would have without the card.
      EXPECT_EQ(d["end"].text, plain["end"].text);
      EXPECT_EQ(d["end"].attrs, plain["end"].attrs);
    }
  }
}

TEST(LanguageCardWindow, FieldsWithoutTheHelpIgnoreF1) {
  for (const FieldKind &field : FIELDS) {
    SCOPED_TRACE(field.name);
    Dumps d;
    startField(field.typed + d.at("before") + "<F1>" + d.at("after") + field.rest + "<Enter>", field.shown);
    EXPECT_EQ(field.run(FIELD_HELP_NONE), field.result);
    EXPECT_EQ(d["after"].text, d["before"].text);
  }
}

TEST(LanguageCardWindow, PagesShowEveryLineOfTheCardOnce) {
  constexpr int MAX_PAGES = 4;
  Dumps d;
  std::string script = d.at("p0");
  for (int p = 1; p <= MAX_PAGES; p++) script += "<PgDn>" + d.at("p" + std::to_string(p));
  script += "<PgUp>" + d.at("back") + "x";
  startField(script, "2PI");
  std::string text = screenText(), attrs = screenAttributes();
  TextInfo console;
  readTextInfo(&console);
  showLanguageCard();
  EXPECT_EQ(screenText(), text);
  EXPECT_EQ(screenAttributes(), attrs);
  TextInfo after;
  readTextInfo(&after);
  EXPECT_TRUE(after == console) << "the console's window, cursor or attribute changed";

  // The pages turned until PgDn stopped changing the screen.
  int pages = 1;
  while (pages <= MAX_PAGES && d["p" + std::to_string(pages)].text != d["p" + std::to_string(pages - 1)].text) pages++;
  ASSERT_GE(pages, 2) << "the card is longer than one page";
  ASSERT_LE(pages, MAX_PAGES);
  EXPECT_EQ(d["back"].text, d["p" + std::to_string(pages - 2)].text);

  for (int i = 0; i < languageCardLength; i++) {
    const LanguageCardLine &line = languageCard[i];
    char shown[CARD_WIDTH + 1];
    formatCardLine(line, shown, sizeof shown);
    std::string wanted = std::string(shown) + " ";  // followed by a blank, not more text
    int found = 0;
    for (int p = 0; p < pages; p++) {
      const ScreenDump page = d["p" + std::to_string(p)];
      for (int row = 2; row <= 23; row++) {
        if (cells(page, 3, row, static_cast<int>(wanted.size())) != wanted) continue;
        found++;
        if (line.kind == CARD_HEADING) {
          EXPECT_EQ(attrAt(page, 3, row), 0x1E) << shown;
        } else {
          EXPECT_EQ(attrAt(page, 3 + CARD_TERM_INDENT, row), 0x1B) << shown;
          EXPECT_EQ(attrAt(page, 3 + CARD_TEXT_COLUMN, row), 0x1F) << shown;
        }
      }
    }
    // A function's line, like every line, is on exactly one page.
    EXPECT_EQ(found, 1) << shown;
  }
  for (int p = 0; p < pages; p++) {
    SCOPED_TRACE(p);
    const ScreenDump page = d["p" + std::to_string(p)];
    EXPECT_EQ(cells(page, 3, 1, 22), " The formula language ");
    EXPECT_EQ(cells(page, 64, 1, 13), " Page " + std::to_string(p + 1) + " of " + std::to_string(pages) + " ");
    EXPECT_EQ(cells(page, 3, 24, 17), " PgDn: next page ");
  }
}

}  // namespace

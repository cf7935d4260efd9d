// language_card_window.cpp - draws the formula language's card (the lines of
// expr/language_card.h) in a blue window over the screen: its sections kept
// whole on a page where they fit, the title and the paging keys in the frame.
#include "tui/language_card_window.h"

#include <cstdio>
#include <cstring>

#include "expr/language_card.h"
#include "platform/console/console.h"
#include "tui/tui.h"

namespace {

constexpr int CARD_LEFT = 1, CARD_TOP = 1, CARD_RIGHT = 78, CARD_BOTTOM = 24;
constexpr int PAGE_LINES = CARD_BOTTOM - CARD_TOP - 1;  // rows inside the frame
constexpr int ATTR_CARD = 0x1F;                         // text and frame: white on blue
constexpr int ATTR_CARD_HEADING = 0x1E;                 // yellow on blue
constexpr int ATTR_CARD_TERM = 0x1B;                    // light cyan on blue
constexpr int MAX_CARD_LINES = 128;

static_assert(CARD_WIDTH + 2 <= CARD_RIGHT - CARD_LEFT - 1, "a card line fits inside the frame with margins");

struct Placement {
  int page, row;  // row 0 is the first inside the frame
};

// Places every line of the card; returns the number of pages. A section (a
// heading and the lines up to the next) starts a new page when it does not
// fit below the one before it, with a blank row between them; a section
// longer than a page runs on to the next.
int layOut(Placement *places, int count) {
  int page = 0, row = 0;
  for (int i = 0; i < count;) {
    int end = i + 1;
    while (end < count && languageCard[end].kind != CARD_HEADING) end++;
    if (row > 0) {
      if (row + 1 + (end - i) > PAGE_LINES)
        page++, row = 0;
      else
        row++;
    }
    for (; i < end; i++) {
      if (row == PAGE_LINES) page++, row = 0;
      places[i] = {page, row++};
    }
  }
  return page + 1;
}

// Writes text at column col of the frame's row (screen coordinates).
void writeOnFrame(int col, int row, const char *text) {
  setWindow(1, 1, SCREEN_COLS, SCREEN_ROWS);
  setAttribute(ATTR_CARD);
  moveCursor(col, row);
  consolePrint("%s", text);
}

void drawPage(const Placement *places, int count, int page, int pages) {
  writeOnFrame(CARD_LEFT + 2, CARD_TOP, " The formula language ");
  if (pages > 1) {
    char label[24];
    int length = std::snprintf(label, sizeof label, " Page %d of %d ", page + 1, pages);
    writeOnFrame(CARD_RIGHT - 2 - length + 1, CARD_TOP, label);
  }

  setWindow(CARD_LEFT + 1, CARD_TOP + 1, CARD_RIGHT - 1, CARD_BOTTOM - 1);
  setAttribute(ATTR_CARD);
  clearWindow();
  for (int i = 0; i < count; i++) {
    if (places[i].page != page) continue;
    const LanguageCardLine &line = languageCard[i];
    moveCursor(2, places[i].row + 1);
    if (line.kind == CARD_HEADING) {
      setAttribute(ATTR_CARD_HEADING);
      consolePrint("%s", line.text);
      continue;
    }
    char text[CARD_WIDTH + 1];
    formatCardLine(line, text, sizeof text);
    setAttribute(ATTR_CARD_TERM);
    consolePrint("%.*s", CARD_TEXT_COLUMN, text);
    setAttribute(ATTR_CARD);
    if (static_cast<int>(std::strlen(text)) > CARD_TEXT_COLUMN) consolePrint("%s", text + CARD_TEXT_COLUMN);
  }
  // The cursor waits after the keys' legend.
  writeOnFrame(CARD_LEFT + 2, CARD_BOTTOM,
               pages > 1 ? " PgDn: next page   PgUp: page before   Any other key: back " : " Any key: back ");
}

}  // namespace

void showLanguageCard() {
  TextInfo before;
  readTextInfo(&before);
  Window card = openWindow(CARD_LEFT, CARD_TOP, CARD_RIGHT, CARD_BOTTOM, 1, 15, FRAME_DOUBLE);
  if (card) {
    Placement places[MAX_CARD_LINES];
    int count = languageCardLength < MAX_CARD_LINES ? languageCardLength : MAX_CARD_LINES;
    int pages = layOut(places, count), page = 0;
    for (;;) {
      drawPage(places, count, page, pages);
      int key = readKey();
      if (pages == 1 || (key != KEY_PGDN && key != KEY_PGUP)) break;
      if (key == KEY_PGDN && page + 1 < pages) page++;
      if (key == KEY_PGUP && page > 0) page--;
    }
    closeWindow(card);
  }
  setWindow(before.winLeft, before.winTop, before.winRight, before.winBottom);
  setAttribute(before.attribute);
  moveCursor(before.curX, before.curY);
}

// language_card.h - the card of the formula language that F1 shows in the
// equation editor (and README repeats): what may be typed in an equation,
// as a table of lines, one of them for every function name the tokenizer
// knows.
#pragma once
#include <cstdint>

enum CardLineKind : uint8_t {
  CARD_HEADING,   // a section title, in text; term is empty
  CARD_ITEM,      // a term and what it means; an empty term continues the line above
  CARD_FUNCTION,  // a function name as term (its normalised spelling) and what it does
};

struct LanguageCardLine {
  CardLineKind kind;
  const char *term;
  const char *text;
};

extern const LanguageCardLine languageCard[];
extern const int languageCardLength;

constexpr int CARD_TERM_INDENT = 2;   // columns before a term
constexpr int CARD_TEXT_COLUMN = 15;  // column (0-based) where an item's text starts
constexpr int CARD_WIDTH = 74;        // the widest a line of the card may be

// Writes line as plain text into out (size bytes, NUL-terminated): a heading
// as it is, an item or function as its term indented and its text from
// CARD_TEXT_COLUMN. Returns the length written.
int formatCardLine(const LanguageCardLine &line, char *out, int size);

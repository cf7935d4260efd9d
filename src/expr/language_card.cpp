// language_card.cpp - the lines of the formula language's card and their
// plain-text form. What it says follows the tokenizer (numbers, names), the
// parser (precedence, implied multiplication) and the evaluator (guards).
#include "expr/language_card.h"

#include <cstdio>

// Each line's plain form is at most CARD_WIDTH columns: a term at most
// CARD_TEXT_COLUMN - CARD_TERM_INDENT - 1 wide, a text at most
// CARD_WIDTH - CARD_TEXT_COLUMN.
const LanguageCardLine languageCard[] = {
    {CARD_HEADING, "", "Numbers, variables and constants"},
    {CARD_ITEM, "12  .5  2.5", "numbers: digits with at most one point; there is no"},
    {CARD_ITEM, "", "exponent form: 1E3 is 1 times E times 3"},
    {CARD_ITEM, "X  Y", "the variables, in either case: f(x) takes X, f(x,y)"},
    {CARD_ITEM, "", "X and Y, a range bound neither (it is worked out once)"},
    {CARD_ITEM, "PI  E", "3.1415926535 and 2.718281828, in either case"},
    {CARD_ITEM, "blanks", "are dropped, but part two numbers: 1 2 is 1 times 2"},
    {CARD_ITEM, "length", "an equation field takes 60 characters, a range bound 10;"},
    {CARD_ITEM, "", "graph.dat up to 499, compiled into at most 100 steps"},

    {CARD_HEADING, "", "Operators, the tightest first"},
    {CARD_ITEM, "^", "power, right to left: 2^3^2 is 2^9, 2^-1 is 0.5"},
    {CARD_ITEM, "-X  SIN X", "negation and functions take the factor after them,"},
    {CARD_ITEM, "", "with its power: -X^2 is -(X^2), SIN X^2 is SIN(X^2)"},
    {CARD_ITEM, "", "and so is SIN(X)^2; the square of SIN X is (SIN X)^2"},
    {CARD_ITEM, "* /", "multiply, divide, left to right: 1/2X is (1/2)X"},
    {CARD_ITEM, "2X  X Y", "implied multiplication, as *: 3SIN(X), (X+1)(X-1);"},
    {CARD_ITEM, "", "SIN 2X is SIN(2) times X, so write SIN(2X)"},
    {CARD_ITEM, "+ -", "add, subtract, left to right"},
    {CARD_ITEM, "( )", "make a factor of what they hold"},

    {CARD_HEADING, "", "Functions, in any case; angles in radians"},
    {CARD_FUNCTION, "ABS", "absolute value"},
    {CARD_FUNCTION, "SIN", "sine"},
    {CARD_FUNCTION, "COS", "cosine"},
    {CARD_FUNCTION, "TAN", "tangent"},
    {CARD_FUNCTION, "SINH", "hyperbolic sine"},
    {CARD_FUNCTION, "COSH", "hyperbolic cosine"},
    {CARD_FUNCTION, "TANH", "hyperbolic tangent"},
    {CARD_FUNCTION, "EXP", "E to the power of the argument"},
    {CARD_FUNCTION, "LN", "natural logarithm of the absolute value"},
    {CARD_FUNCTION, "LOG", "base-10 logarithm of the absolute value"},
    {CARD_FUNCTION, "SQRT", "square root of the absolute value"},

    {CARD_HEADING, "", "Guards"},
    {CARD_ITEM, "a/b", "a divisor nearer 0 than 0.1 is taken as 0.1 with its"},
    {CARD_ITEM, "", "sign, 0 as +0.1: 1/0 is 10, 1/-0.05 is -10"},
    {CARD_ITEM, "SQRT LN LOG", "take the absolute value: SQRT(-4) is 2, LN(-1) is 0;"},
    {CARD_ITEM, "", "LN 0 and LOG 0 are minus infinity"},
    {CARD_ITEM, "the rest", "is not guarded: a point whose value is no number or"},
    {CARD_ITEM, "", "beyond single precision (EXP 100, 0^-1, (-8)^(1/3))"},
    {CARD_ITEM, "", "is left out of the picture"},
};
// The count comes from the table itself, so a row added or removed above needs no other change. It
// has to be worked out here, where the initialiser fixes the array's size: the header declares
// languageCard without a bound, and sizeof can't be applied to that. The header's extern
// declaration also gives both constants external linkage, which a const at namespace scope would
// otherwise lack.
const int languageCardLength = sizeof languageCard / sizeof languageCard[0];

// Items and functions share one format: "%*s" with an empty string yields the indent, and "%-*s"
// pads the term with blanks to 13 columns, so ABS gets 2 blanks before it and 10 after, and its
// text starts at column 15. An empty term becomes 15 blanks, which lines a continuation up under
// the text above. The padding never cuts a term: one of 13 characters would touch its text and a
// longer one would push it right. A line of full width needs a size of CARD_WIDTH + 1, or 75
// bytes.
int formatCardLine(const LanguageCardLine &line, char *out, int size) {
  int n = line.kind == CARD_HEADING ? std::snprintf(out, static_cast<size_t>(size), "%s", line.text)
                                    : std::snprintf(out, static_cast<size_t>(size), "%*s%-*s%s", CARD_TERM_INDENT, "",
                                                    CARD_TEXT_COLUMN - CARD_TERM_INDENT, line.term, line.text);
  // snprintf returns the length the whole line would have had, even when it stored less. With size
  // 20, a 29-character heading gives n = 29 but leaves 19 characters and the NUL, so 19 is
  // returned; n equal to size is also a cut line.
  return n < size ? n : size - 1;
}

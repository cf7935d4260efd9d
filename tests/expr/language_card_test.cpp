// language_card_test.cpp - the formula language's card: one line for every
// function the tokenizer knows and none it does not, lines that fit the
// card's window, examples that say what the compiler and evaluator really
// do, and README's copy of the card.
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "expr/expr_test_support.h"
#include "expr/language_card.h"

namespace {

using LanguageCardTest = ExprTest;

std::string formatted(const LanguageCardLine &line) {
  char text[256];
  formatCardLine(line, text, sizeof text);
  return text;
}

TEST_F(LanguageCardTest, ListsEveryFunctionTheTokenizerKnowsAndNoOther) {
  std::map<std::string, int> onCard;  // name -> lines naming it
  for (int i = 0; i < languageCardLength; ++i)
    if (languageCard[i].kind == CARD_FUNCTION) onCard[languageCard[i].term]++;

  std::map<std::string, int> known;
  for (int k = 0; k < functionNameCount; ++k) {
    const FunctionName &f = functionNames[k];
    known[f.name]++;
    EXPECT_EQ(onCard[f.name], 1) << f.name << " is named once on the card";
  }
  for (const auto &[name, count] : onCard) EXPECT_EQ(known.count(name), 1u) << name << " is no function";

  // The tokenizer's table is the whole language: every opcode of kind
  // function has a name there, and every name reads as its opcode in any case.
  for (int op = 1; op <= OPCODE_COUNT; ++op) {
    if (opcodeKinds[op] != KIND_FUNCTION) continue;
    int named = 0;
    for (int k = 0; k < functionNameCount; ++k) named += functionNames[k].op == op;
    EXPECT_EQ(named, 1) << opcodeNames[op];
  }
  for (int k = 0; k < functionNameCount; ++k) {
    std::string lower = functionNames[k].name;
    for (char &c : lower) c = static_cast<char>(c - 'A' + 'a');
    EXPECT_EQ(compiledText((lower + "(x)").c_str()), std::string("X ") + opcodeNames[functionNames[k].op]);
  }
}

TEST_F(LanguageCardTest, LinesFitTheCardAndTermsStayInTheirColumn) {
  ASSERT_GT(languageCardLength, 0);
  EXPECT_EQ(languageCard[0].kind, CARD_HEADING);
  for (int i = 0; i < languageCardLength; ++i) {
    const LanguageCardLine &line = languageCard[i];
    std::string text = formatted(line);
    SCOPED_TRACE(text);
    EXPECT_LE(static_cast<int>(text.size()), CARD_WIDTH);
    if (line.kind == CARD_HEADING) {
      EXPECT_EQ(text, line.text);
      continue;
    }
    EXPECT_LT(CARD_TERM_INDENT + static_cast<int>(std::strlen(line.term)), CARD_TEXT_COLUMN);
    EXPECT_EQ(text.substr(CARD_TEXT_COLUMN), line.text);
  }
  // A buffer too small for the line gets as much as fits.
  char small[8];
  EXPECT_EQ(formatCardLine(languageCard[1], small, sizeof small), 7);
  EXPECT_EQ(std::string(small), formatted(languageCard[1]).substr(0, 7));
}

// The card's examples, each written two ways that must give the same value.
TEST_F(LanguageCardTest, ExamplesOnTheCardHoldInTheEvaluator) {
  const struct {
    const char *written, *meaning;
  } claims[] = {
      {"1E3", "1*E*3"},
      {"pi+e", "3.1415926535+2.718281828"},
      {"1 2", "2"},
      {"2^3^2", "2^9"},
      {"2^-1", "0.5"},
      {"-X^2", "-(X^2)"},
      {"SIN X^2", "SIN(X^2)"},
      {"SIN(X)^2", "SIN(X^2)"},
      {"(SIN X)^2", "SIN(X)*SIN(X)"},
      {"1/2X", "(1/2)*X"},
      {"SIN 2X", "SIN(2)*X"},
      {"(X+1)(X-1)", "(X+1)*(X-1)"},
      {"1/0", "10"},
      {"1/-0.05", "-10"},
      {"1/0.05", "10"},
      {"SQRT(-4)", "2"},
      {"LN(-1)", "0"},
      {"LOG(-100)", "2"},
      {"ABS(-X)", "SQRT(X^2)"},
      {"LN(EXP 2)", "2"},
  };
  for (const auto &claim : claims) {
    SCOPED_TRACE(claim.written);
    CompiledExpr a{}, b{};
    ASSERT_TRUE(compileExpression(claim.written, 1, 1, &a));
    ASSERT_TRUE(compileExpression(claim.meaning, 1, 1, &b));
    for (double x : {-1.5, 0.25, 2.0})
      EXPECT_DOUBLE_EQ(evaluate(a.entries, a.count, x, 0), evaluate(b.entries, b.count, x, 0));
  }
  const char *unguarded[] = {"LN 0", "LOG 0", "0^-1", "(-8)^(1/3)"};
  for (const char *text : unguarded) {
    CompiledExpr e{};
    ASSERT_TRUE(compileExpression(text, 1, 1, &e));
    EXPECT_FALSE(std::isfinite(evaluate(e.entries, e.count, 0, 0))) << text;
  }
  EXPECT_EQ(compiledText("X", 0, 0), "error: X not valid in equation");
}

// README shows the card in the first fenced block of its section "The
// formula language": the card's lines, a blank line before each heading but
// the first.
TEST_F(LanguageCardTest, ReadmeCarriesTheSameCard) {
  std::ifstream in(MESHVIEW_SOURCE_DIR "/README.md");
  ASSERT_TRUE(in) << "README.md";
  std::string line, block;
  int state = 0;  // 0: before the section, 1: in it, 2: in the block, 3: done
  while (state < 3 && std::getline(in, line)) {
    if (state == 0 && line == "## The formula language")
      state = 1;
    else if (state == 1 && line.rfind("## ", 0) == 0)
      break;
    else if (state == 1 && line == "```")
      state = 2;
    else if (state == 2 && line == "```")
      state = 3;
    else if (state == 2)
      block += line + "\n";
  }
  ASSERT_EQ(state, 3) << "README has no fenced card under \"## The formula language\"";

  std::string card;
  for (int i = 0; i < languageCardLength; ++i) {
    if (i > 0 && languageCard[i].kind == CARD_HEADING) card += "\n";
    card += formatted(languageCard[i]) + "\n";
  }
  EXPECT_EQ(block, card) << "README's card, as it should read:\n" << card;
}

}  // namespace

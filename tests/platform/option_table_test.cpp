// option_table_test.cpp - the shared command-line reader: what it accepts
// and the message for what it refuses, whole numbers read without wrapping,
// and --help built from the rows of the table.
#include "platform/command_line/option_table.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/command_line/whole_number.h"

namespace {

// A choice list carries no length: the nullptr marks its end. A choice is reported as its position
// from 0, so the order of the words matters: blue reads as 2 here and off as 1 below.
const char *const COLOURS[] = {"red", "green", "blue", nullptr};
const char *const SWITCH[] = {"on", "off", nullptr};

// The rows cover each kind of value the tests read. --colour names its value C, so its help must
// spell out the words, while --light has no value name and shows on|off in its place. The ids,
// bounds and order are repeated in the expectations below, so a change here has to be made there
// too.
std::vector<CommandOption> testTable() {
  return {
      {1, "--count", OptionValue::Number, "N", nullptr, -5, 2147483647, "how many"},
      {2, "--name", OptionValue::Text, "TEXT", nullptr, 0, 0, "what to call it"},
      {3, "--colour", OptionValue::Choice, "C", COLOURS, 0, 0, "the colour"},
      {4, "--light", OptionValue::Choice, nullptr, SWITCH, 0, 0, "the light"},
      {5, "--quiet", OptionValue::None, nullptr, nullptr, 0, 0, "say nothing"},
  };
}

// The pointers lead into the strings of args, so args must outlive the result and stay unchanged
// while it is in use. No closing nullptr is added; the count passed along with it is what bounds
// the reading.
std::vector<char *> argvOf(std::vector<std::string> &args) {
  std::vector<char *> argv;
  for (std::string &a : args) argv.push_back(a.data());
  return argv;
}

TEST(WholeNumber, TheTextIsTheNumberWithinItsBounds) {
  struct Case {
    const char *text;
    long long low, high;
    int read;
    long long value;
  } cases[] = {
      {"42", 1, 100, 1, 42},
      {"-3600", -3600, 3600, 1, -3600},
      {"2147483647", 1, 2147483647, 1, 2147483647},
      {"2147483648", 1, 2147483647, 0, 0},
      {"4294967297", 1, 16384, 0, 0},          // wraps to 1 in 32 bits
      {"99999999999999999999", 1, 100, 0, 0},  // beyond any integer type
      {"-99999999999999999999", -100, 100, 0, 0},
      {"0", 1, 100, 0, 0},
      {"", 0, 100, 0, 0},
      {"-", -5, 5, 0, 0},
      {" 5", 0, 100, 0, 0},
      {"5 ", 0, 100, 0, 0},
      {"5x", 0, 100, 0, 0},
      {"0x10", 0, 100, 0, 0},
      {"1e3", 0, 10000, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    // No row expects -999, so finding it afterwards shows that a refused text leaves the caller's
    // value untouched.
    long long value = -999;
    EXPECT_EQ(readWholeNumber(c.text, c.low, c.high, &value), c.read);
    EXPECT_EQ(value, c.read ? c.value : -999);
  }
}

TEST(OptionTable, ReadsWhatTheTableAllowsAndSaysWhatItRefuses) {
  std::vector<CommandOption> table = testTable();
  // An operand stands among the options to show that reading goes on past it. The last --count has
  // no value, yet is no error, because "--" before it ends the options.
  std::vector<std::string> args = {"prog",    "--count", "-5",     "file", "--colour", "blue",   "--quiet",
                                   "--light", "off",     "--name", "--x",  "--",       "--count"};
  std::vector<char *> argv = argvOf(args);
  CommandLine line;
  std::string error;
  // A failed read stops the test here, before the entries below are indexed.
  ASSERT_EQ(readCommandLine(static_cast<int>(argv.size()), argv.data(), table, &line, &error), 1) << error;
  ASSERT_EQ(line.options.size(), 5u);
  EXPECT_EQ(line.options[0].option->id, 1);
  EXPECT_EQ(line.options[0].number, -5);
  EXPECT_EQ(line.options[1].choice, 2);
  EXPECT_EQ(line.options[2].option->id, 5);
  EXPECT_EQ(line.options[2].text, nullptr);
  EXPECT_EQ(line.options[3].choice, 1);
  EXPECT_STREQ(line.options[4].text, "--x");  // a value may start with '-'
  ASSERT_EQ(line.operands.size(), 2u);
  EXPECT_STREQ(line.operands[0], "file");
  EXPECT_STREQ(line.operands[1], "--count");  // after "--"

  struct Case {
    std::vector<std::string> args;
    const char *error;
  } refused[] = {
      {{"--frobnicate"}, "unknown option --frobnicate"},
      {{"-c"}, "unknown option -c"},
      {{"--name"}, "--name needs a value"},
      {{"--count", "2147483648"}, "--count needs a whole number from -5 to 2147483647, not 2147483648"},
      {{"--count", "7 "}, "--count needs a whole number from -5 to 2147483647, not 7 "},
      {{"--colour", "Red"}, "--colour needs red, green or blue, not Red"},
      {{"--light", "maybe"}, "--light needs on or off, not maybe"},
  };
  for (Case &c : refused) {
    SCOPED_TRACE(c.error);
    // Reading starts after the program name, so one is put in front. This has to come before
    // argvOf, since the insertion moves the strings its pointers lead to.
    c.args.insert(c.args.begin(), "prog");
    std::vector<char *> bad = argvOf(c.args);
    // Emptied so that the message of an earlier row cannot pass for this one's.
    error.clear();
    EXPECT_EQ(readCommandLine(static_cast<int>(bad.size()), bad.data(), table, &line, &error), 0);
    EXPECT_EQ(error, c.error);
  }
}

// Each row gives its line of --help: a row added to the table appears, with
// its value as the table names it, and nothing runs past 80 columns.
TEST(OptionTable, HelpHasALineForEveryRow) {
  std::vector<CommandOption> table = testTable();
  // A row without an option name is a heading: its text stands alone after a blank line.
  table.push_back({0, nullptr, OptionValue::None, nullptr, nullptr, 0, 0, "More options:"});
  table.push_back({6, "--a-very-long-option-name", OptionValue::Text, "VALUE", nullptr, 0, 0,
                   "a help text long enough that it has to be wrapped onto a second line at the eightieth column"});
  std::string help = optionHelp(table);
  // Help texts start after 21 columns: "  --count N" is 11 characters and gets 10 blanks. A left
  // part longer than 21 would make the unsigned subtraction wrap, so the long option is checked
  // separately.
  auto row = [](std::string left, const std::string &text) { return left.append(21 - left.size(), ' ') + text + "\n"; };
  for (const std::string &line : {row("  --count N", "how many"), row("  --name TEXT", "what to call it"),
                                  row("  --colour C", "the colour; C is red, green or blue"),
                                  row("  --light on|off", "the light"), row("  --quiet", "say nothing")})
    EXPECT_NE(help.find(line), std::string::npos) << line << help;
  // The name and value take 33 columns, past the start of the help column, so the text begins on
  // the next line at the usual indent. Its 92 characters exceed the 59 columns left there and take
  // two lines.
  EXPECT_NE(help.find("\nMore options:\n  --a-very-long-option-name VALUE\n                     a help"),
            std::string::npos)
      << help;
  std::istringstream lines(help);
  std::string text;
  int count = 0;
  while (std::getline(lines, text)) {
    count++;
    EXPECT_LE(text.size(), 80u) << text;
  }
  EXPECT_EQ(count, 5 + 2 + 3);  // a line a row, the blank and the heading, the long row on three
}

}  // namespace

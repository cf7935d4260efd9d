// key_script_test.cpp - key scripts: what they parse into, and how the
// headless front end plays them (reads, tests for waiting keys, typed-ahead
// and idle keys, and the end of the script).
#include "platform/script/key_script.h"

#include "platform/console/bios.h"

#include "test_support.h"

namespace {

std::string codesOf(const std::string &script) {
  std::vector<ScriptKey> keys;
  std::string error;
  if (!parseKeyScript(script, &keys, &error)) return "error: " + error;
  std::string out;
  for (const ScriptKey &k : keys) {
    char text[16];
    std::snprintf(text, sizeof text, "%s%02X", out.empty() ? "" : " ", k.code & 0xFF);
    if (k.code >= 0) out += text;
  }
  return out;
}

TEST(KeyScript, Parses) {
  struct Case {
    int line;
    const char *script;
    const char *codes;
  } cases[] = {
      {__LINE__, "", ""},
      {__LINE__, "aZ 1", "61 5A 20 31"},
      {__LINE__, "<Enter><Esc><Bksp><Tab>", "0D 1B 08 09"},
      {__LINE__, "<Up><Down><Left><Right>", "C8 D0 CB CD"},
      {__LINE__, "<Home><End><PgUp><PgDn><Del><F1>", "C7 CF C9 D1 D3 BB"},
      {__LINE__, "<0x41><0xcf><<", "41 CF 3C"},
      {__LINE__, "a<screen:x.txt><ahead:1><idle:5><wait>b", "61 62"},
      {__LINE__, "<Nope>", "error: unknown key script token <Nope>"},
      {__LINE__, "a<Enter", "error: unclosed '<' in key script at offset 1"},
      {__LINE__, "<0xZZ>", "error: bad key code <0xZZ>"},
      {__LINE__, "<idle:x>", "error: bad count in <idle:x>"},
      {__LINE__, "<screen:>", "error: <screen:> needs a path"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(codesOf(c.script), c.codes);
  }
}

TEST(KeyScript, ExtendedKeysArriveAsZeroThenScanCode) {
  startScript("<End>x");
  EXPECT_EQ(readKeyByte(), 0);
  EXPECT_EQ(keyWaiting(), 1);  // the scan code is already in the buffer
  EXPECT_EQ(readKeyByte(), 0x4F);
  EXPECT_EQ(readKey(), 'x');
}

TEST(KeyScript, TestsAnswerNoUntilTheKeyIsTypedAhead) {
  startScript("a<ahead:2>bc");
  EXPECT_EQ(keyWaiting(), 0);
  EXPECT_EQ(readKey(), 'a');
  EXPECT_EQ(keyWaiting(), 1);
  EXPECT_EQ(readKey(), 'b');
  EXPECT_EQ(keyWaiting(), 1);
  EXPECT_EQ(readKey(), 'c');
}

TEST(KeyScript, IdleKeysArriveAfterTheirCountOfTests) {
  startScript("<idle:3>x");
  EXPECT_EQ(keyWaiting(), 0);
  EXPECT_EQ(keyWaiting(), 0);
  EXPECT_EQ(keyWaiting(), 1);
  EXPECT_EQ(readKey(), 'x');
}

TEST(KeyScript, ActionsRunJustBeforeTheirKeyAndAtTheEnd) {
  TempDir dir;
  std::string first = (dir / "first.txt").string(), last = (dir / "last.txt").string();
  startScript("<screen:" + first + ">a<attrs:" + last + ">");
  consolePrint("hello");
  EXPECT_FALSE(std::filesystem::exists(first));
  EXPECT_EQ(readKey(), 'a');
  EXPECT_EQ(screenRow(readWholeFile(first), 1).substr(0, 5), "hello");
  EXPECT_EXIT(readKey(), testing::ExitedWithCode(SCRIPT_EXHAUSTED_STATUS), "");
}

TEST(KeyScript, EachWaitMarkRunsItsActionsInItsOwnWait) {
  TempDir dir;
  std::string first = (dir / "1.txt").string(), second = (dir / "2.txt").string();
  std::string atKey = (dir / "k.txt").string();
  startScript("<screen:" + atKey + "><wait><screen:" + first + "><wait><screen:" + second + ">a");
  consolePrint("one");
  waitSeconds(2);
  consolePrint(" two");
  waitSeconds(2);
  consolePrint(" key");
  EXPECT_EQ(screenRow(readWholeFile(first), 1).substr(0, 8), "one     ");
  EXPECT_EQ(screenRow(readWholeFile(second), 1).substr(0, 8), "one two ");
  EXPECT_FALSE(std::filesystem::exists(atKey));
  EXPECT_EQ(readKey(), 'a');
  EXPECT_EQ(screenRow(readWholeFile(atKey), 1).substr(0, 12), "one two key ");
}

TEST(KeyScript, AnEndlessPollEndsTheProgram) {
  startScript("");
  EXPECT_EXIT(
      {
        for (;;) keyWaiting();
      },
      testing::ExitedWithCode(SCRIPT_EXHAUSTED_STATUS), "");
}

TEST(KeyScript, ScreenDumpsMapCodePage437AndHexAttributes) {
  startScript("");
  setAttribute(0x4F);
  consolePutChar(0xC9);
  consolePutChar(0xB1);
  consolePutChar(0x10);
  EXPECT_EQ(screenRow(1).substr(0, 9), "╔▒►");
  EXPECT_EQ(screenAttributes().substr(0, 8), "4f4f4f07");
  EXPECT_EQ(screenAttributes().size(), 25u * 161u);
}

}  // namespace

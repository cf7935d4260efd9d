// key_script_test.cpp - key scripts: what they parse into, and how the
// headless front end plays them (reads, tests for waiting keys, typed-ahead
// and idle keys, mouse events taken or dropped, and the end of the script).
#include "platform/script/key_script.h"

#include "platform/console/bios.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/graphics_draw.h"

#include "test_support.h"

namespace {

std::string codesOf(const std::string &script) {
  std::vector<ScriptKey> keys;
  std::string error;
  // A parse error is returned as text in place of the codes, so one table can hold good and bad
  // scripts.
  if (!parseKeyScript(script, &keys, &error)) return "error: " + error;
  std::string out;
  for (const ScriptKey &k : keys) {
    char text[16];
    // The space goes before a code unless it is the first, so the result has none at its end. The
    // mask keeps the number to two digits, even for a negative code.
    std::snprintf(text, sizeof text, "%s%02X", out.empty() ? "" : " ", k.code & 0xFF);
    // An entry with a negative code carries no key and adds nothing to the text.
    if (k.code >= 0) out += text;
  }
  return out;
}

TEST(KeyScript, Parses) {
  struct Case {
    int line;
    // A std::string because one row has a zero byte at offset 1; built with its length of 3, the
    // text reaches the parser uncut.
    std::string script;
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
      {__LINE__, "<0x00>", "error: bad key code <0x00>"},  // 0 only starts an extended key
      {__LINE__, "<0x 1>", "error: bad key code <0x 1>"},
      {__LINE__, "<0x+1>", "error: bad key code <0x+1>"},
      {__LINE__, "<0x-1>", "error: bad key code <0x-1>"},
      {__LINE__, "<0X0a><0xFF><0x01>", "0A FF 01"},
      {__LINE__, std::string("a\0b", 3), "error: NUL in key script at offset 1"},
      {__LINE__, "<idle:x>", "error: bad count in <idle:x>"},
      {__LINE__, "<screen:>", "error: <screen:> needs a path"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    // Settings and actions such as <ahead:1> or <screen:x.txt> leave no code of their own, and <<
    // stands for a single '<', 3C.
    EXPECT_EQ(codesOf(c.script), c.codes);
  }
}

// The events of a script's mouse tokens as "kind:column,row/button", or the error.
std::string mouseEventsOf(const std::string &script) {
  // Indexed by the event's kind, so the order here must follow the values of the kinds.
  static const char *const KINDS[] = {"press", "drag", "release", "up", "down"};
  std::vector<ScriptKey> keys;
  std::string error;
  if (!parseKeyScript(script, &keys, &error)) return "error: " + error;
  std::string out;
  for (const ScriptKey &k : keys) {
    // Skipped before the mouse test, since such an entry is neither a key nor an event.
    if (k.code < 0) continue;
    if (!isMouseCode(k.code)) {
      out += "key ";
      continue;
    }
    MouseEvent e = mouseEventOfCode(k.code);
    // Each event ends with a space, the last one too, which is why the expected strings in the
    // table below do so.
    out += std::string(KINDS[e.kind]) + ":" + std::to_string(e.column) + "," + std::to_string(e.row) + "/" +
           std::to_string(e.button) + " ";
  }
  return out;
}

// Positions count from 0 on an 80x25 screen, so 79,24 is the last good one and 80,0 or 0,25 is
// refused. Press, drag and release stand for button 1, the wheel for 4 and 5. Numbers allow no
// sign, blank or missing part.
TEST(KeyScript, ParsesMouseEvents) {
  struct Case {
    int line;
    const char *script;
    const char *events;
  } cases[] = {
      {__LINE__, "<mouse:press:0,0>", "press:0,0/1 "},
      {__LINE__, "<mouse:drag:79,24><mouse:release:12,3>", "drag:79,24/1 release:12,3/1 "},
      {__LINE__, "<wheel:up:40,12>a<wheel:down:1,2>", "up:40,12/4 key down:1,2/5 "},
      {__LINE__, "<ahead:2><mouse:press:5,6><idle:3><mouse:drag:7,8>", "press:5,6/1 drag:7,8/1 "},
      {__LINE__, "<mouse:press:80,0>", "error: bad mouse event <mouse:press:80,0>"},
      {__LINE__, "<mouse:press:0,25>", "error: bad mouse event <mouse:press:0,25>"},
      {__LINE__, "<mouse:press:-1,0>", "error: bad mouse event <mouse:press:-1,0>"},
      {__LINE__, "<mouse:press:1,>", "error: bad mouse event <mouse:press:1,>"},
      {__LINE__, "<mouse:press:1 ,2>", "error: bad mouse event <mouse:press:1 ,2>"},
      {__LINE__, "<mouse:press:1,2,3>", "error: bad mouse event <mouse:press:1,2,3>"},
      {__LINE__, "<mouse:press:12>", "error: bad mouse event <mouse:press:12>"},
      {__LINE__, "<mouse:press>", "error: bad mouse event <mouse:press>"},
      {__LINE__, "<mouse>", "error: bad mouse event <mouse>"},
      {__LINE__, "<mouse:click:1,2>", "error: bad mouse event <mouse:click:1,2>"},
      {__LINE__, "<mouse:up:1,2>", "error: bad mouse event <mouse:up:1,2>"},
      {__LINE__, "<wheel:press:1,2>", "error: bad mouse event <wheel:press:1,2>"},
      {__LINE__, "<wheel:left:1,2>", "error: bad mouse event <wheel:left:1,2>"},
      {__LINE__, "<Mouse:press:1,2>", "error: unknown key script token <Mouse:press:1,2>"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(mouseEventsOf(c.script), c.events);
  }
}

TEST(KeyScript, MouseEventsReachOnlyAReaderThatAcceptsThem) {
  // Dropped: the reader sees the keys around them only, and a test for a
  // waiting key does not answer yes for one.
  startScript("a<mouse:press:3,4>b<ahead:1><wheel:up:0,0>");
  EXPECT_EQ(readKey(), 'a');
  EXPECT_EQ(readKey(), 'b');
  // The wheel event is marked as typed ahead, yet the answer is no: nobody accepts it, so a read
  // would not return it.
  EXPECT_EQ(keyWaiting(), 0);
  // The expression runs in a child process, which is the one that exits; this test carries on with
  // its own state unchanged.
  EXPECT_EXIT(readKey(), testing::ExitedWithCode(SCRIPT_EXHAUSTED_STATUS), "");

  // Accepted: KEY_MOUSE, as 0 and then its scan code, with the event.
  startScript("<mouse:press:3,4>x<ahead:2><mouse:drag:5,6><wheel:down:7,8>y");
  {
    // Acceptance lasts as long as this object lives, hence the block around the reads.
    MouseEventsAccepted accept;
    EXPECT_EQ(mouseEventWaiting(), 0);  // not typed yet
    EXPECT_EQ(readKeyByte(), 0);
    // The second half of the pair is already in the buffer. That counts as a waiting key, but no
    // longer as a waiting event.
    EXPECT_EQ(keyWaiting(), 1);
    EXPECT_EQ(mouseEventWaiting(), 0);  // half read
    EXPECT_EQ(readKeyByte(), KEY_MOUSE - 0x80);
    MouseEvent e = lastMouseEvent();
    EXPECT_EQ(e.kind, MOUSE_PRESS);
    EXPECT_EQ(e.column, 3);
    EXPECT_EQ(e.row, 4);
    EXPECT_EQ(e.button, 1);
    EXPECT_EQ(readKey(), 'x');
    // <ahead:2> covers the drag and the wheel event, so both are seen by a test before they are
    // read; the y after them is not covered.
    EXPECT_EQ(mouseEventWaiting(), 1);  // typed ahead
    EXPECT_EQ(readKey(), KEY_MOUSE);
    EXPECT_EQ(lastMouseEvent().kind, MOUSE_DRAG);
    EXPECT_EQ(mouseEventWaiting(), 1);
    EXPECT_EQ(readKeyOrMouse(), KEY_MOUSE);
    EXPECT_EQ(lastMouseEvent().kind, MOUSE_WHEEL_DOWN);
    EXPECT_EQ(lastMouseEvent().column, 7);
    EXPECT_EQ(mouseEventWaiting(), 0);  // a key is next
  }
  EXPECT_EQ(readKey(), 'y');

  // The setting is put back when the acceptance ends, also when nested.
  startScript("<ahead:2><mouse:press:1,1>z");
  {
    MouseEventsAccepted outer;
    { MouseEventsAccepted inner; }
    // The end of the inner object must restore the outer one's setting and not simply switch
    // events off, so the press still counts as waiting.
    EXPECT_EQ(keyWaiting(), 1);
    EXPECT_EQ(mouseEventWaiting(), 1);
  }
  // With acceptance over, the same press that was waiting a moment ago is dropped, and the read
  // below goes on to z.
  EXPECT_EQ(mouseEventWaiting(), 0);
  EXPECT_EQ(readKey(), 'z');
}

TEST(KeyScript, ExtendedKeysArriveAsZeroThenScanCode) {
  startScript("<End>x");
  // End is 0xCF in a script, that is 0x80 + 0x4F, and a byte reader gets it as 0 followed by 0x4F.
  EXPECT_EQ(readKeyByte(), 0);
  EXPECT_EQ(keyWaiting(), 1);  // the scan code is already in the buffer
  EXPECT_EQ(readKeyByte(), 0x4F);
  EXPECT_EQ(readKey(), 'x');
}

TEST(KeyScript, TestsAnswerNoUntilTheKeyIsTypedAhead) {
  startScript("a<ahead:2>bc");
  // The <ahead:2> stands after a, so a itself is not announced; it is handed over when a read asks
  // for it.
  EXPECT_EQ(keyWaiting(), 0);
  EXPECT_EQ(readKey(), 'a');
  EXPECT_EQ(keyWaiting(), 1);
  EXPECT_EQ(readKey(), 'b');
  EXPECT_EQ(keyWaiting(), 1);
  EXPECT_EQ(readKey(), 'c');
}

TEST(KeyScript, IdleKeysArriveAfterTheirCountOfTests) {
  startScript("<idle:3>x");
  // The third test is the first to say yes: <idle:3> counts that test as well, giving no, no, yes.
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
  // Printing alone must not run the action; the dump is taken when the read reaches its key, and
  // so shows the text printed before it.
  EXPECT_FALSE(std::filesystem::exists(first));
  EXPECT_EQ(readKey(), 'a');
  EXPECT_EQ(screenRow(readWholeFile(first), 1).substr(0, 5), "hello");
  EXPECT_EXIT(readKey(), testing::ExitedWithCode(SCRIPT_EXHAUSTED_STATUS), "");
}

TEST(KeyScript, ADumpThatCannotBeWrittenEndsTheRunWithItsReason) {
  TempDir dir;
  for (const char *action : {"screen", "attrs"}) {
    SCOPED_TRACE(action);
    startScript(std::string("<") + action + ":" + (dir / "missing" / "x.txt").string() + ">a");
    // The pattern is matched against what the child writes to stderr. The anchors demand this one
    // message and nothing before or after it.
    EXPECT_EXIT(readKey(), testing::ExitedWithCode(SCRIPT_ACTION_FAILED_STATUS),
                "^meshview: .*/missing/x.txt: No such file or directory\n$");
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), {}), 0);  // nothing left behind
}

TEST(KeyScript, EachWaitMarkRunsItsActionsInItsOwnWait) {
  TempDir dir;
  std::string first = (dir / "1.txt").string(), second = (dir / "2.txt").string();
  std::string atKey = (dir / "k.txt").string();
  // The first dump stands before any <wait>, so it belongs to the key a and not to a wait,
  // although it comes first in the script.
  startScript("<screen:" + atKey + "><wait><screen:" + first + "><wait><screen:" + second + ">a");
  consolePrint("one");
  waitSeconds(2);
  consolePrint(" two");
  waitSeconds(2);
  consolePrint(" key");
  // The blanks after "one" show that the dump was made during the first wait, before " two" was
  // printed.
  EXPECT_EQ(screenRow(readWholeFile(first), 1).substr(0, 8), "one     ");
  EXPECT_EQ(screenRow(readWholeFile(second), 1).substr(0, 8), "one two ");
  // Both waits have passed, but the key's own action has to hold until the key is read.
  EXPECT_FALSE(std::filesystem::exists(atKey));
  EXPECT_EQ(readKey(), 'a');
  EXPECT_EQ(screenRow(readWholeFile(atKey), 1).substr(0, 12), "one two key ");
}

// At the script's end a test for a key answers no, up to a bound, while
// nothing is drawn between tests (a print's checks for Esc end on their
// own); a frame drawn on the visible page between two tests is continuous
// motion, which nothing would ever end: the test after it ends the program.
TEST(KeyScript, AtTheEndAFrameBetweenTwoTestsEndsTheProgram) {
  // An empty script and one read to its end must behave alike.
  for (const char *script : {"", "ab"}) {
    SCOPED_TRACE(script);
    startScript(script);
    int16_t driver = DETECT, mode = 0;
    initgraph(&driver, &mode, "");
    for (const char *key = script; *key; key++) EXPECT_EQ(readKey(), *key);
    // Well over what a print's checks need, and still within the bound, as nothing has been drawn
    // since the last test.
    for (int i = 0; i < 1000; i++) ASSERT_EQ(keyWaiting(), 0);
    setcolor(15);
    line(0, 0, 10, 10);
    EXPECT_EXIT(keyWaiting(), testing::ExitedWithCode(SCRIPT_EXHAUSTED_STATUS), "");
    // Leaves graphics before the next script starts; the exit above happened in the child, so this
    // process is still in the graphics mode.
    restorecrtmode();
  }
}

TEST(KeyScript, ScreenDumpsMapCodePage437AndHexAttributes) {
  startScript("");
  setAttribute(0x4F);
  consolePutChar(0xC9);
  consolePutChar(0xB1);
  consolePutChar(0x10);
  // Nine bytes are three characters here, since each takes three bytes in UTF-8. The control code
  // 0x10 must appear as its picture and not act on the screen.
  EXPECT_EQ(screenRow(1).substr(0, 9), "╔▒►");
  // Two hex digits per cell: three cells with the attribute set above, then an untouched one with
  // 07.
  EXPECT_EQ(screenAttributes().substr(0, 8), "4f4f4f07");
  // A row is 80 cells of two digits and a line end, 161 characters, and there are 25 rows.
  EXPECT_EQ(screenAttributes().size(), 25u * 161u);
}

}  // namespace

// band_writer_test.cpp - the bytes each band writer sends for a band, Escape
// and other keys while a band is sent, the printer's set-up on each port and
// a destination that cannot be opened, and the serial parameter byte.
#include <filesystem>

#include "print_fixture.h"

namespace {
// Compares the bytes that reach a printer port with expected strings. The port is a file: useMode
// picks the mode, port and key script, openPrinterPort or initPrinter opens the port, sendBand and
// ejectPage write to it, and received reads the file back. The band tests share
// printState.bandBuffer, which is filled once and then sent by one mode after another. The last
// two tests open no port and check the serial byte and the mode lookup alone.
constexpr int DRAFT9 = 0, HIGH9 = 1, DRAFT24 = 2, MEDIUM24 = 3, HIGH24 = 4;

// A band with a different byte in every column of every plane.
void fillBand() {
  // Since 7 is odd, 256 neighbouring columns of a plane all differ; x / 256 shifts the next run,
  // so column 0 of plane 0 holds 0 and column 256 holds 1.
  for (int p = 0; p < BAND_PLANES; p++)
    for (int x = 0; x < BAND_COLUMNS; x++) printState.bandBuffer[p][x] = static_cast<uint8_t>(x * 7 + p * 85 + x / 256);
}

// The explicit length keeps zero bytes, which would end a C string.
std::string plane(int p, int width) {
  return std::string(reinterpret_cast<const char *>(printState.bandBuffer[p]), width);
}

// The 24-pin order: planes 0, 1 and 2 of one column, then the next column, 3 * width bytes in all.
std::string columns(int width) {
  std::string out;
  for (int x = 0; x < width; x++)
    for (int p = 0; p < BAND_PLANES; p++) out.push_back(static_cast<char>(printState.bandBuffer[p][x]));
  return out;
}
}  // namespace

class BandWriterTest : public PrintFixture {};

TEST_F(BandWriterTest, EachWriterSendsItsBand) {
  // The table below copies its expected bytes out of the buffer, so the fill comes first.
  fillBand();
  // Column counts go low byte first: E0 01 is 224 + 256 = 480. The 9-pin advances complete 24/216
  // inch, the height of 8 pins: draft has one line end of 1/216 plus 23 (hex 17), high has three
  // plus 21 (hex 15).
  struct Case {
    int line, mode;
    std::string bytes;
  } cases[] = {
      {__LINE__, DRAFT9, hexBytes("1B 2A 00 E0 01") + plane(0, 480) + hexBytes("1B 4A 17")},
      {__LINE__, HIGH9,
       hexBytes("1B 2A 03 80 07") + plane(0, 1920) + hexBytes("1B 2A 03 80 07") + plane(1, 1920) +
           hexBytes("1B 2A 03 80 07") + plane(2, 1920) + hexBytes("1B 4A 15")},
      {__LINE__, DRAFT24, hexBytes("1B 2A 00 E0 01") + plane(0, 480)},
      {__LINE__, MEDIUM24, hexBytes("1B 2A 27 A0 05") + columns(1440)},
      {__LINE__, HIGH24, hexBytes("1B 2A 28 40 0B") + columns(2880)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    useMode(c.mode);
    ASSERT_EQ(openPrinterPort(0) & LPT_STATUS_IO_ERROR, 0);
    EXPECT_EQ(printState.printJob.mode->sendBand(), 0);
    std::string sent = received(0);
    EXPECT_EQ(sent.size(), c.bytes.size());
    EXPECT_TRUE(sent == c.bytes);
    // A later job appends to the port's file, so it is removed to let the next case see its own
    // bytes only.
    std::filesystem::remove(portFile(0));
  }
}

TEST_F(BandWriterTest, EscapeStopsABandAtOnceAndOtherKeysAreSwallowed) {
  fillBand();
  // Whole bands are 8645 bytes in HIGH24 (5 + 3 * 2880), 485 in DRAFT24 and 488 in DRAFT9. An
  // Escape already waiting still lets one byte out.
  struct Case {
    int line, mode;
    const char *script;
    int result;
    size_t bytesSent;  // -1: the whole band
    int keyAfter;      // the key the next read gives
  } cases[] = {
      {__LINE__, HIGH24, "<ahead:1><Esc>x", PRINT_ABORTED, 1, 'x'},
      {__LINE__, HIGH24, "<idle:100><Esc>x", PRINT_ABORTED, 100, 'x'},
      {__LINE__, HIGH9, "<idle:3000><Esc>x", PRINT_ABORTED, 3000, 'x'},
      {__LINE__, DRAFT9, "<idle:487><Esc>x", PRINT_ABORTED, 487, 'x'},  // the advance's second byte
      // Other keys are read and dropped; the band goes on.
      {__LINE__, HIGH24, "<ahead:3>abc<Esc>", 0, 8645, KEY_ESC},
      {__LINE__, DRAFT24, "<idle:10>a<idle:20><Up>x", 0, 485, 'x'},
      // Only Escape stops, not keys after it in the buffer, which stay.
      {__LINE__, MEDIUM24, "<ahead:3>a<Esc>b", PRINT_ABORTED, 1, 'b'},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    useMode(c.mode, 0, c.script);
    openPrinterPort(0);
    EXPECT_EQ(printState.printJob.mode->sendBand(), c.result);
    EXPECT_EQ(received(0).size(), c.bytesSent);
    EXPECT_EQ(readKey(), c.keyAfter);
    std::filesystem::remove(portFile(0));
  }
}

TEST_F(BandWriterTest, InitPrinterSendsTheSetUpOfThePrinterOnEveryPort) {
  struct Case {
    int line, mode, port;
    const char *bytes;
  } cases[] = {
      {__LINE__, DRAFT9, 0, "1B 33 01"}, {__LINE__, HIGH9, 1, "1B 33 01"},    {__LINE__, DRAFT24, 2, "1B 41 08"},
      {__LINE__, HIGH24, 3, "1B 41 08"}, {__LINE__, MEDIUM24, 5, "1B 41 08"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    useMode(c.mode, c.port);
    EXPECT_EQ(initPrinter(), 0);
    ejectPage();
    EXPECT_EQ(received(c.port), hexBytes(c.bytes) + hexBytes("1B 1B 0C"));
  }
  // A second job follows the first on the same paper.
  useMode(DRAFT9, 0);
  EXPECT_EQ(initPrinter(), 0);
  // The file was not removed, so both jobs' bytes stand in it, the first with its page end.
  EXPECT_EQ(received(0), hexBytes("1B 33 01 1B 1B 0C 1B 33 01"));
}

TEST_F(BandWriterTest, ADestinationThatCannotBeOpenedIsAPrinterError) {
  for (int port : {0, 1, 2, 5}) {
    SCOPED_TRACE(port);
    std::string boxPath = (dir / "box.txt").string();
    std::string spec = std::string(portName(port)) + "=" + (dir / "no-such-directory" / "out.prn").string();
    // The bad path is accepted here; the failure shows only when initPrinter opens the port.
    ASSERT_EQ(setPortDestination(spec.c_str()), 1);
    useMode(HIGH24, port, "<wait><screen:" + boxPath + ">");
    EXPECT_EQ(initPrinter(), 1);
    EXPECT_EQ(printerPortOpen(), 0);
    EXPECT_NE(readWholeFile(boxPath).find("Printer error"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir / "no-such-directory"));
  }
}

TEST(SerialParameterByte, CodesOfTheSettings) {
  struct Case {
    int line, baud, parity, stop, data, byte;
  } cases[] = {
      {__LINE__, 0, 0, 0, 0, 0x02},  // 110, none, 1, 7: the options of every run
      {__LINE__, 7, 2, 1, 1, 0xFF},  // 9600, even, 2, 8
      {__LINE__, 4, 1, 0, 1, 0x8B},  // 1200, odd, 1, 8
      {__LINE__, 5, 0, 1, 0, 0xA6},  // 2400, none, 2, 7
      {__LINE__, 1, 2, 0, 0, 0x3A},  // 150, even, 1, 7
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    Settings s{};
    s.baudRate = static_cast<int16_t>(c.baud);
    s.parity = static_cast<int16_t>(c.parity);
    s.stopBits = static_cast<int16_t>(c.stop);
    s.dataBits = static_cast<int16_t>(c.data);
    EXPECT_EQ(serialParameterByte(s), c.byte);
  }
}

TEST(PrintModes, QualityListsAndModes) {
  const char *entries[PRINT_MODE_COUNT];
  // ASSERT, because the entries are read next and hold nothing until the call fills them.
  ASSERT_EQ(qualityEntries(Star9Pin, entries), 2);
  EXPECT_STREQ(entries[0], "Draft Quality");
  EXPECT_STREQ(entries[1], "High Quality");
  ASSERT_EQ(qualityEntries(Star24Pin, entries), 3);
  EXPECT_STREQ(entries[1], "Medium Quality");
  // 2 is neither printer type: the list is empty and the lookup below gives null, as it does for
  // an entry past the list's end.
  EXPECT_EQ(qualityEntries(2, entries), 0);
  EXPECT_EQ(findPrintMode(Star9Pin, 1)->rasterWidth, 1920);
  EXPECT_EQ(findPrintMode(Star24Pin, 2)->rasterWidth, 2880);
  EXPECT_EQ(findPrintMode(Star24Pin, 0)->passes, 1);
  EXPECT_EQ(findPrintMode(Star9Pin, 2), nullptr);
  EXPECT_EQ(findPrintMode(2, 0), nullptr);
}

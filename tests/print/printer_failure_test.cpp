// printer_failure_test.cpp - a printer that fails or stops taking bytes in
// the middle of a job: "Printer error" shown once and the job stopped, or
// Escape giving up on it without a message; and the program going on after
// a failed job.
#include <filesystem>
#include <fstream>

#include "full_pipe.h"
#include "print_fixture.h"

namespace {
constexpr int DRAFT9 = 0, HIGH24 = 4;
}  // namespace

class PrinterFailureTest : public PrintFixture {
 protected:
  std::string firstBox, secondBox;  // the screens during the first and second message box

  void SetUp() override {
    PrintFixture::SetUp();
    firstBox = (dir / "box1.txt").string();
    secondBox = (dir / "box2.txt").string();
  }
  // Keys that dump the screens of the first two message boxes.
  std::string boxDumps() const { return "<wait><screen:" + firstBox + "><wait><screen:" + secondBox + ">"; }
  void sendTo(int port, const std::string &path) {
    ASSERT_EQ(setPortDestination((std::string(portName(port)) + "=" + path).c_str()), 1);
  }
  void forgetBoxes() {
    std::filesystem::remove(firstBox);
    std::filesystem::remove(secondBox);
  }
};

// A device that takes no more bytes: the error shows while the band is sent
// when the band's bytes are written then, or else when the eject writes out
// the page; either way once, and the page's other bytes go nowhere.
TEST_F(PrinterFailureTest, AFailingPrinterShowsPrinterErrorOnceAndStopsTheJob) {
  struct Case {
    int line, mode, port, bandResult, status;
  } cases[] = {
      {__LINE__, HIGH24, 0, PRINT_ABORTED, LPT_STATUS_IO_ERROR},  // 8648 bytes: written during the band
      {__LINE__, DRAFT9, 4, 0, COM_STATUS_TIMEOUT},               // 491 bytes: held back until the eject
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    forgetBoxes();
    sendTo(c.port, "/dev/full");
    useMode(c.mode, c.port, boxDumps());
    ASSERT_EQ(initPrinter(), 0);
    EXPECT_EQ(printState.printJob.mode->sendBand(), c.bandResult);
    EXPECT_EQ(std::filesystem::exists(firstBox), c.bandResult == PRINT_ABORTED);
    ejectPage();
    EXPECT_NE(readWholeFile(firstBox).find("Printer error"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(secondBox));
    EXPECT_EQ(closePrinterPort(), c.status);
  }
}

// A pipe nobody reads, already full: Escape during the wait gives the job
// up with no message and the page's eject does not wait again; without
// Escape the wait times out as a printer error. The band's first 4093
// bytes (4096 with the set-up bytes) are held back before the port's first
// write, which comes with the 4093rd; each byte before it is followed by a
// test for a key, and the port's wait makes the 4093rd test.
TEST_F(PrinterFailureTest, APrinterThatTakesNoBytes) {
  struct Case {
    int line, port;
    std::string keys;
    int timeoutMs;  // -1: the time-out of the program
    bool box;
    int status;
  } cases[] = {
      {__LINE__, 1, "<idle:4093><Esc>", -1, false, PORT_STATUS_ABORTED},
      {__LINE__, 2, "", 100, true, COM_STATUS_TIMEOUT},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    forgetBoxes();
    resetPrinterPorts();
    FullPipe pipe(dir / "pipe");
    ASSERT_GE(pipe.reader, 0);
    sendTo(c.port, pipe.path);
    useMode(HIGH24, c.port, c.keys + boxDumps() + "x");
    ASSERT_EQ(initPrinter(), 0);
    if (c.timeoutMs >= 0) setPortTimeoutMs(c.timeoutMs);
    EXPECT_EQ(printState.printJob.mode->sendBand(), PRINT_ABORTED);
    ejectPage();
    EXPECT_EQ(closePrinterPort(), c.status);
    EXPECT_EQ(std::filesystem::exists(firstBox), c.box);
    if (c.box) {
      EXPECT_NE(readWholeFile(firstBox).find("Printer error"), std::string::npos);
    }
    EXPECT_FALSE(std::filesystem::exists(secondBox));
    EXPECT_EQ(pipe.drain().size(), pipe.filled);
    EXPECT_EQ(readKey(), 'x');  // Escape was read by the wait, nothing else
  }
}

// The whole program: a job on a device that takes no bytes shows "Printer
// error", and graphing mode and the program go on to the script's end.
TEST(PrintProgramTest, APrinterErrorDuringTheJobIsShownAndTheProgramGoesOn) {
  TempDir dir;
  std::ofstream(dir / "graph.dat") << "G\n1\n0\n0\n0\na\n2\nX*Y\n-1.0\n1.0\n-1.0\n1.0\n10\n1\n1\n";
  std::ofstream(dir / "setup.dat", std::ios::binary) << std::string("\x01\x03\x00\x01\x03", 5);  // 24-pin on COM2
  RunResult run =
      runProgram(dir.path, "gl<Enter>sgp<Down><Down><Enter><wait><screen:box.txt><Esc>", "--port com2=/dev/full");
  EXPECT_EQ(run.status, SCRIPT_EXHAUSTED_STATUS);
  EXPECT_NE(readWholeFile(dir / "box.txt").find("Printer error"), std::string::npos);
}

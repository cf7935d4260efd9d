// printer_port_test.cpp - the printer ports on Linux: naming a port's
// destination, the status a job finds, appending job after job, write
// errors (a pipe whose reader left, a full device) and a destination that
// stops taking bytes (a pipe nobody reads), and a terminal destination (a
// pseudo-terminal here) set up from the serial parameter byte and passing
// every byte through untranslated.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "full_pipe.h"
#include "platform/ports/printer_port.h"
#include "test_support.h"

class PrinterPortTest : public testing::Test {
 protected:
  TempDir dir;
  void SetUp() override { resetPrinterPorts(); }
  void TearDown() override { resetPrinterPorts(); }
  void sendTo(int port, const std::string &path) {
    ASSERT_EQ(setPortDestination((std::string(portName(port)) + "=" + path).c_str()), 1);
  }
};

TEST_F(PrinterPortTest, PortDestinations) {
  struct Case {
    int line;
    const char *text;
    int result, port;
    const char *destination;
  } cases[] = {
      {__LINE__, "LPT1=/dev/usb/lp0", 1, 0, "/dev/usb/lp0"},
      {__LINE__, "lpt2:=out/printer.prn", 1, 1, "out/printer.prn"},
      {__LINE__, "Com1=/dev/ttyUSB0", 1, 2, "/dev/ttyUSB0"},
      {__LINE__, "COM4=a=b", 1, 5, "a=b"},
      {__LINE__, "COM5=x", 0, -1, nullptr},
      {__LINE__, "LPT3=x", 0, -1, nullptr},
      {__LINE__, "PRN=x", 0, -1, nullptr},
      {__LINE__, "LPT1=", 0, -1, nullptr},
      {__LINE__, "=x", 0, -1, nullptr},
      {__LINE__, "LPT1", 0, -1, nullptr},
      {__LINE__, "LPT1 =x", 0, -1, nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    resetPrinterPorts();
    EXPECT_EQ(setPortDestination(c.text), c.result);
    static const char *const DEFAULTS[PRINTER_PORT_COUNT] = {"lpt1.prn", "lpt2.prn", "com1.prn",
                                                             "com2.prn", "com3.prn", "com4.prn"};
    for (int port = 0; port < PRINTER_PORT_COUNT; port++)
      EXPECT_STREQ(portDestination(port), port == c.port ? c.destination : DEFAULTS[port]);
  }
  EXPECT_EQ(portDestination(6), nullptr);
  EXPECT_EQ(portName(-1), nullptr);
}

TEST_F(PrinterPortTest, StatusOfAJobAndBytesAppendedJobAfterJob) {
  sendTo(0, (dir / "lpt1.out").string());
  sendTo(3, (dir / "com2.out").string());
  EXPECT_EQ(openPrinterPort(0), LPT_STATUS_NOT_BUSY | LPT_STATUS_SELECTED);
  EXPECT_EQ(setSerialParameters(0xE3), 0);  // a file needs no set-up
  std::string first;
  for (int i = 0; i < 10000; i++) first.push_back(static_cast<char>(i * 13));  // more than is held back
  for (char c : first) portOutByte(static_cast<uint8_t>(c));
  // Opening the next port ends the job left open on the first.
  EXPECT_EQ(openPrinterPort(3), COM_STATUS_SENDER_EMPTY | COM_STATUS_HOLDING_EMPTY);
  portOutByte('C');
  closePrinterPort();
  EXPECT_EQ(printerPortOpen(), 0);
  portOutByte('x');  // no job: goes nowhere
  EXPECT_EQ(openPrinterPort(0), LPT_STATUS_NOT_BUSY | LPT_STATUS_SELECTED);
  portOutByte('\n');
  portOutByte('2');
  closePrinterPort();
  closePrinterPort();
  EXPECT_TRUE(readWholeFile(dir / "lpt1.out") == first + "\n2");
  EXPECT_EQ(readWholeFile(dir / "com2.out"), "C");
}

TEST_F(PrinterPortTest, DefaultDestinationsAreFilesInTheCurrentDirectory) {
  std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(dir.path);
  for (int port : {1, 4}) {
    openPrinterPort(port);
    portOutByte('a');
    closePrinterPort();
  }
  std::filesystem::current_path(previous);
  EXPECT_EQ(readWholeFile(dir / "lpt2.prn"), "a");
  EXPECT_EQ(readWholeFile(dir / "com3.prn"), "a");
}

TEST_F(PrinterPortTest, DestinationsThatCannotBeOpened) {
  std::filesystem::create_directory(dir / "a-directory");
  std::string fifo = (dir / "fifo").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string &path : {(dir / "missing" / "x.prn").string(), (dir / "a-directory").string(), fifo}) {
    SCOPED_TRACE(path);
    sendTo(1, path);
    sendTo(4, path);
    EXPECT_EQ(openPrinterPort(1), LPT_STATUS_IO_ERROR);  // a pipe nobody reads fails at once, not waiting
    EXPECT_EQ(printerPortOpen(), 0);
    EXPECT_EQ(openPrinterPort(4), COM_STATUS_TIMEOUT);
    portOutByte('x');
    closePrinterPort();
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

namespace {
// The wait hook of the tests: counts its calls and answers `answer`, after
// emptying the pipe it is given.
struct WaitHook {
  static inline int calls = 0, answer = 0;
  static inline const FullPipe *emptied = nullptr;
  static inline std::string drained;
  static int hook() {
    calls++;
    if (emptied) drained += emptied->drain();
    return answer;
  }
  static void install(int escape, const FullPipe *toEmpty = nullptr) {
    calls = 0;
    answer = escape;
    emptied = toEmpty;
    drained.clear();
    setPortWaitHook(hook);
  }
};

int readyStatus(int port) {
  return port >= FIRST_SERIAL_PORT ? COM_STATUS_SENDER_EMPTY | COM_STATUS_HOLDING_EMPTY
                                   : LPT_STATUS_NOT_BUSY | LPT_STATUS_SELECTED;
}

std::string byteRun(size_t count) {
  std::string bytes;
  for (size_t i = 0; i < count; i++) bytes.push_back(static_cast<char>(i * 7 + i / 251));
  return bytes;
}
}  // namespace

// A write that fails reports the port's error at once or, for bytes still
// held back, when they are written at the end; later bytes are dropped
// without a wait. Sent to a pipe whose reader left, the program lives on.
TEST_F(PrinterPortTest, WriteErrorsAreReported) {
  ASSERT_NE(signal(SIGPIPE, SIG_DFL), SIG_ERR);  // as a program starts, unless the port changes it
  struct Case {
    int line, port;
    bool brokenPipe;  // else /dev/full
    size_t bytes;
    bool whileSending;  // the error shows in portOutByte, else in the final write
    bool flushFirst;    // that write is flushPrinterPort's, else closePrinterPort's
  } cases[] = {
      {__LINE__, 0, true, 10000, true, false},  {__LINE__, 2, true, 10000, true, false},
      {__LINE__, 1, false, 10000, true, false}, {__LINE__, 5, false, 10000, true, false},
      {__LINE__, 0, true, 3, false, true},      {__LINE__, 3, false, 3, false, false},
      {__LINE__, 1, false, 3, false, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    int error = c.port >= FIRST_SERIAL_PORT ? COM_STATUS_TIMEOUT : LPT_STATUS_IO_ERROR;
    int ready = readyStatus(c.port);
    std::filesystem::path fifo = dir / "pipe";
    std::filesystem::remove(fifo);
    int reader = -1;
    if (c.brokenPipe) {
      ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
      reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
      ASSERT_GE(reader, 0);
    }
    sendTo(c.port, c.brokenPipe ? fifo.string() : "/dev/full");
    WaitHook::install(0);
    ASSERT_EQ(openPrinterPort(c.port), ready);
    if (reader >= 0) close(reader);
    size_t firstError = c.bytes;
    for (size_t i = 0; i < c.bytes; i++) {
      int status = portOutByte(static_cast<uint8_t>(i));
      if (firstError == c.bytes && status != ready) firstError = i;
      if (firstError < c.bytes) {
        EXPECT_EQ(status, error) << i;
      }
    }
    EXPECT_EQ(firstError < c.bytes, c.whileSending);
    if (c.flushFirst) {
      EXPECT_EQ(flushPrinterPort(), error);
      EXPECT_EQ(printerPortOpen(), 1);
    }
    EXPECT_EQ(closePrinterPort(), error);
    EXPECT_EQ(WaitHook::calls, 0);
  }
  // The next job on the port starts afresh.
  sendTo(0, (dir / "after.prn").string());
  EXPECT_EQ(openPrinterPort(0), LPT_STATUS_NOT_BUSY | LPT_STATUS_SELECTED);
  EXPECT_EQ(portOutByte('a'), LPT_STATUS_NOT_BUSY | LPT_STATUS_SELECTED);
  EXPECT_EQ(closePrinterPort(), LPT_STATUS_NOT_BUSY | LPT_STATUS_SELECTED);
  EXPECT_EQ(readWholeFile(dir / "after.prn"), "a");
  EXPECT_EQ(closePrinterPort(), 0);  // none open
  EXPECT_EQ(portOutByte('b'), 0);
}

// A pipe nobody reads: the write waits in slices, asking the hook after
// each, until the time-out (an error of the port) or until the hook answers
// Escape (given up). Either way the rest of the job goes nowhere at once.
TEST_F(PrinterPortTest, APortThatTakesNoBytesTimesOutOrIsGivenUp) {
  struct Case {
    int line, port, timeoutMs, escape, status;
  } cases[] = {
      {__LINE__, 0, 100, 0, LPT_STATUS_IO_ERROR},
      {__LINE__, 4, 100, 0, COM_STATUS_TIMEOUT},
      // The full time-out: an Escape not heeded would end in the time-out
      // status after 10 seconds, not in PORT_STATUS_ABORTED.
      {__LINE__, 1, -1, 1, PORT_STATUS_ABORTED},
      {__LINE__, 2, -1, 1, PORT_STATUS_ABORTED},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    FullPipe pipe(dir / "pipe");
    ASSERT_GE(pipe.reader, 0);
    ASSERT_GT(pipe.filled, 0u);
    resetPrinterPorts();
    sendTo(c.port, pipe.path);
    if (c.timeoutMs >= 0) setPortTimeoutMs(c.timeoutMs);
    WaitHook::install(c.escape);
    int ready = readyStatus(c.port);
    ASSERT_EQ(openPrinterPort(c.port), ready);
    size_t sent = 0;
    int status = ready;
    while (status == ready && sent < 100000) status = portOutByte(static_cast<uint8_t>(sent++));
    EXPECT_EQ(status, c.status);
    EXPECT_GE(WaitHook::calls, 1);
    if (c.escape) {
      EXPECT_EQ(WaitHook::calls, 1);
    }
    int calls = WaitHook::calls;
    EXPECT_EQ(portOutByte('x'), c.status);
    EXPECT_EQ(closePrinterPort(), c.status);
    EXPECT_EQ(WaitHook::calls, calls);            // no more waiting
    EXPECT_EQ(pipe.drain().size(), pipe.filled);  // nothing of the job got in
  }
}

// A pipe read only now and then: each wait ends when the reader has made
// room, and every byte arrives in order.
TEST_F(PrinterPortTest, APortThatTakesBytesSlowlyGetsThemAll) {
  FullPipe pipe(dir / "pipe");
  ASSERT_GE(pipe.reader, 0);
  sendTo(2, pipe.path);
  WaitHook::install(0, &pipe);
  const std::string bytes = byteRun(3 * pipe.filled + 123);
  int ready = readyStatus(2);
  ASSERT_EQ(openPrinterPort(2), ready);
  for (char b : bytes) ASSERT_EQ(portOutByte(static_cast<uint8_t>(b)), ready);
  EXPECT_EQ(closePrinterPort(), ready);
  EXPECT_GE(WaitHook::calls, 1);
  std::string got = WaitHook::drained + pipe.drain();
  ASSERT_EQ(got.size(), pipe.filled + bytes.size());
  EXPECT_TRUE(got.substr(pipe.filled) == bytes);
}

TEST(SerialLineSettings, FromTheParameterByte) {
  struct Case {
    int line, parameters;
    speed_t speed;
    tcflag_t parity, stop, size;
  } cases[] = {
      {__LINE__, 0xFF, B9600, PARENB, CSTOPB, CS8},
      {__LINE__, 0x4A, B300, PARENB | PARODD, 0, CS7},
      {__LINE__, 0x02, B110, 0, 0, CS7},
      {__LINE__, 0xB3, B2400, 0, 0, CS8},  // parity code 10 is none
      {__LINE__, 0x85, B1200, 0, CSTOPB, CS6},
      {__LINE__, 0x20, B150, 0, 0, CS5},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    termios t{};
    t.c_cflag = PARENB | PARODD | CSTOPB | CS8 | CLOCAL | CREAD;  // what was there before
    serialLineSettings(static_cast<uint8_t>(c.parameters), &t);
    EXPECT_EQ(cfgetospeed(&t), c.speed);
    EXPECT_EQ(cfgetispeed(&t), c.speed);
    EXPECT_EQ(t.c_cflag & (PARENB | PARODD), c.parity);
    EXPECT_EQ(t.c_cflag & CSTOPB, c.stop);
    EXPECT_EQ(t.c_cflag & CSIZE, c.size);
    EXPECT_EQ(t.c_cflag & (CLOCAL | CREAD), CLOCAL | CREAD);
  }
}

// A pseudo-terminal keeps the speed but not the framing, which the table
// above covers.
TEST_F(PrinterPortTest, ATerminalGetsTheSpeedAndEveryByteUntranslated) {
  int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  std::string slave = ptsname(master);
  int watcher = open(slave.c_str(), O_RDWR | O_NOCTTY);  // reads the settings the port left
  ASSERT_GE(watcher, 0);
  sendTo(2, slave);
  sendTo(0, slave);
  struct Case {
    int line, port, parameters;
    speed_t speed;
  } cases[] = {
      {__LINE__, 2, 0xFF, B9600},
      {__LINE__, 2, 0x4A, B300},
      {__LINE__, 0, -1, B300},  // a printer port is only made raw
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    openPrinterPort(c.port);
    EXPECT_EQ(printerPortOpen(), 1);
    if (c.parameters >= 0) {
      EXPECT_EQ(setSerialParameters(static_cast<uint8_t>(c.parameters)), 1);
    }
    termios t;
    ASSERT_EQ(tcgetattr(watcher, &t), 0);
    EXPECT_EQ(cfgetospeed(&t), c.speed);
    EXPECT_EQ(t.c_oflag & OPOST, 0u);  // no line feed becomes CR LF
    // The bytes arrive as sent: a line feed, a carriage return, a bit image byte.
    const std::string bytes("\n\r\x1B\xFF\x0A", 5);
    for (char b : bytes) portOutByte(static_cast<uint8_t>(b));
    closePrinterPort();
    std::string got;
    pollfd p{master, POLLIN, 0};
    char buffer[64];
    while (got.size() < bytes.size() && poll(&p, 1, 2000) > 0) {
      ssize_t n = read(master, buffer, sizeof buffer);
      if (n <= 0) break;
      got.append(buffer, static_cast<size_t>(n));
    }
    EXPECT_TRUE(got == bytes);
  }
  close(watcher);
  close(master);
}

// printer_port_test.cpp - the printer ports on Linux: naming a port's
// destination, the status a job finds, appending job after job, and a
// terminal destination (a pseudo-terminal here) set up from the serial
// parameter byte and passing every byte through untranslated.
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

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
    EXPECT_EQ(openPrinterPort(1), LPT_STATUS_IO_ERROR);  // a pipe nobody reads fails at once
    EXPECT_EQ(printerPortOpen(), 0);
    EXPECT_EQ(openPrinterPort(4), COM_STATUS_TIMEOUT);
    portOutByte('x');
    closePrinterPort();
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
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

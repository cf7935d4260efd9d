// settings_test.cpp - setup.dat: the byte-by-byte checks when it is read, the
// difference between a missing and an empty file, a save and reload, and
// saves that fail leaving the old file and reporting it.
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>

#include "model/settings.h"
#include "test_support.h"
#include "tui/field_screen.h"

namespace {

// The five options kept in setup.dat, in file order.
std::string fileOptions() {
  char text[64];
  std::snprintf(text, sizeof text, "%d %d %d %d %d", settings.printerType, settings.printerPort,
                settings.graphInColor, settings.useDoubleBuffering, settings.angleStep);
  return text;
}

void writeFile(const std::filesystem::path &path, const std::string &bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Runs each test in its own temporary directory, where setup.dat lives.
class SettingsFileTest : public testing::Test {
 protected:
  void SetUp() override {
    oldDir = std::filesystem::current_path();
    std::filesystem::current_path(dir.path);
    resetSettings();
  }
  void TearDown() override {
    std::filesystem::current_path(oldDir);
    resetSettings();
  }
  TempDir dir;
  std::filesystem::path oldDir;
};

TEST_F(SettingsFileTest, LoadChecksEveryByte) {
  struct Case {
    int line;
    std::optional<std::string> file;  // none: no setup.dat
    const char *expected;
  } cases[] = {
      {__LINE__, std::nullopt, "0 0 0 1 3"},
      {__LINE__, std::string(), "0 0 0 0 3"},
      {__LINE__, std::string("\x01\x05\x01\x00\x0F", 5), "1 5 1 0 15"},
      {__LINE__, std::string("\x01\x04\x00\x01\x01", 5), "1 4 0 1 1"},
      {__LINE__, std::string("\x01\x02\x01", 3), "1 2 1 0 3"},
      {__LINE__, std::string("\x01\x02\x01\x01", 4), "1 2 1 1 3"},
      {__LINE__, std::string("\x02\x06\x02\x02\x00", 5), "0 0 0 0 3"},
      {__LINE__, std::string("\xFF\xFF\xFF\xFF\x10", 5), "0 0 0 0 3"},
      {__LINE__, std::string("\x81\x85\x81\x81\x8F", 5), "0 0 0 0 3"},
      {__LINE__, std::string("\x01\x03\x01\x01\x0C\x07\x07\x07", 8), "1 3 1 1 12"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    std::filesystem::remove("setup.dat");
    if (c.file) writeFile("setup.dat", *c.file);
    settings.printerType = 7, settings.angleStep = 99;  // loading must set every option
    settings.baudRate = 4, settings.dataBits = 1;
    loadSettings();
    EXPECT_EQ(fileOptions(), c.expected);
    EXPECT_EQ(settings.baudRate, 4);  // the serial parameters are not in the file
    EXPECT_EQ(settings.dataBits, 1);
  }
}

TEST_F(SettingsFileTest, AnUnreadableSetupFileGivesTheDefaults) {
  std::filesystem::create_directory("setup.dat");
  settings.useDoubleBuffering = 0;
  loadSettings();
  EXPECT_EQ(fileOptions(), "0 0 0 1 3");
}

TEST_F(SettingsFileTest, SaveAndLoadGiveTheSameOptions) {
  startScript("");
  writeFile("setup.dat", std::string("\x00\x00\x00\x01\x03", 5));
  settings = Settings{Star24Pin, 4, 1, 0, 12, 7, 2, 1, 1};
  saveSetupCommand();
  EXPECT_EQ(readWholeFile("setup.dat"), std::string("\x01\x04\x01\x00\x0C", 5));
  // Nothing but setup.dat is left in the directory.
  int files = 0;
  for ([[maybe_unused]] auto &entry : std::filesystem::directory_iterator(dir.path)) files++;
  EXPECT_EQ(files, 1);

  resetSettings();  // as a new run starts
  loadSettings();
  EXPECT_EQ(fileOptions(), "1 4 1 0 12");
  EXPECT_EQ(settings.baudRate, 0);
  EXPECT_EQ(settings.parity, 0);
  EXPECT_EQ(settings.stopBits, 0);
  EXPECT_EQ(settings.dataBits, 0);
  EXPECT_EQ(screenText().find("Can't"), std::string::npos);
}

// Ways for a save to fail; each returns what undoes it.
struct FileSizeLimit {
  rlimit old;
  void (*oldHandler)(int);
  FileSizeLimit() {
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit none = old;
    none.rlim_cur = 0;
    oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
  }
};

TEST_F(SettingsFileTest, AFailedSaveIsReportedAndLeavesTheOldFile) {
  const std::string oldBytes("\x00\x01\x00\x01\x05", 5);
  struct Case {
    int line;
    const char *how;
  } cases[] = {
      {__LINE__, "no room for a single byte"},
      {__LINE__, "the temporary file's name is taken by a directory"},
      {__LINE__, "the directory is gone"},
  };
  for (size_t i = 0; i < std::size(cases); i++) {
    SCOPED_TRACE(cases[i].line);
    Dumps dumps;
    // The size limit would also keep a screen dump from being written.
    startScript(i == 0 ? "" : "<wait>" + dumps.at("box"));
    TempDir work;
    std::filesystem::current_path(work.path);
    writeFile("setup.dat", oldBytes);
    settings = Settings{Star24Pin, 5, 1, 1, 9, 0, 0, 0, 0};
    if (i == 0) {
      FileSizeLimit limit;
      saveSetupCommand();
    } else if (i == 1) {
      std::filesystem::create_directory("setup.dat.tmp");
      saveSetupCommand();
      EXPECT_TRUE(std::filesystem::is_directory("setup.dat.tmp"));
    } else {
      std::filesystem::remove_all(work.path);
      saveSetupCommand();
    }
    std::filesystem::current_path(dir.path);
    if (i > 0) {
      EXPECT_EQ(cells(dumps["box"], 27, 5, 28), "Can't write file 'setup.dat'");
    }
    EXPECT_EQ(fileOptions(), "1 5 1 1 9");
    if (i < 2) {
      EXPECT_EQ(readWholeFile(work / "setup.dat"), oldBytes);
      EXPECT_FALSE(std::filesystem::is_regular_file(work / "setup.dat.tmp"));
    }
  }
}

}  // namespace

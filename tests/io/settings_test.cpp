// settings_test.cpp - setup.dat: the byte-by-byte checks when it is read, the
// difference between a missing and an empty file, files that exist but are
// refused, a save and reload, saving through a symlink and past a planted
// one, and saves that fail leaving the old file and reporting it.
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "model/model_state.h"
#include "model/settings.h"
#include "test_support.h"
#include "tui/field_screen.h"

namespace {

// The five options kept in setup.dat, in file order.
std::string fileOptions() {
  char text[64];
  std::snprintf(text, sizeof text, "%d %d %d %d %d", modelState.settings.printerType, modelState.settings.printerPort,
                modelState.settings.graphInColor, modelState.settings.useDoubleBuffering,
                modelState.settings.angleStep);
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
    modelState.settings.printerType = 7, modelState.settings.angleStep = 99;  // loading must set every option
    modelState.settings.baudRate = 4, modelState.settings.dataBits = 1;
    std::string message;
    EXPECT_EQ(loadSettings(&message), 1);
    EXPECT_EQ(fileOptions(), c.expected);
    EXPECT_EQ(modelState.settings.baudRate, 4);  // the serial parameters are not in the file
    EXPECT_EQ(modelState.settings.dataBits, 1);
  }
}

// A setup.dat that exists but cannot be read, or is no regular file, is
// refused with the reason (and the options are the defaults); it is left as
// it was. Only a missing file, a dangling link included, means the defaults.
TEST_F(SettingsFileTest, ASetupFileThatCannotBeReadIsRefused) {
  struct Case {
    int line;
    std::function<void()> make;
    const char *message;  // empty: read as no file
  } cases[] = {
      {__LINE__, [] { std::filesystem::create_directory("setup.dat"); }, "setup.dat: Is a directory\n"},
      {__LINE__, [] { mkfifo("setup.dat", 0644); }, "setup.dat: not a regular file\n"},
      {__LINE__, [] { std::filesystem::create_symlink("/dev/null", "setup.dat"); }, "setup.dat: not a regular file\n"},
      {__LINE__, [] { std::filesystem::create_symlink("/proc/self/mem", "setup.dat"); },
       "setup.dat: Input/output error\n"},
      {__LINE__, [] { std::filesystem::create_symlink("setup.dat", "setup.dat"); },
       "setup.dat: Too many levels of symbolic links\n"},
      {__LINE__, [] { std::filesystem::create_symlink("nowhere/setup.dat", "setup.dat"); }, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    std::filesystem::remove_all("setup.dat");
    c.make();
    modelState.settings.printerType = 1, modelState.settings.useDoubleBuffering = 0, modelState.settings.angleStep = 9;
    std::string message;
    EXPECT_EQ(loadSettings(&message), *c.message ? 0 : 1);
    EXPECT_EQ(message, c.message);
    EXPECT_EQ(fileOptions(), "0 0 0 1 3");
  }
  std::filesystem::remove_all("setup.dat");
}

TEST_F(SettingsFileTest, AFileWeMayNotReadIsRefused) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
  writeFile("setup.dat", std::string("\x01\x01\x01\x01\x05", 5));
  chmod("setup.dat", 0);
  std::string message;
  EXPECT_EQ(loadSettings(&message), 0);
  EXPECT_EQ(message, "setup.dat: Permission denied\n");
}

TEST_F(SettingsFileTest, SaveAndLoadGiveTheSameOptions) {
  startScript("");
  writeFile("setup.dat", std::string("\x00\x00\x00\x01\x03", 5));
  modelState.settings = Settings{Star24Pin, 4, 1, 0, 12, 7, 2, 1, 1};
  saveSetupCommand();
  EXPECT_EQ(readWholeFile("setup.dat"), std::string("\x01\x04\x01\x00\x0C", 5));
  // Nothing but setup.dat is left in the directory.
  int files = 0;
  for ([[maybe_unused]] auto &entry : std::filesystem::directory_iterator(dir.path)) files++;
  EXPECT_EQ(files, 1);

  resetSettings();  // as a new run starts
  std::string message;
  EXPECT_EQ(loadSettings(&message), 1);
  EXPECT_EQ(fileOptions(), "1 4 1 0 12");
  EXPECT_EQ(modelState.settings.baudRate, 0);
  EXPECT_EQ(modelState.settings.parity, 0);
  EXPECT_EQ(modelState.settings.stopBits, 0);
  EXPECT_EQ(modelState.settings.dataBits, 0);
  EXPECT_EQ(screenText().find("Can't"), std::string::npos);
}

// Saving writes through a symlink named setup.dat to its target, keeps the
// target's mode, and never follows a link planted where a temporary might go.
TEST_F(SettingsFileTest, SavingWritesThroughTheLinkAndKeepsTheMode) {
  startScript("");
  std::filesystem::create_directory("conf");
  writeFile("conf/options.bin", std::string("\x00\x00\x00\x01\x03", 5));
  chmod("conf/options.bin", 0600);
  std::filesystem::create_symlink("conf/options.bin", "setup.dat");
  writeFile("victim", "keep me");
  std::filesystem::create_symlink("victim", "setup.dat.tmp");
  std::filesystem::create_symlink("../victim", "conf/.options.bin.tmp");
  modelState.settings = Settings{Star24Pin, 2, 1, 1, 7, 0, 0, 0, 0};
  saveSetupCommand();
  EXPECT_EQ(screenText().find("Can't"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_symlink("setup.dat"));
  EXPECT_EQ(readWholeFile("conf/options.bin"), std::string("\x01\x02\x01\x01\x07", 5));
  struct stat st;
  ASSERT_EQ(stat("conf/options.bin", &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(readWholeFile("victim"), "keep me");
  EXPECT_TRUE(std::filesystem::is_symlink("setup.dat.tmp"));
  int files = 0;
  for ([[maybe_unused]] auto &entry : std::filesystem::directory_iterator("conf")) files++;
  EXPECT_EQ(files, 2);  // options.bin and the planted link: no temporary left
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

struct NoFileDescriptors {
  rlimit old;
  NoFileDescriptors() {
    getrlimit(RLIMIT_NOFILE, &old);
    rlimit none = old;
    none.rlim_cur = 0;
    setrlimit(RLIMIT_NOFILE, &none);
  }
  ~NoFileDescriptors() { setrlimit(RLIMIT_NOFILE, &old); }
};

enum SaveFault { NoRoom, NoDescriptor, ReadOnlyFile, DirectoryGone };

// A save that fails shows the message (when a dump can be written), keeps
// the options, the old file and no temporary.
void expectFailedSave(SaveFault fault, const std::filesystem::path &home) {
  const std::string oldBytes("\x00\x01\x00\x01\x05", 5);
  Dumps dumps;
  // Without room or descriptors a screen dump cannot be written either.
  bool dumpable = fault != NoRoom && fault != NoDescriptor;
  startScript(dumpable ? "<wait>" + dumps.at("box") : "");
  TempDir work;
  std::filesystem::current_path(work.path);
  writeFile("setup.dat", oldBytes);
  modelState.settings = Settings{Star24Pin, 5, 1, 1, 9, 0, 0, 0, 0};
  if (fault == NoRoom) {
    FileSizeLimit limit;
    saveSetupCommand();
  } else if (fault == NoDescriptor) {
    NoFileDescriptors limit;
    saveSetupCommand();
  } else if (fault == ReadOnlyFile) {
    chmod("setup.dat", 0444);
    saveSetupCommand();
  } else {
    std::filesystem::remove_all(work.path);
    saveSetupCommand();
  }
  std::filesystem::current_path(home);
  if (dumpable) {
    EXPECT_EQ(cells(dumps["box"], 27, 5, 28), "Can't write file 'setup.dat'");
  }
  EXPECT_EQ(fileOptions(), "1 5 1 1 9");
  if (fault != DirectoryGone) {
    EXPECT_EQ(readWholeFile(work / "setup.dat"), oldBytes);
    int files = 0;
    for ([[maybe_unused]] auto &entry : std::filesystem::directory_iterator(work.path)) files++;
    EXPECT_EQ(files, 1);  // no temporary left
  }
}

TEST_F(SettingsFileTest, AFailedSaveIsReportedAndLeavesTheOldFile) {
  struct Case {
    int line;
    SaveFault fault;
  } cases[] = {
      {__LINE__, NoRoom},
      {__LINE__, NoDescriptor},
      {__LINE__, DirectoryGone},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    expectFailedSave(c.fault, dir.path);
  }
}

TEST_F(SettingsFileTest, AReadOnlyFileIsNotReplaced) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
  expectFailedSave(ReadOnlyFile, dir.path);
}

}  // namespace

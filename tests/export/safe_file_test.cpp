// safe_file_test.cpp - replacing files through the temporary: links kept and
// their targets updated, modes carried over, nothing left behind on failure,
// refusals worded with the path, and writeAll carrying on after short writes.
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "export_test_support.h"
#include "platform/files/safe_file.h"

namespace {

int replaceWith(const std::string &path, const std::string &text, std::string *error) {
  SafeFile f;
  if (!openSafeFile(path.c_str(), &f, error)) return 0;
  if (!writeAll(f.fd, text.data(), text.size())) {
    abandonSafeFile(&f);
    return 0;
  }
  return commitSafeFile(&f, error);
}

bool isLink(const std::string &path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

mode_t modeOf(const std::string &path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

TEST(SafeFile, WritingThroughLinksKeepsThemAndReplacesTheirTarget) {
  ExportTempDir dir;
  std::filesystem::create_directory(dir / "data");
  writeWholeFile(dir / "data/real.txt", "old");
  // A chain: absolute link -> relative link in another directory -> file.
  ASSERT_EQ(symlink("data/real.txt", (dir / "relative").c_str()), 0);
  ASSERT_EQ(symlink((dir / "relative").c_str(), (dir / "absolute").c_str()), 0);
  // A link whose file does not exist yet.
  ASSERT_EQ(symlink("data/later.txt", (dir / "dangling").c_str()), 0);

  std::string error;
  ASSERT_EQ(replaceWith(dir / "absolute", "new", &error), 1) << error;
  ASSERT_EQ(replaceWith(dir / "dangling", "made", &error), 1) << error;

  EXPECT_TRUE(isLink(dir / "absolute"));
  EXPECT_TRUE(isLink(dir / "relative"));
  EXPECT_TRUE(isLink(dir / "dangling"));
  EXPECT_EQ(readWholeFile(dir / "data/real.txt"), "new");
  EXPECT_EQ(readWholeFile(dir / "data/later.txt"), "made");
  EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"absolute", "dangling", "data", "relative"}));
  EXPECT_EQ(namesIn(dir / "data"), (std::vector<std::string>{"later.txt", "real.txt"}));
}

TEST(SafeFile, ReplacementKeepsTheOldModeAndNewFilesFollowTheUmask) {
  ExportTempDir dir;
  struct Row {
    int line;
    mode_t existing;  // 0: no file before
    mode_t mask, expected;
  } rows[] = {
      {__LINE__, 0600, 022, 0600},
      {__LINE__, 0755, 077, 0755},
      {__LINE__, 0, 027, 0640},
      {__LINE__, 0, 0, 0666},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(testing::Message() << "line " << r.line);
    std::string path = dir / ("file" + std::to_string(r.line));
    if (r.existing) {
      writeWholeFile(path, "old");
      ASSERT_EQ(chmod(path.c_str(), r.existing), 0);
    }
    mode_t before = umask(r.mask);
    std::string error;
    int done = replaceWith(path, "new", &error);
    umask(before);
    ASSERT_EQ(done, 1) << error;
    EXPECT_EQ(modeOf(path), r.expected);
    EXPECT_EQ(readWholeFile(path), "new");
  }
}

TEST(SafeFile, AbandonRemovesTheTemporaryAndLeavesTheOldFile) {
  ExportTempDir dir;
  writeWholeFile(dir / "keep.txt", "old");
  SafeFile f;
  std::string error;
  ASSERT_EQ(openSafeFile((dir / "keep.txt").c_str(), &f, &error), 1) << error;
  EXPECT_EQ(namesIn(dir.path()).size(), 2u);  // the temporary sits beside the target
  ASSERT_EQ(writeAll(f.fd, "partial", 7), 1);
  abandonSafeFile(&f);
  abandonSafeFile(&f);
  EXPECT_EQ(f.fd, -1);
  EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"keep.txt"});
  EXPECT_EQ(readWholeFile(dir / "keep.txt"), "old");
}

TEST(SafeFile, FailedRenameRemovesTheTemporary) {
  ExportTempDir dir;
  SafeFile f;
  std::string error;
  ASSERT_EQ(openSafeFile((dir / "out").c_str(), &f, &error), 1) << error;
  ASSERT_EQ(writeAll(f.fd, "data", 4), 1);
  // Something else puts a non-empty directory where the file was to go.
  std::filesystem::create_directories(dir / "out/inside");
  EXPECT_EQ(commitSafeFile(&f, &error), 0);
  EXPECT_EQ(error.rfind(dir / "out: ", 0), 0u) << error;
  EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"out"});
  EXPECT_TRUE(std::filesystem::is_directory(dir / "out/inside"));
}

TEST(SafeFile, RefusalsNameTheGivenPathAndCreateNothing) {
  ExportTempDir dir;
  writeWholeFile(dir / "plain", "x");
  std::filesystem::create_directory(dir / "folder");
  ASSERT_EQ(symlink("loop2", (dir / "loop1").c_str()), 0);
  ASSERT_EQ(symlink("loop1", (dir / "loop2").c_str()), 0);
  struct Row {
    int line;
    std::string path;
    int err;
  } rows[] = {
      {__LINE__, dir / "missing/out.png", ENOENT},
      {__LINE__, dir / "plain/out.png", ENOTDIR},
      {__LINE__, dir / "folder", EISDIR},
      {__LINE__, dir / "loop1", ELOOP},
  };
  std::vector<std::string> before = namesIn(dir.path());
  for (const Row &r : rows) {
    SCOPED_TRACE(testing::Message() << "line " << r.line);
    SafeFile f;
    std::string error;
    EXPECT_EQ(openSafeFile(r.path.c_str(), &f, &error), 0);
    EXPECT_EQ(error, r.path + ": " + std::strerror(r.err));
    EXPECT_EQ(f.fd, -1);
    EXPECT_TRUE(f.temp.empty());
  }
  EXPECT_EQ(namesIn(dir.path()), before);
  EXPECT_TRUE(namesIn(dir / "folder").empty());
}

// Root may write anything, so the check runs as an ordinary user: in a child
// that gives up root when the tests run as root.
TEST(SafeFile, ReadOnlyTargetIsRefusedForOrdinaryUsers) {
  ExportTempDir dir;
  std::string path = dir / "locked.txt";
  writeWholeFile(path, "old");
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  ASSERT_EQ(chmod(dir.path().c_str(), 0777), 0);  // writable, so only the file's mode can refuse
  ChildResult child = runInChild([&](std::string *text) {
    if (geteuid() == 0 && setuid(65534) != 0) return 77;
    SafeFile f;
    if (openSafeFile(path.c_str(), &f, text)) return 1;
    return 0;
  });
  if (child.exitCode == 77) GTEST_SKIP() << "cannot become an ordinary user";
  EXPECT_EQ(child.exitCode, 0);
  EXPECT_EQ(child.text, path + ": Permission denied");
  EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"locked.txt"});
  EXPECT_EQ(readWholeFile(path), "old");
}

// A file size limit makes the kernel accept part of a write and then refuse:
// writeAll must go on after the short write and report the refusal.
TEST(SafeFile, WriteAllContinuesAfterShortWritesAndKeepsTheError) {
  ExportTempDir dir;
  std::string path = dir / "limited";
  ChildResult child = runInChild([&](std::string *text) {
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = {1000, 1000};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::string data(5000, 'x');
    int done = writeAll(fd, data.data(), data.size());
    *text = std::strerror(errno);
    close(fd);
    return done;
  });
  EXPECT_EQ(child.exitCode, 0);
  EXPECT_EQ(child.text, std::strerror(EFBIG));
  EXPECT_EQ(std::filesystem::file_size(path), 1000u);

  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  std::string message = "through a pipe";
  ASSERT_EQ(writeAll(fds[1], message.data(), message.size()), 1);
  close(fds[1]);
  char buffer[64] = {};
  EXPECT_EQ(read(fds[0], buffer, sizeof buffer), static_cast<ssize_t>(message.size()));
  EXPECT_EQ(std::string(buffer), message);
  close(fds[0]);
}

}  // namespace

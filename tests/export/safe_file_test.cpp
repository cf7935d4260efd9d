// safe_file_test.cpp - replacing files through the temporary, unnamed or
// named: links kept and their targets updated, only regular files replaced,
// modes carried over, nothing left behind on failure, a kill or a fatal
// signal, new files made only where no name exists, names as long as the
// system allows, refusals worded with the path, and writeAll carrying on
// after short writes.
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "export_test_support.h"
#include "platform/files/live_temporaries.h"
#include "platform/files/safe_file.h"

namespace {

// Runs body once with unnamed temporaries (O_TMPFILE) and once with the
// named ones of file systems without them.
void withEachKindOfTemporary(const std::function<void()> &body) {
  for (int unnamed : {1, 0}) {
    SCOPED_TRACE(unnamed ? "unnamed temporaries" : "named temporaries");
    setUnnamedTemporaries(unnamed);
    body();
  }
  setUnnamedTemporaries(1);
}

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

TEST(SafeFile, AbandoningOrDroppingTheFileRemovesTheTemporaryAndLeavesTheOldFile) {
  withEachKindOfTemporary([] {
    ExportTempDir dir;
    writeWholeFile(dir / "keep.txt", "old");
    std::string error;
    {
      SafeFile f;
      ASSERT_EQ(openSafeFile((dir / "keep.txt").c_str(), &f, &error), 1) << error;
      ASSERT_EQ(writeAll(f.fd, "partial", 7), 1);
      abandonSafeFile(&f);
      abandonSafeFile(&f);
      EXPECT_EQ(f.fd, -1);
      EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"keep.txt"});
    }
    {
      SafeFile dropped;  // as when an exception leaves the writer
      ASSERT_EQ(openSafeFile((dir / "keep.txt").c_str(), &dropped, &error), 1) << error;
      ASSERT_EQ(writeAll(dropped.fd, "partial", 7), 1);
    }
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"keep.txt"});
    EXPECT_EQ(readWholeFile(dir / "keep.txt"), "old");
  });
}

// What kind of node path is, and a regular file's contents.
std::string nodeAt(const std::string &path) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) return "missing";
  if (S_ISREG(st.st_mode)) return "file " + readWholeFile(path);
  if (S_ISLNK(st.st_mode)) return "link";
  if (S_ISFIFO(st.st_mode)) return "fifo";
  if (S_ISCHR(st.st_mode)) return "char device";
  if (S_ISDIR(st.st_mode)) return "directory";
  return "other";
}

// Only a regular file (or no file) is replaced: a FIFO or a device, named
// directly or through a link, is refused at once and left as it was.
TEST(SafeFile, OnlyRegularFilesAreReplaced) {
  withEachKindOfTemporary([] {
    ExportTempDir dir;
    writeWholeFile(dir / "plain", "old");
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "folder");
    // A device node of our own (the null device's numbers), where allowed.
    bool device = mknod((dir / "device").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    for (const char *target : {"plain", "fifo", "device", "folder", "nothing"})
      ASSERT_EQ(symlink(target, (dir / (std::string("to-") + target)).c_str()), 0);
    struct Row {
      int line;
      const char *name, *node;  // the name written to; the node the write reaches
      const char *error;        // "" when replaced
    } rows[] = {
        {__LINE__, "plain", "plain", ""},
        {__LINE__, "to-plain", "plain", ""},
        {__LINE__, "to-nothing", "nothing", ""},
        {__LINE__, "fifo", "fifo", "not a regular file"},
        {__LINE__, "to-fifo", "fifo", "not a regular file"},
        {__LINE__, "device", "device", "not a regular file"},
        {__LINE__, "to-device", "device", "not a regular file"},
        {__LINE__, "folder", "folder", "Is a directory"},
        {__LINE__, "to-folder", "folder", "Is a directory"},
    };
    for (const Row &r : rows) {
      if (!device && std::strstr(r.name, "device")) continue;
      SCOPED_TRACE(testing::Message() << "line " << r.line);
      std::string before = nodeAt(dir / r.node), error;
      int done = replaceUserFile((dir / r.name).c_str(), "new", &error);
      if (*r.error) {
        EXPECT_EQ(done, 0);
        EXPECT_EQ(error, dir / r.name + ": " + r.error);
        EXPECT_EQ(nodeAt(dir / r.node), before);
      } else {
        EXPECT_EQ(done, 1) << error;
        EXPECT_EQ(nodeAt(dir / r.node), "file new");
      }
      EXPECT_EQ(nodeAt(dir / r.name), r.name == std::string(r.node) ? nodeAt(dir / r.node) : "link");
    }
    std::vector<std::string> expected = {"fifo",    "folder",    "nothing",    "plain",   "to-device",
                                         "to-fifo", "to-folder", "to-nothing", "to-plain"};
    if (device) expected.insert(expected.begin(), "device");
    EXPECT_EQ(namesIn(dir.path()), expected) << "no temporary left";
  });
}

// Saves killed at random moments may leave a named temporary; the next save
// in that directory removes it, and with unnamed ones there is none to leave.
TEST(SafeFile, SavesKilledMidwayLeaveNoTemporaryOnceTheNextSaveIsDone) {
  withEachKindOfTemporary([] {
    ExportTempDir dir;
    std::string path = dir / "graph.dat", contents(256 * 1024, 'g');
    for (int kill = 0; kill < 10; kill++) {
      pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        std::string error;
        for (;;) replaceUserFile(path.c_str(), contents, &error);
      }
      usleep(static_cast<useconds_t>(2000 + 1500 * kill));
      ::kill(child, SIGKILL);
      int status;
      ASSERT_EQ(waitpid(child, &status, 0), child);
    }
    std::string error;
    ASSERT_EQ(replaceUserFile(path.c_str(), "last", &error), 1) << error;
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"graph.dat"});
    EXPECT_EQ(readWholeFile(path), "last");
  });
}

// A temporary of a process still running, or not of our naming, stays.
TEST(SafeFile, OnlyOurOwnStaleTemporariesAreRemoved) {
  setUnnamedTemporaries(0);
  ExportTempDir dir;
  std::string mine = ".meshview-" + std::to_string(getpid()) + "-abcDEF";
  std::string parent = ".meshview-" + std::to_string(getppid()) + "-abcDEF";
  for (const std::string &name : {mine, parent, std::string(".meshview-1x-abcDEF"), std::string(".other.XXXXXX")})
    writeWholeFile(dir / name, "x");
  std::string error;
  ASSERT_EQ(replaceUserFile((dir / "out").c_str(), "new", &error), 1) << error;
  std::vector<std::string> expected = {mine, parent, ".meshview-1x-abcDEF", ".other.XXXXXX", "out"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(namesIn(dir.path()), expected);
  setUnnamedTemporaries(1);
}

// A fatal signal's handler removes the named temporaries of saves under way.
TEST(SafeFile, TheLiveTemporariesGoWhenAFatalSignalEndsTheProgram) {
  withEachKindOfTemporary([] {
    ExportTempDir dir;
    writeWholeFile(dir / "picture.gif", "old");
    ChildResult child = runInChild([&](std::string *) {
      static SafeFile a, b;
      std::string error;
      if (!openSafeFile((dir / "picture.gif").c_str(), &a, &error) ||
          !openSafeFile((dir / "new.gif").c_str(), &b, &error))
        return 2;
      writeAll(a.fd, "partial", 7);
      signal(SIGTERM, [](int) {
        removeLiveTemporaries();
        _exit(9);
      });
      raise(SIGTERM);
      return 0;
    });
    EXPECT_EQ(child.exitCode, 9);
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"picture.gif"});
    EXPECT_EQ(readWholeFile(dir / "picture.gif"), "old");
  });
}

// A temporary's name must fit wherever the target's does.
TEST(SafeFile, ATargetNameAsLongAsTheSystemAllowsCanBeWritten) {
  withEachKindOfTemporary([] {
    ExportTempDir dir;
    std::string longest(255, 'n');
    std::string error;
    EXPECT_EQ(replaceUserFile((dir / longest).c_str(), "new", &error), 1) << error;
    EXPECT_EQ(replaceUserFile((dir / longest).c_str(), "newer", &error), 1) << error;
    EXPECT_EQ(readWholeFile(dir / longest), "newer");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{longest});
  });
}

// A new file takes its name only where none exists, also when a file or a
// link appears there while it is being written; nothing is followed.
TEST(SafeFile, ANewFileNeverTakesANameThatExists) {
  withEachKindOfTemporary([] {
    ExportTempDir dir;
    writeWholeFile(dir / "victim", "keep me");
    ASSERT_EQ(symlink("victim", (dir / "early.svg").c_str()), 0);
    SafeFile f;
    std::string error;
    EXPECT_EQ(openNewFile((dir / "early.svg").c_str(), &f, &error), 0);
    EXPECT_EQ(error, dir / "early.svg: File exists");

    ASSERT_EQ(openNewFile((dir / "late.svg").c_str(), &f, &error), 1) << error;
    ASSERT_EQ(writeAll(f.fd, "picture", 7), 1);
    ASSERT_EQ(symlink("victim", (dir / "late.svg").c_str()), 0);  // planted meanwhile
    EXPECT_EQ(commitSafeFile(&f, &error), 0);
    EXPECT_EQ(error, dir / "late.svg: File exists");
    EXPECT_EQ(readWholeFile(dir / "victim"), "keep me");
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"early.svg", "late.svg", "victim"}));

    ASSERT_EQ(openNewFile((dir / "fresh.svg").c_str(), &f, &error), 1) << error;
    ASSERT_EQ(writeAll(f.fd, "picture", 7), 1);
    ASSERT_EQ(commitSafeFile(&f, &error), 1) << error;
    EXPECT_EQ(readWholeFile(dir / "fresh.svg"), "picture");
  });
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
    EXPECT_EQ(f.dirFd, -1);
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

// safe_file.cpp - writing a user's file: symlink chains resolved by hand,
// the target checked to be a regular file, the new contents in an unnamed
// (or short exclusively named) file beside it, synced, linked and renamed
// over the target; the old mode and owner carried over.
#include "platform/files/safe_file.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/live_temporaries.h"

namespace {

constexpr const char *NOT_REGULAR = "not a regular file";
constexpr int NAME_TRIES = 100;  // fresh names tried before giving up

#ifdef __EMSCRIPTEN__
// The browser's file systems have no unnamed files (nor hard links).
int unnamedAllowed = 0;
#else
int unnamedAllowed = 1;
#endif

std::string failure(const std::string &path, int err) { return path + ": " + std::strerror(err); }

// The directory part of path including its final slash, or "" for a bare name.
std::string directoryOf(const std::string &path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string baseOf(const std::string &path) { return path.substr(directoryOf(path).size()); }

// The contents of the symlink at path. Returns 1, or 0 with errno set.
int readLink(const std::string &path, std::string *out) {
  std::string buffer(256, '\0');
  for (;;) {
    ssize_t n = readlink(path.c_str(), buffer.data(), buffer.size());
    if (n < 0) return 0;
    if (static_cast<size_t>(n) < buffer.size()) {
      buffer.resize(static_cast<size_t>(n));
      *out = buffer;
      return 1;
    }
    buffer.resize(buffer.size() * 2);
  }
}

// Follows symlinks from path to the name that is not a link (or does not
// exist yet). Returns 1, or 0 with errno set.
int resolveTarget(const std::string &path, std::string *target) {
  std::string current = path;
  for (int hops = 0; hops < 40; hops++) {
    struct stat st;
    if (lstat(current.c_str(), &st) != 0) {
      if (errno != ENOENT) return 0;
      *target = current;  // a new file, possibly named by a dangling link
      return 1;
    }
    if (!S_ISLNK(st.st_mode)) {
      *target = current;
      return 1;
    }
    std::string link;
    if (!readLink(current, &link)) return 0;
    if (link.empty()) {
      errno = ENOENT;
      return 0;
    }
    current = link[0] == '/' ? link : directoryOf(current) + link;
  }
  errno = ELOOP;
  return 0;
}

mode_t currentUmask() {
#ifdef __EMSCRIPTEN__
  return 022;  // the browser's umask() answers 0777, which would make every new file unreadable
#endif
  mode_t mask = umask(0);
  umask(mask);
  return mask;
}

// Links the unnamed file fd as name in dirFd (which must not exist). Without
// the privilege AT_EMPTY_PATH asks for, /proc's link to the descriptor does it.
int linkUnnamed(int fd, int dirFd, const char *name) {
  if (linkat(fd, "", dirFd, name, AT_EMPTY_PATH) == 0) return 0;
  if (errno != ENOENT && errno != EPERM) return -1;
  char proc[40];
  std::snprintf(proc, sizeof proc, "/proc/self/fd/%d", fd);
  return linkat(AT_FDCWD, proc, dirFd, name, AT_SYMLINK_FOLLOW);
}

// Puts a fresh listed temporary name in f->dirFd with make(name), which
// returns 1 when the name now exists. Names already taken are skipped.
// Returns 1 with the name in f->temp, or 0 with errno set.
template <class Make>
int takeFreshName(SafeFile *f, Make make) {
  for (int tries = 0; tries < NAME_TRIES; tries++) {
    std::string name = temporaryName();
    f->slot = listTemporary(f->dirFd, name);
    if (make(name.c_str())) {
      f->temp = name;
      return 1;
    }
    int err = errno;
    unlistTemporary(f->slot);
    f->slot = -1;
    errno = err;
    if (errno != EEXIST) return 0;
  }
  return 0;
}

// Creates the new file in f->dirFd: unnamed when the file system allows it
// (and the file can be linked later), else under a fresh listed name.
// Returns 1, or 0 with errno set.
int createTemporary(SafeFile *f) {
  if (unnamedAllowed && (geteuid() == 0 || access("/proc/self/fd", X_OK) == 0)) {
    f->fd = openat(f->dirFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (f->fd >= 0) return 1;
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return 0;
  }
  return takeFreshName(f, [f](const char *name) {
    f->fd = openat(f->dirFd, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    return f->fd >= 0;
  });
}

// Gives the unnamed new file a fresh listed temporary name.
int nameTemporary(SafeFile *f) {
  return takeFreshName(f, [f](const char *name) { return linkUnnamed(f->fd, f->dirFd, name) == 0; });
}

// Opens the directory holding target (read-only so it can be synced; a
// directory we may only search will do without the sync).
int openDirectory(const std::string &target) {
  std::string dir = directoryOf(target);
  const char *name = dir.empty() ? "." : dir.c_str();
  int fd = open(name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0 && errno == EACCES) fd = open(name, O_PATH | O_DIRECTORY | O_CLOEXEC);
  return fd;
}

// The part both opens share: the directory, stale temporaries cleared, the
// new file made and given its mode. Returns 1, or 0 with *error set.
int prepare(const char *path, const std::string &target, const struct stat *existing, SafeFile *f, std::string *error) {
  f->dirFd = openDirectory(target);
  if (f->dirFd < 0) {
    *error = failure(path, errno);
    return 0;
  }
  f->name = baseOf(target);
  removeStaleTemporaries(f->dirFd);
  if (!createTemporary(f)) {
    *error = failure(path, errno);
    abandonSafeFile(f);
    return 0;
  }
  mode_t mode = existing ? (existing->st_mode & 07777) : (0666 & ~currentUmask());
  if (fchmod(f->fd, mode) != 0) {
    *error = failure(path, errno);
    abandonSafeFile(f);
    return 0;
  }
  // Keep the owner when someone else's file is replaced; only possible with
  // the privilege to give files away, so a refusal is not an error.
  if (existing && (existing->st_uid != geteuid() || existing->st_gid != getegid()) &&
      fchown(f->fd, existing->st_uid, existing->st_gid) != 0) {
    // the new file stays ours
  }
  return 1;
}

// Fails the commit: the temporary goes, *error and errno say why.
int failCommit(SafeFile *f, int err, const char *reason, std::string *error) {
  *error = f->path + ": " + (reason ? reason : std::strerror(err));
  abandonSafeFile(f);
  errno = err;
  return 0;
}

// What is at the target's name now may be replaced: nothing, or a regular
// file (the one seen when opening, or another put there since).
const char *replaceableNow(const SafeFile *f, int *err) {
  struct stat st;
  if (fstatat(f->dirFd, f->name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    *err = errno;
    return errno == ENOENT ? nullptr : std::strerror(errno);
  }
  *err = EPERM;
  if (S_ISDIR(st.st_mode)) {
    *err = EISDIR;
    return std::strerror(EISDIR);
  }
  return S_ISREG(st.st_mode) ? nullptr : NOT_REGULAR;
}

// Renames from to to in dirFd only when nothing is at to. Returns 0, or -1
// with errno set (EEXIST when something is there).
int renameNoReplace(int dirFd, const char *from, const char *to) {
#ifdef __EMSCRIPTEN__
  // One program alone in its files: nothing can come between the look and
  // the rename.
  struct stat st;
  if (fstatat(dirFd, to, &st, AT_SYMLINK_NOFOLLOW) == 0) {
    errno = EEXIST;
    return -1;
  }
  return renameat(dirFd, from, dirFd, to);
#else
  int moved = renameat2(dirFd, from, dirFd, to, RENAME_NOREPLACE);
  if (moved != 0 && errno == EINVAL) {  // a file system without it: link, then drop the temporary
    moved = linkat(dirFd, from, dirFd, to, 0);
    if (moved == 0) unlinkat(dirFd, from, 0);
  }
  return moved;
#endif
}

}  // namespace

SafeFile::~SafeFile() { abandonSafeFile(this); }

void setUnnamedTemporaries(int allowed) { unnamedAllowed = allowed; }

int openSafeFile(const char *path, SafeFile *f, std::string *error) {
  abandonSafeFile(f);
  f->path = path;
  f->createOnly = 0;
  std::string target;
  if (!resolveTarget(path, &target)) {
    *error = failure(path, errno);
    return 0;
  }
  struct stat st;
  int exists = stat(target.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) {
    *error = failure(path, EISDIR);
    return 0;
  }
  if (exists && !S_ISREG(st.st_mode)) {
    *error = std::string(path) + ": " + NOT_REGULAR;
    return 0;
  }
  if (exists && access(target.c_str(), W_OK) != 0) {
    *error = failure(path, errno);
    return 0;
  }
  return prepare(path, target, exists ? &st : nullptr, f, error);
}

int openNewFile(const char *path, SafeFile *f, std::string *error) {
  abandonSafeFile(f);
  f->path = path;
  f->createOnly = 1;
  struct stat st;
  int exists = lstat(path, &st) == 0;
  if (exists || errno != ENOENT) {
    *error = failure(path, exists ? EEXIST : errno);
    return 0;
  }
  return prepare(path, path, nullptr, f, error);
}

int commitSafeFile(SafeFile *f, std::string *error) {
  if (f->fd < 0) return failCommit(f, EBADF, nullptr, error);
  if (fsync(f->fd) != 0) return failCommit(f, errno, nullptr, error);
  const char *name = f->name.c_str();
  int linked = 0;  // the new file holds the target's name already
  if (f->temp.empty()) {
    // Straight to the name when nothing is there; else by way of a temporary.
    if (linkUnnamed(f->fd, f->dirFd, name) == 0)
      linked = 1;
    else if (errno != EEXIST || f->createOnly)
      return failCommit(f, errno, nullptr, error);
    else if (!nameTemporary(f))
      return failCommit(f, errno, nullptr, error);
  }
  if (close(f->fd) != 0) {
    int err = errno;
    f->fd = -1;
    if (linked) unlinkat(f->dirFd, name, 0);
    return failCommit(f, err, nullptr, error);
  }
  f->fd = -1;
  if (!linked) {
    int err = 0;
    int moved;
    if (f->createOnly) {
      moved = renameNoReplace(f->dirFd, f->temp.c_str(), name);
    } else {
      // Someone may have put a node in the file's place since it was opened.
      const char *refusal = replaceableNow(f, &err);
      if (refusal) return failCommit(f, err, refusal, error);
      moved = renameat(f->dirFd, f->temp.c_str(), f->dirFd, name);
    }
    if (moved != 0) return failCommit(f, errno, nullptr, error);
    unlistTemporary(f->slot);
    f->slot = -1;
    f->temp.clear();
  }
  // Make the name itself durable; a directory that cannot be synced still
  // holds the new file, so this is best effort.
  fsync(f->dirFd);
  close(f->dirFd);
  f->dirFd = -1;
  return 1;
}

void abandonSafeFile(SafeFile *f) {
  if (f->fd >= 0) close(f->fd);
  f->fd = -1;
  if (!f->temp.empty() && f->dirFd >= 0) unlinkat(f->dirFd, f->temp.c_str(), 0);
  unlistTemporary(f->slot);
  f->slot = -1;
  f->temp.clear();
  if (f->dirFd >= 0) close(f->dirFd);
  f->dirFd = -1;
}

int replaceUserFile(const char *path, const std::string &contents, std::string *error) {
  SafeFile file;
  if (!openSafeFile(path, &file, error)) return 0;
  if (!writeAll(file.fd, contents.data(), contents.size())) return failCommit(&file, errno, nullptr, error);
  return commitSafeFile(&file, error);
}

int writeAll(int fd, const void *data, size_t size) {
  const char *p = static_cast<const char *>(data);
  while (size > 0) {
    ssize_t n = write(fd, p, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return 0;
    }
    if (n == 0) {
      errno = EIO;
      return 0;
    }
    p += n;
    size -= static_cast<size_t>(n);
  }
  return 1;
}

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

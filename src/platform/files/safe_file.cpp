// safe_file.cpp - the temporary-and-rename way of writing a user's file:
// symlink chains resolved by hand, the old mode and owner carried over,
// everything synced before the rename.
#include "platform/files/safe_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string failure(const std::string &path, int err) { return path + ": " + std::strerror(err); }

// The directory part of path including its final slash, or "" for a bare name.
std::string directoryOf(const std::string &path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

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
  mode_t mask = umask(0);
  umask(mask);
  return mask;
}

}  // namespace

int openSafeFile(const char *path, SafeFile *f, std::string *error) {
  *f = SafeFile{};
  std::string target;
  if (!resolveTarget(path, &target)) {
    *error = failure(path, errno);
    return 0;
  }
  struct stat st;
  bool exists = stat(target.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) {
    *error = failure(path, EISDIR);
    return 0;
  }
  if (exists && access(target.c_str(), W_OK) != 0) {
    *error = failure(path, errno);
    return 0;
  }
  size_t slash = target.rfind('/');
  std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  std::string temp = directoryOf(target) + "." + base + ".XXXXXX";
  int fd = mkostemp(temp.data(), O_CLOEXEC);  // O_CREAT | O_EXCL: never through a link
  if (fd < 0) {
    *error = failure(path, errno);
    return 0;
  }
  mode_t mode = exists ? (st.st_mode & 07777) : (0666 & ~currentUmask());
  if (fchmod(fd, mode) != 0) {
    int err = errno;
    close(fd);
    unlink(temp.c_str());
    *error = failure(path, err);
    return 0;
  }
  // Keep the owner when someone else's file is replaced; only possible with
  // the privilege to give files away, so a refusal is not an error.
  if (exists && (st.st_uid != geteuid() || st.st_gid != getegid()) && fchown(fd, st.st_uid, st.st_gid) != 0) {
    // the new file stays ours
  }
  f->target = target;
  f->temp = temp;
  f->fd = fd;
  return 1;
}

int commitSafeFile(SafeFile *f, std::string *error) {
  int failed = 0;
  if (fsync(f->fd) != 0) failed = errno;
  if (close(f->fd) != 0 && !failed) failed = errno;
  f->fd = -1;
  if (!failed && rename(f->temp.c_str(), f->target.c_str()) != 0) failed = errno;
  if (failed) {
    unlink(f->temp.c_str());
    f->temp.clear();
    *error = failure(f->target, failed);
    return 0;
  }
  f->temp.clear();
  // Make the rename itself durable; a directory that cannot be synced still
  // holds the new file, so this is best effort.
  std::string dir = directoryOf(f->target);
  int dirFd = open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    fsync(dirFd);
    close(dirFd);
  }
  return 1;
}

void abandonSafeFile(SafeFile *f) {
  if (f->fd >= 0) close(f->fd);
  f->fd = -1;
  if (!f->temp.empty()) unlink(f->temp.c_str());
  f->temp.clear();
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

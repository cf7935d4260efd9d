// live_temporaries.cpp - the list of named temporaries a fatal signal
// removes, their names, and the removal of those a killed run left behind.
#include "platform/files/live_temporaries.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char *PREFIX = ".meshview-";
constexpr size_t PREFIX_LENGTH = 10;
constexpr size_t SUFFIX_LENGTH = 6;
constexpr const char *LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int SLOTS = 16;
constexpr size_t NAME_SIZE = 40;  // PREFIX, a pid, '-', the suffix and the NUL

// A slot is in use while dirFd is not -1; the name is written before dirFd
// is set and dirFd cleared before the slot is reused, so a handler that
// interrupts either sees a whole name or nothing.
struct Slot {
  std::atomic<int> dirFd{-1};
  char name[NAME_SIZE];
};
Slot slots[SLOTS];

// The process id a name of ours carries, or 0 when the name is not ours.
long ownerOf(const char *name) {
  if (std::strncmp(name, PREFIX, PREFIX_LENGTH) != 0) return 0;
  const char *digits = name + PREFIX_LENGTH;
  char *end = nullptr;
  long pid = std::strtol(digits, &end, 10);
  if (end == digits || *digits < '1' || *digits > '9' || *end != '-') return 0;
  const char *suffix = end + 1;
  if (std::strlen(suffix) != SUFFIX_LENGTH || std::strspn(suffix, LETTERS) != SUFFIX_LENGTH) return 0;
  return pid;
}

}  // namespace

int listTemporary(int dirFd, const std::string &name) {
  if (name.size() >= NAME_SIZE) return -1;
  for (int k = 0; k < SLOTS; k++) {
    if (slots[k].dirFd.load() != -1) continue;
    std::memcpy(slots[k].name, name.c_str(), name.size() + 1);
    slots[k].dirFd.store(dirFd);
    return k;
  }
  return -1;
}

void unlistTemporary(int slot) {
  if (slot >= 0 && slot < SLOTS) slots[slot].dirFd.store(-1);
}

void removeLiveTemporaries() {
  for (Slot &slot : slots) {
    int dirFd = slot.dirFd.load();
    if (dirFd != -1) unlinkat(dirFd, slot.name, 0);
  }
}

std::string temporaryName() {
  std::string name = PREFIX + std::to_string(getpid()) + "-";
  // Random letters: bytes of 248 and over are skipped so that each letter is
  // as likely; should the system give no random bytes, a counter does.
  static unsigned fallback;
  size_t added = 0;
  while (added < SUFFIX_LENGTH) {
    unsigned char random[32];
    if (getentropy(random, sizeof random) != 0)
      for (unsigned char &r : random) r = static_cast<unsigned char>(fallback++ % 248);
    for (size_t i = 0; i < sizeof random && added < SUFFIX_LENGTH; i++)
      if (random[i] < 248) name += LETTERS[random[i] % 62], added++;
  }
  return name;
}

void removeStaleTemporaries(int dirFd) {
  int listFd = openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listFd < 0) return;
  DIR *dir = fdopendir(listFd);
  if (!dir) {
    close(listFd);
    return;
  }
  while (dirent *entry = readdir(dir)) {
    long pid = ownerOf(entry->d_name);
    if (pid == 0 || pid == getpid()) continue;
    struct stat st;
    if (fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid())
      continue;
    if (kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;  // its process may still be saving
    unlinkat(dirFd, entry->d_name, 0);
  }
  closedir(dir);
}

namespace {
void removeAndEnd(int sig) {
  removeLiveTemporaries();
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}
}  // namespace

void removeTemporariesOnEndingSignals() {
  for (int sig : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGSEGV,
                  SIGBUS, SIGFPE, SIGILL, SIGABRT})
    std::signal(sig, removeAndEnd);
  std::signal(SIGXFSZ, SIG_IGN);
}

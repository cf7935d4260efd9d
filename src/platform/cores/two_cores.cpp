// two_cores.cpp - the helper thread behind onTwoCores: started on the first
// split, then parked between splits on a condition variable, and left to
// end with the process. A process made by fork has no helper (only the
// thread that forked goes on), so there each split runs on the caller.
#include "platform/cores/two_cores.h"

#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

struct Helper {
  std::mutex lock;
  std::condition_variable wake, finished;
  const std::function<void(int)> *work = nullptr;  // the half to run, until it has run
  std::mutex busy;                                 // held by the thread whose split is running
  pid_t owner = 0;                                 // the process the thread runs in
};

void helperLoop(Helper *helper) {
  std::unique_lock<std::mutex> held(helper->lock);
  for (;;) {
    helper->wake.wait(held, [helper] { return helper->work != nullptr; });
    (*helper->work)(1);
    helper->work = nullptr;
    helper->finished.notify_one();
  }
}

// The helper, made on first use; never destroyed, as its thread never ends.
Helper *helperOrNull() {
  static Helper *const helper = []() -> Helper * {
    if (std::thread::hardware_concurrency() < 2) return nullptr;
    Helper *made = new Helper;
    made->owner = getpid();
    try {
      std::thread(helperLoop, made).detach();
    } catch (const std::system_error &) {
      delete made;
      return nullptr;
    }
    return made;
  }();
  return helper && helper->owner == getpid() ? helper : nullptr;
}

}  // namespace

void onTwoCores(const std::function<void(int half)> &work) {
  Helper *helper = helperOrNull();
  std::unique_lock<std::mutex> alone;
  if (helper) alone = std::unique_lock<std::mutex>(helper->busy, std::try_to_lock);
  if (!helper || !alone.owns_lock()) {
    work(0);
    work(1);
    return;
  }
  {
    std::lock_guard<std::mutex> held(helper->lock);
    helper->work = &work;
  }
  helper->wake.notify_one();
  work(0);
  std::unique_lock<std::mutex> held(helper->lock);
  helper->finished.wait(held, [helper] { return helper->work == nullptr; });
}

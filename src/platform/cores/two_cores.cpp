// two_cores.cpp - the helper thread behind onTwoCores: started on the first
// split and never ended. Between splits it watches for the next one for a
// millisecond, as a frame's splits, and the frames of a turning graph, come
// in quick succession and waking a sleeping thread costs tens of
// microseconds here; then it sleeps on a condition variable. The caller
// likewise watches for the helper's half to finish before it sleeps, and
// runs that half itself if the helper has not begun it. A process made by
// fork has no helper (only the thread that forked goes on), so there each
// split runs on the caller.
#include "platform/cores/two_cores.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

using Work = std::function<void(int)>;

// A split's second half is posted for the helper; whichever of the helper
// and the caller (done with its own half) takes it first runs it, so that a
// helper slow to wake costs no more than running both halves in turn.
enum HalfState { kIdle, kPosted, kRunning };

struct Helper {
  std::mutex lock;
  std::condition_variable wake, finished;
  std::atomic<int> state{kIdle};
  const Work *work = nullptr;  // the half posted, set before the state says so
  double took = 0;             // how long the helper took over it, in seconds, once idle again
  std::mutex busy;             // held by the thread whose split is running
  pid_t owner = 0;             // the process the thread runs in
};

constexpr std::chrono::microseconds kWatch{1000};

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Watches cond for up to kWatch; whether it came true.
template <class Cond>
bool watchFor(Cond &&cond) {
  const auto until = std::chrono::steady_clock::now() + kWatch;
  for (int round = 0;; ++round) {
    if (cond()) return true;
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
    if (round % 64 == 63 && std::chrono::steady_clock::now() > until) return false;
  }
}

void helperLoop(Helper *helper) {
  for (;;) {
    auto posted = [helper] { return helper->state.load(std::memory_order_acquire) == kPosted; };
    if (!watchFor(posted)) {
      std::unique_lock<std::mutex> held(helper->lock);
      helper->wake.wait(held, posted);
    }
    int expected = kPosted;
    if (!helper->state.compare_exchange_strong(expected, kRunning, std::memory_order_acq_rel)) continue;
    const auto start = std::chrono::steady_clock::now();
    (*helper->work)(1);
    helper->took = secondsSince(start);
    {
      std::lock_guard<std::mutex> held(helper->lock);
      helper->state.store(kIdle, std::memory_order_release);
    }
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

HalvesTimes onTwoCores(const std::function<void(int half)> &work) {
  Helper *helper = helperOrNull();
  std::unique_lock<std::mutex> alone;
  if (helper) alone = std::unique_lock<std::mutex>(helper->busy, std::try_to_lock);
  const auto start = std::chrono::steady_clock::now();
  if (!helper || !alone.owns_lock()) {
    work(0);
    const double first = secondsSince(start);
    const auto middle = std::chrono::steady_clock::now();
    work(1);
    return {first, secondsSince(middle)};
  }
  {
    std::lock_guard<std::mutex> held(helper->lock);
    helper->work = &work;
    helper->state.store(kPosted, std::memory_order_release);
  }
  helper->wake.notify_one();
  work(0);
  const double first = secondsSince(start);
  int expected = kPosted;
  if (helper->state.compare_exchange_strong(expected, kIdle, std::memory_order_acq_rel)) {
    const auto middle = std::chrono::steady_clock::now();  // the helper had not begun: taken back
    work(1);
    return {first, secondsSince(middle)};
  }
  auto idle = [helper] { return helper->state.load(std::memory_order_acquire) == kIdle; };
  if (!watchFor(idle)) {
    std::unique_lock<std::mutex> held(helper->lock);
    helper->finished.wait(held, idle);
  }
  return {first, helper->took};
}

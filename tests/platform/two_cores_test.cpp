// two_cores_test.cpp - work split in two: each half runs once with its own
// number, on two threads where the machine has two cores, and a split made
// within a split, from two threads at once or in a forked process still
// runs both halves and returns.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/cores/two_cores.h"

// With little work the caller may run the second half itself before the
// helper wakes. A first half that waits (up to two seconds) for the second
// to begin gives the helper time to take it, where there are two cores.
TEST(TwoCores, EachHalfRunsOnceWithItsNumberBeforeTheSplitReturns) {
  for (int firstWaits : {0, 1})
    for (int round = 0; round < 100; ++round) {
      int runs[2] = {0, 0};
      std::thread::id threads[2];
      std::atomic<bool> secondBegun{false};
      (void)onTwoCores([&](int half) {
        ASSERT_TRUE(half == 0 || half == 1);
        if (half == 1) secondBegun = true;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (half == 0 && firstWaits && !secondBegun && std::chrono::steady_clock::now() < until) {
        }
        ++runs[half];
        threads[half] = std::this_thread::get_id();
      });
      ASSERT_EQ(runs[0], 1);
      ASSERT_EQ(runs[1], 1);
      EXPECT_EQ(threads[0], std::this_thread::get_id());
      if (firstWaits && std::thread::hardware_concurrency() >= 2) {
        EXPECT_NE(threads[1], threads[0]) << "round " << round;
      }
    }
}

TEST(TwoCores, ASplitWithinASplitRunsBothItsHalvesOnItsThread) {
  std::atomic<int> inner{0};
  onTwoCores([&](int) {
    std::thread::id here = std::this_thread::get_id();
    onTwoCores([&](int) {
      EXPECT_EQ(std::this_thread::get_id(), here);
      ++inner;
    });
  });
  EXPECT_EQ(inner.load(), 4);
}

TEST(TwoCores, SplitsFromTwoThreadsAtOnceAllFinish) {
  std::atomic<long> total{0};
  auto splitter = [&] {
    for (int round = 0; round < 500; ++round) onTwoCores([&](int half) { total += half + 1; });
  };
  std::thread other(splitter);
  splitter();
  other.join();
  EXPECT_EQ(total.load(), 2L * 500 * 3);
}

TEST(TwoCores, AForkedProcessStillSplits) {
  onTwoCores([](int) {});  // the helper is running in this process
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    alarm(10);  // a split waiting for a helper that is not there ends here
    int runs = 0;
    onTwoCores([&](int) { ++runs; });
    _exit(runs == 2 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the forked split did not return";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(TwoCores, GivesHowLongEachHalfTook) {
  for (int slow : {0, 1}) {
    const HalvesTimes took = onTwoCores([&](int half) {
      if (half == slow) std::this_thread::sleep_for(std::chrono::milliseconds(30));
    });
    const double slowTook = slow == 0 ? took.first : took.second, fastTook = slow == 0 ? took.second : took.first;
    EXPECT_GE(slowTook, 0.03) << "half " << slow;
    EXPECT_LT(fastTook, slowTook) << "half " << slow;
  }
}

// The split moves toward the half that took less, two rows at a time,
// not for a difference of a few per cent, and not beyond the bound.
TEST(TwoCores, TheSplitMovesTowardEvenHalves) {
  struct Case {
    int shift;
    HalvesTimes took;
    int most, expected;
  };
  const Case cases[] = {
      {0, {1.0, 1.0}, 10, 0},    {0, {2.0, 1.0}, 10, -2},  {0, {1.0, 2.0}, 10, 2},
      {0, {1.04, 1.0}, 10, 0},   {0, {1.0, 1.04}, 10, 0},  {9, {1.0, 2.0}, 10, 10},
      {-9, {2.0, 1.0}, 10, -10}, {30, {1.0, 1.0}, 10, 10}, {4, {0.0, 0.0}, 10, 4},
  };
  for (const Case &c : cases)
    EXPECT_EQ(evenedShift(c.shift, c.took, c.most), c.expected)
        << c.shift << " after " << c.took.first << " and " << c.took.second;
}

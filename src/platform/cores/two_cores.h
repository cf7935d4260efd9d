// two_cores.h - work split in two halves that run at once, one on the
// caller's thread and one on a helper thread kept for the purpose, where
// the machine has a second core; one after the other where it has not (or
// in the browser's build, which has one thread).
#pragma once

#include <functional>

// Runs work(0) and work(1) and returns when both have finished. The two
// may run at the same time, so each must write only what is its own. Called
// again while a split is running (from another thread, or from within
// work), it runs both halves on the calling thread.
// Gives how long each half took, in seconds.
struct HalvesTimes {
  double first, second;
};
HalvesTimes onTwoCores(const std::function<void(int half)> &work);

// Work split at a row (or any other place) is best split where both halves
// take as long. Given how long they took, moves shift a step toward that:
// down when the first half took longer, up when the second did, within
// -most..most; a step small enough not to swing from frame to frame.
int evenedShift(int shift, HalvesTimes took, int most);

// two_cores_web.cpp - the browser's build has one thread: both halves of a
// split run on it, one after the other.
#include "platform/cores/two_cores.h"

#include <chrono>

HalvesTimes onTwoCores(const std::function<void(int half)> &work) {
  const auto start = std::chrono::steady_clock::now();
  work(0);
  const auto middle = std::chrono::steady_clock::now();
  work(1);
  return {std::chrono::duration<double>(middle - start).count(),
          std::chrono::duration<double>(std::chrono::steady_clock::now() - middle).count()};
}

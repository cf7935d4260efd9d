// two_cores_web.cpp - the browser's build has one thread: both halves of a
// split run on it, one after the other.
#include "platform/cores/two_cores.h"

void onTwoCores(const std::function<void(int half)> &work) {
  work(0);
  work(1);
}

// input_wait_test.cpp - the key wait of the terminal front end and the
// window-size signal: a resize that came just before the wait began (while
// the last picture was drawn) must end the wait, and the curses library's own
// handler must still hear of it.
#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/terminal/terminal_signals.h"

namespace {

volatile sig_atomic_t libraryHandlerCalls = 0;
void libraryHandler(int) { libraryHandlerCalls = libraryHandlerCalls + 1; }

TEST(InputWait, AResizeBeforeTheWaitEndsItAndReachesTheLibrarysHandler) {
  struct sigaction before {
  }, library{};
  library.sa_handler = libraryHandler;
  library.sa_flags = SA_RESTART;
  sigemptyset(&library.sa_mask);
  sigaction(SIGWINCH, &library, &before);
  watchWindowSize();
  watchWindowSize();  // a second start of the terminal must not chain to itself

  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  libraryHandlerCalls = 0;
  raise(SIGWINCH);  // handled now, before the wait
  EXPECT_EQ(libraryHandlerCalls, 1);
  EXPECT_EQ(waitForInput(fds[0], 3000), INPUT_INTERRUPTED);  // not a timeout (nor, with -1, for ever)
  EXPECT_EQ(waitForInput(fds[0], 0), INPUT_TIMEOUT);         // seen once

  ASSERT_EQ(write(fds[1], "k", 1), 1);
  EXPECT_EQ(waitForInput(fds[0], 3000), INPUT_READY);

  close(fds[0]);
  close(fds[1]);
  sigaction(SIGWINCH, &before, nullptr);
}

}  // namespace

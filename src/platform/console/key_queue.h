// key_queue.h - how a front end queues a key for the console's reader, the
// same for every front end. Apart from keys.h, whose names clash with
// curses.h's macros, so that the terminal can use it.
#pragma once

// Queues key on a front end's queue of codes (push_back of ints): the key
// itself, or for an extended key (0x80 and over) 0 and then its scan code,
// as the console's reader takes them.
template <class Queue>
void queueKeyCodes(Queue &codes, int key) {
  if (key >= 0x80) {
    codes.push_back(0);
    codes.push_back(key - 0x80);
  } else {
    codes.push_back(key);
  }
}

// graphing_state.h - the graphing layer's one state record: what graphing
// mode keeps between keys and mouse events.
#pragma once

// A drag with the left button, which turns the picture.
struct Drag {
  int active = 0;           // the left button went down in graphing mode and is held
  int column = 0, row = 0;  // where the last event of the drag was
  bool operator==(const Drag &) const = default;
};

struct GraphingState {
  int lastKey = 0;  // the last key taken, upper-cased; written by nextGraphingKey
  Drag drag;        // the drag in progress; written by graphingMouse
  bool operator==(const GraphingState &) const = default;
};

extern GraphingState graphingState;

// Restores graphingState to its start value: no key, no drag.
void resetGraphingState();

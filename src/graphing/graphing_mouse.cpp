// graphing_mouse.cpp - the mouse in graphing mode. A drag with the left
// button turns the view by the angle step per text cell it moves: a column
// to the right as the Right key, a row down as the Down key (and back). The
// wheel grows (up) or shrinks (down) all three axis factors by a tenth within
// the x, y and z keys' limits, whichever way those keys are set to go.
#include "graphing/graphing_mouse.h"

#include "platform/console/mouse.h"
#include "tui/tui.h"
#include "graphing/graphing_state.h"
#include "view/view_state.h"

namespace {

// Turns as `columns` presses of Right (Left when negative) and `rows`
// presses of Down (Up) would. Returns 1 when it turned.
int turnBy(int columns, int rows) {
  for (int i = 0; i < (columns < 0 ? -columns : columns); i++)
    turnView(TURN_AZIMUTH, columns > 0 ? TURN_ADD : TURN_SUBTRACT);
  for (int i = 0; i < (rows < 0 ? -rows : rows); i++) turnView(TURN_ELEVATION, rows > 0 ? TURN_ADD : TURN_SUBTRACT);
  if (columns == 0 && rows == 0) return 0;
  viewLayerState.view.reproject = 1;
  return 1;
}

// One step of all three axis factors, growing or shrinking; the x/y/z keys'
// direction is left as it was. Returns 1 when a factor changed.
int scaleAxes(int grow) {
  ViewState &v = viewLayerState.view;
  int16_t decrease = v.decrease;
  v.decrease = grow ? 0 : 1;
  int changed = 0;
  for (int axis = AXIS_X; axis <= AXIS_Z; axis++) changed |= stepAxisFactor(axis);
  v.decrease = decrease;
  return changed;
}

// Returns 1 when the event changed the view.
int apply(const MouseEvent &e) {
  switch (e.kind) {
    case MOUSE_PRESS:
      if (e.button == 1) graphingState.drag = Drag{1, e.column, e.row};
      return 0;
    case MOUSE_DRAG:
    case MOUSE_RELEASE: {
      if (!graphingState.drag.active || (e.button != 1 && !(e.kind == MOUSE_RELEASE && e.button == 0))) return 0;
      int turned = turnBy(e.column - graphingState.drag.column, e.row - graphingState.drag.row);
      graphingState.drag.column = e.column;
      graphingState.drag.row = e.row;
      if (e.kind == MOUSE_RELEASE) graphingState.drag.active = 0;
      return turned;
    }
    case MOUSE_WHEEL_UP: return scaleAxes(1);
    case MOUSE_WHEEL_DOWN: return scaleAxes(0);
  }
  return 0;
}

}  // namespace

void resetGraphingMouse() { graphingState.drag = Drag(); }

int graphingMouse() {
  MouseEventsAccepted mouse;
  int changed = apply(lastMouseEvent());
  while (mouseEventWaiting()) {
    readKey();  // KEY_MOUSE
    changed |= apply(lastMouseEvent());
  }
  return changed;
}

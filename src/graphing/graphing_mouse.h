// graphing_mouse.h - the mouse in graphing mode: dragging with the left
// button turns the picture as the arrow keys do, the wheel scales all three
// axes at once.
#pragma once

// Forgets a drag in progress (on entering graphing mode).
void resetGraphingMouse();
// Carries out the mouse event just read as KEY_MOUSE and every mouse event
// already waiting behind it, so that motion which came during a frame is
// drawn once. Returns 1 when the picture must be drawn again.
int graphingMouse();

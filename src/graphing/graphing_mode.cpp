// graphing_mode.cpp - the Surface menu's Graph command: the picture of the
// current graph in the graphics mode, turned by the cursor keys, with axes,
// labels, axis scaling, continuous motion, printing and help, until Esc
// gives the text screen back.
#include "model/model_state.h"
#include "model/settings.h"
#include "platform/console/console.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/graphics_draw.h"
#include "platform/memory/memory.h"
#include "print/print.h"
#include "model/records.h"
#include "view/display_mode.h"
#include "view/fit_box.h"
#include "tui/tui.h"
#include "view/mesh.h"
#include "view/view_state.h"
#include "view/wire_frame.h"
#include "graphing/graphing_mode.h"
#include "graphing/picture_save.h"
#include "graphing/view_store.h"
#include "view/kept_view.h"
#include "view/starting_view.h"
#include "graphing/graphing_mouse.h"
#include "graphing/graphing_state.h"

namespace {

// 1 for the eight keys that turn the picture.
int isCursorKey(int key) {
  return key == KEY_UP || key == KEY_DOWN || key == KEY_LEFT || key == KEY_RIGHT || key == KEY_HOME || key == KEY_END ||
         key == KEY_PGUP || key == KEY_PGDN;
}

// Hiding the surfaces always leaves labelled axes; showing them again takes
// back only what hiding switched on.
void toggleGraph() {
  ViewState &v = viewLayerState.view;
  v.reproject = 1;
  v.showGraph = !v.showGraph;
  if (!v.showGraph && !v.showAxes) v.showAxes = v.axesForced = 1;
  if (!v.showGraph && !v.showLabels) v.showLabels = v.labelsForced = 1;
  if (v.showGraph && v.axesForced) v.axesForced = v.showAxes = 0;
  if (v.showGraph && v.labelsForced) v.labelsForced = v.showLabels = 0;
}

// After printing or help the graphics mode was switched on afresh: the
// pages must agree with drawPage again.
void realignPages() {
  if (!viewLayerState.view.doubleBuffer) return;
  setvisualpage(viewLayerState.view.drawPage);
  setactivepage(viewLayerState.view.drawPage);
}

void turnByKey(int key) {
  if (key == KEY_LEFT || key == KEY_HOME || key == KEY_END) turnView(TURN_AZIMUTH, TURN_SUBTRACT);
  if (key == KEY_RIGHT || key == KEY_PGUP || key == KEY_PGDN) turnView(TURN_AZIMUTH, TURN_ADD);
  if (key == KEY_UP || key == KEY_HOME || key == KEY_PGUP) turnView(TURN_ELEVATION, TURN_SUBTRACT);
  if (key == KEY_DOWN || key == KEY_END || key == KEY_PGDN) turnView(TURN_ELEVATION, TURN_ADD);
  viewLayerState.view.reproject = 1;
}

}  // namespace

int enterGraphingMode() {
  ViewState &v = viewLayerState.view;
  if (!currentGraphRecord()) {
    messageBox("No current graph");
    return 0;
  }
  v.textScreenCopy = static_cast<uint8_t *>(allocBlock(TEXT_SCREEN_BYTES));
  if (!v.textScreenCopy) {
    messageBox("Out of memory");
    return 0;
  }
  saveCells(1, 1, SCREEN_COLS, SCREEN_ROWS, v.textScreenCopy);
  v.drawPage = 0;
  v.doubleBuffer = modelState.settings.useDoubleBuffering && viewLayerState.twoPages ? 1 : 0;
  setUpStartingView();  // read while the text screen still shows
  setgraphmode(viewLayerState.graphMode);
  graphingState.lastKey = ' ';
  resetGraphingMouse();
  return 1;
}

int nextGraphingKey() {
  MouseEventsAccepted mouse;  // KEY_MOUSE: graphingMouse
  if (!(viewLayerState.view.continuous && graphingState.lastKey != 'C' && !keyWaiting())) {
    int key = readKey();
    graphingState.lastKey = key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key;
  }
  return graphingState.lastKey;
}

int graphingCommand(int key) {
  ViewState &v = viewLayerState.view;
  if (key == KEY_ESC) return GRAPHING_EXIT;
  // Every key but 'C' and the cursor keys ends continuous motion first.
  if (key != 'C' && !isCursorKey(key)) v.continuous = 0;

  int redraw = 1;
  switch (key) {
    case 'C': v.continuous = !v.continuous; break;
    case 'D': toggleGraph(); break;
    case 'A':
      if (v.showGraph) {
        v.showAxes = !v.showAxes;
        v.reproject = 1;
      }
      break;
    case 'R':
      v.reproject = 1;
      restoreDefaultView();
      break;
    case 'P':
      printGraph(v.textScreenCopy, v.showAxes);
      realignPages();
      v.reproject = 1;  // printing left the printer's positions in the meshes
      break;
    case 'L': v.showLabels = !v.showLabels; break;
    case 'S': savePictureCommand(); break;
    case 'I': v.showInfo = !v.showInfo; break;
    case 'F': redraw = fitAxisFactorsToCube(); break;
    case 'V':
      v.hiddenLines = !v.hiddenLines;
      v.reproject = 1;
      break;
    case KEY_ENTER:
      if (v.showLabels) v.decrease = !v.decrease;
      redraw = 0;
      break;
    case 'X':
    case 'Y':
    case 'Z':
      if (v.showLabels) stepAxisFactor(key == 'X' ? AXIS_X : key == 'Y' ? AXIS_Y : AXIS_Z);
      redraw = v.showLabels;
      break;
    case KEY_MOUSE: redraw = graphingMouse(); break;
    case KEY_F1:
    case 'H':
      showGraphHelp(v.textScreenCopy, v.showAxes, v.continuous, v.showGraph, v.showLabels, v.decrease);
      realignPages();
      break;
    default:
      if (isCursorKey(key))
        turnByKey(key);
      else
        redraw = 0;
      break;
  }
  return redraw ? GRAPHING_REDRAW : GRAPHING_KEEP;
}

int graphingPass() {
  ViewState &v = viewLayerState.view;
  drawFrame();
  if (v.doubleBuffer) {
    setvisualpage(v.drawPage);
    v.drawPage = static_cast<int16_t>(1 - v.drawPage);
    setactivepage(v.drawPage);
  }
  v.reproject = 0;
  for (;;) {
    int result = graphingCommand(nextGraphingKey());
    if (result != GRAPHING_KEEP) return result == GRAPHING_REDRAW;
  }
}

void leaveGraphingMode() {
  ViewState &v = viewLayerState.view;
  cleardevice();
  restorecrtmode();
  restoreCells(1, 1, SCREEN_COLS, SCREEN_ROWS, v.textScreenCopy);
  freeBlock(v.textScreenCopy);
  v.textScreenCopy = nullptr;
  if (keepViewOnLeaving()) storeGraphViews();
}

void graphingMode() {
  if (!enterGraphingMode()) return;
  while (graphingPass()) cleardevice();
  leaveGraphingMode();
}

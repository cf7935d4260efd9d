// print_command.cpp - the print command of graphing mode: asks the quality,
// sets the view up for the printer's dot raster, projects the surfaces for
// it, sends the page band by band (axes, then every surface) and puts the
// screen's view and the graphics mode back, whichever way the job ends.
#include "model/model_state.h"
#include "model/settings.h"
#include "platform/console/console.h"
#include "platform/graphics/graphics.h"
#include "platform/ports/printer_port.h"
#include "print/print.h"
#include "view/axis_tips.h"
#include "view/hidden_frame.h"
#include "model/records.h"
#include "view/display_mode.h"
#include "tui/choice_list.h"
#include "tui/tui.h"
#include "view/view_state.h"

void bandSurface(const Graph *g, int slot, int first, int last) {
  const Surface *s = g->surfaces[slot];
  const MeshBuffer *m = meshBuffer(slot);
  bandGrid(m->sx, m->sy, lastMeshNode(s->dataPoints), lastMeshNode(s->yDataPoints), s->xSkip, s->ySkip, first, last);
}

namespace {
// The three axes from the picture's origin to the projections of (R, 0, 0),
// (0, R, 0) and (0, 0, R), R the graph's radius; with hidden lines only
// their seen dots, from depth 0 at the origin.
void bandAxes(int hiding, int first, int last) {
  const ViewState &v = viewLayerState.view;
  for (int k = AXIS_X; k <= AXIS_Z; k++) {
    AxisTip tip = axisTip(k);
    int tipX = static_cast<int>(tip.x), tipY = static_cast<int>(tip.y);
    if (hiding)
      bandSeenSegment(v.centreX, v.centreY, 0.0f, tipX, tipY, tip.depth, first, last);
    else
      bandLine(v.centreX, v.centreY, tipX, tipY, first, last);
  }
}

// Back to the screen: the graphics mode of the run and the view for its size.
void backToScreen() {
  closePrinterPort();
  setgraphmode(viewLayerState.graphMode);
  viewOnSurface(getmaxx(), getmaxy());
}
}  // namespace

int printBands(int showAxes) {
  const PrintMode &mode = *printState.printJob.mode;
  const Graph *g = currentGraphRecord();
  int rows = 8 * mode.passes, aborted = 0;
  InfoBox info{};
  if (viewLayerState.view.showInfo) {
    int scaleX, scaleY;
    infoBoxScale(&scaleX, &scaleY);
    info = layoutInfoBox(scaleX, scaleY, viewLayerState.view.useColour);
  }
  int hiding = viewLayerState.view.hiddenLines;
  if (hiding) buildHiddenLineBuffer(const_cast<Graph *>(g), 1);  // the page always shows the surfaces
  for (int b = 0; b < PAGE_BANDS && !aborted; b++) {
    clearBand();
    int first = b * rows + 1, last = (b + 1) * rows;
    if (showAxes) bandAxes(hiding, first, last);
    for (int slot = 0; slot < g->surfaceCount; slot++)
      hiding ? bandHiddenSurface(g, slot, first, last) : bandSurface(g, slot, first, last);
    if (viewLayerState.view.showInfo) bandInfoBox(info, first, last);
    aborted = mode.sendBand() == PRINT_ABORTED || escapeWaiting(0);
  }
  ejectPage();
  return aborted ? PRINT_ABORTED : 0;
}

void printGraph(const uint8_t *textScreenCopy, int showAxes) {
  restorecrtmode();
  restoreCells(1, 1, SCREEN_COLS, SCREEN_ROWS, textScreenCopy);
  const char *qualities[PRINT_MODE_COUNT];
  int count = qualityEntries(modelState.settings.printerType, qualities);
  if (count == 0) {
    messageBox("Printer type is not set");
    setgraphmode(viewLayerState.graphMode);
    return;
  }
  int choice = chooseFromList("Print Quality:", count, qualities);
  if (choice == CHOICE_ESC) {
    setgraphmode(viewLayerState.graphMode);
    return;
  }
  const PrintMode *mode = findPrintMode(modelState.settings.printerType, choice);
  if (!mode) {
    messageBox("Error selecting printer mode");
    backToScreen();
    return;
  }
  selectPrintMode(mode);
  viewOnSurface(mode->rasterWidth, mode->rasterHeight);
  if (modelState.settings.printerPort < 0 || modelState.settings.printerPort >= PORT_COUNT) {
    messageBox("printer port not set");
    backToScreen();
    return;
  }
  printState.printJob.printerPort = modelState.settings.printerPort;

  // The notice stays up until the job ends; the graphics mode then covers it,
  // so its window is dropped without putting the screen back.
  Window notice = openDialog(40, 8);
  moveCursor(5, 3);
  setAttribute(ATTR_DIALOG);
  consolePrint("Printing... Press ESC to Abort");
  hideCursor(ATTR_HIDDEN_RED);

  if (initPrinter()) {
    messageBox("Can't initialize printer");
    backToScreen();
    return;
  }
  Graph *g = currentGraphRecord();
  for (int slot = 0; slot < g->surfaceCount; slot++) {
    projectSurface(g, slot);
    if (escapeWaiting(0)) {
      backToScreen();
      return;
    }
  }
  printBands(showAxes);
  backToScreen();
}

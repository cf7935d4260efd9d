// print.h - printing the picture of the current graph from graphing mode:
// the print modes, the band buffer and its rasteriser, the five band writers
// and the printer output. Chief header of the print subsystem.
#pragma once
#include <cstdint>

#include "view/info_overlay.h"
#include "view/mesh.h"
#include "view/view_state.h"
#include "view/wire_frame.h"

struct Graph;
struct Settings;

constexpr int BAND_PLANES = 3;      // 8-pin passes (9-pin) or thirds of a 24-pin column
constexpr int BAND_COLUMNS = 2880;  // the widest raster
constexpr int PAGE_BANDS = 54;      // bands on every page
constexpr int PRINT_MODE_COUNT = 5;
constexpr int PRINT_ABORTED = 1;  // what a band writer returns after Escape

// One printer and quality: the dot raster that becomes the view's size, the
// number of 8-dot passes in a band, and the writer that sends a band.
struct PrintMode {
  int16_t printerType;   // Star9Pin or Star24Pin
  const char *quality;   // the entry of "Print Quality:"
  int16_t rasterWidth;   // dot columns of a line; the view's maxX while printing
  int16_t rasterHeight;  // dot rows of a page; the view's maxY while printing
  int16_t passes;        // 1: bands of 8 rows; 3: bands of 24 rows
  int (*sendBand)();     // 0 when sent, PRINT_ABORTED when Escape was pressed
};

// The modes, 9-pin draft and high, then 24-pin draft, medium and high.
extern const PrintMode printModes[PRINT_MODE_COUNT];

struct PrintJob {
  const PrintMode *mode;  // the mode being printed; set by selectPrintMode
  int16_t printerPort;    // 0 LPT1: .. 5 COM4:, where printerOut sends; set by printGraph
  bool operator==(const PrintJob &) const = default;
};

// The print layer's one state record (print_driver.cpp).
struct PrintState {
  PrintJob printJob = {&printModes[0], 0};  // the job under way; written by printGraph
  // The dots of one band: byte x of a plane holds the 8 dots one pass prints
  // in column x, bit 7 the upper dot. Written by the rasteriser, read by the
  // band writers.
  uint8_t bandBuffer[BAND_PLANES][BAND_COLUMNS] = {};
  int printerErrorShown = 0;  // the job has shown "Printer error"; cleared by initPrinter
  bool operator==(const PrintState &) const = default;
};

extern PrintState printState;

// Restores printState to its start value: no job (9-pin draft, LPT1:), the
// band buffer clear, no printer error shown (start-up and test fixtures).
void resetPrintState();

// --- Modes ----------------------------------------------------------------
// The mode of quality-list entry `entry` for printer type `printerType`, or
// null when there is none.
const PrintMode *findPrintMode(int printerType, int entry);
// The entries of "Print Quality:" for a printer type; their count, 0 for an
// unknown type.
int qualityEntries(int printerType, const char **entries);
void selectPrintMode(const PrintMode *mode);
// The serial parameter byte of the options: speed, parity, stop and data bits.
uint8_t serialParameterByte(const Settings &s);

// --- Printer output -------------------------------------------------------
// Sends one byte to the job's port. Returns 0, or PRINT_ABORTED once the
// printer failed (the first time in a job after showing "Printer error") or
// Escape was pressed while the port waited for a printer taking no bytes;
// the job's later bytes go nowhere.
int printerOut(uint8_t byte);
// Opens the job's port, checks and sets it up and sends the set-up bytes;
// Escape ends the job's waits for a printer that takes no bytes.
// Returns 0 when the printer is ready, 1 after showing "Printer error".
int initPrinter();
// Sends the end-of-page bytes and writes out everything held back, showing
// "Printer error" when the printer fails now and has not in this job.
void ejectPage();
// Reads every waiting key; 1 when one of them was Escape. With stopAtEscape
// the reading stops at the Escape.
int escapeWaiting(int stopAtEscape);

// --- The band rasteriser --------------------------------------------------
// Clears the columns of the job's raster in the three planes.
void clearBand();
// Sets the dot at column x of raster row y when y lies in first..last and x
// in the raster (dots of other columns are dropped).
void plotDot(int x, int y, int first, int last);
// Clears the dot at column x of raster row y, under the same conditions.
void eraseDot(int x, int y, int first, int last);
// Rasterises the segment (x1, y1)-(x2, y2) into the band first..last.
void bandLine(int x1, int y1, int x2, int y2, int first, int last);
// Rasterises the grid lines of n x m intervals held in screen planes sx, sy
// (node [i][j] at sx[i][j], sy[i][j]): every xSkip-th row and ySkip-th
// column, and the last ones always; no segment to or from a node whose sx is
// MESH_GAP (kept out of the picture).
void bandGrid(const int16_t (*sx)[MESH_NODES], const int16_t (*sy)[MESH_NODES], int n, int m, int xSkip, int ySkip,
              int first, int last);
// Rasterises the grid lines of the surface in slot `slot` of graph g, from
// the screen coordinates of its mesh buffer.
void bandSurface(const Graph *g, int slot, int first, int last);

// The information box's scale on the raster: the printer's dots per screen
// pixel across and down, rounded, at least 1.
void infoBoxScale(int *scaleX, int *scaleY);
// Rasterises the information box into the band first..last: its area cleared,
// its outline, the outline of every ramp cell when the ramp is shown, and
// its texts in the 8x8 font, each font pixel a block of scaleX x scaleY dots.
void bandInfoBox(const InfoBox &box, int first, int last);

// The same with hidden lines: only the dots no surface hides, through the
// depth raster built for the printer's raster. A segment's ends lie at
// depths d1 and d2.
void bandSeenSegment(int x1, int y1, float d1, int x2, int y2, float d2, int first, int last);
void bandHiddenSurface(const Graph *g, int slot, int first, int last);

// --- The band writers -----------------------------------------------------
int sendDraft9();
int sendHigh9();
int sendDraft24();
int sendMedium24();
int sendHigh24();

// --- The print command ----------------------------------------------------
// Builds and sends the 54 bands of the current graph's picture and ejects the
// page: the axes when showAxes is set, then every surface, then the
// information box when viewLayerState.view.showInfo is set. Returns 0, or
// PRINT_ABORTED when Escape stopped it (the page is ejected all the same).
int printBands(int showAxes);
// Prints the current graph's picture: asks the quality, sends the page band
// by band to the printer port of the options, then returns to graphics.
// textScreenCopy is graphing mode's saved text screen (shown behind the
// dialogs); showAxes says whether the axes are drawn.
void printGraph(const uint8_t *textScreenCopy, int showAxes);

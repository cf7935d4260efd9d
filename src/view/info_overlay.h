// info_overlay.h - the information box that 'I' shows in a corner of the
// picture: the angles, the axis factors and, with colour on, the height
// colours as a ramp between the graph's lowest and highest heights. The
// layout serves the screen and the printer's raster alike.
#pragma once

constexpr int INFO_LINES = 3;    // azimuth, elevation, axis factors
constexpr int INFO_TEXT = 32;    // room for one text of the box
constexpr int INFO_CORNERS = 4;  // the corners, in the order they are tried
constexpr int INFO_TOP_LEFT = 0;
constexpr int INFO_TOP_RIGHT = 1;
constexpr int INFO_BOTTOM_LEFT = 2;
constexpr int INFO_BOTTOM_RIGHT = 3;
constexpr int INFO_BOX_COLOUR = 15;  // outline and texts

// Where the box and its parts lie on the drawing surface (the screen, or the
// printer's raster while printing), in its pixels or dots. Texts are in the
// 8x8 font, each font pixel scaleX x scaleY dots; text positions are the
// top-left corners of their first cells.
struct InfoBox {
  int corner;                         // INFO_TOP_LEFT .. INFO_BOTTOM_RIGHT
  int left, top, right, bottom;       // the outline, corners included
  int scaleX, scaleY;                 // dots per font pixel
  char lines[INFO_LINES][INFO_TEXT];  // the texts, top to bottom
  int textX, lineY[INFO_LINES];
  int ramp;                              // 1: the ramp and its labels are shown
  int rampX, rampY;                      // top-left corner of the ramp's first cell
  int cellWidth, cellHeight;             // cell k spans rampX + k * cellWidth, cellWidth wide
  char low[INFO_TEXT], high[INFO_TEXT];  // lowest and highest height, under the ramp's ends
  int lowX, highX, labelY;
};

// The box for the current graph under the current view (viewLayerState.view's size,
// centre and coefficients), with the ramp when withRamp is set, placed in
// the corner whose box lies farthest from the axis tips and their letters.
InfoBox layoutInfoBox(int scaleX, int scaleY, int withRamp);

// The box of the given corner; layoutInfoBox chooses among these.
InfoBox infoBoxAt(int corner, int scaleX, int scaleY, int withRamp);

// Draws the box on the active page through the wire-frame kit: its area
// cleared, the outline and texts in white, the ramp in the height colours.
void drawInfoOverlay();

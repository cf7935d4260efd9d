// web_state.h - everything the web front end keeps, in one record shared by
// its files; resetWebState puts it back.
#pragma once
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/web/psf_font.h"

struct WebState {
  std::deque<int> codes;       // key and mouse codes the page passed on, oldest first
  CellFont font;               // the text screen's glyphs
  int fontRead = 0;            // 1 once the font file has been read (or found missing)
  uint32_t shownConsole = 0;   // consoleGeneration of the text screen shown
  unsigned shownGraphics = 0;  // graphicsVisibleGeneration of the page shown
  int textShown = 0;           // 1 when the canvas shows the text screen as of shownConsole
  int graphicsShown = 0;       // 1 when it shows the page as of shownGraphics
  double nextFrameMs = -1;     // when the next frame of continuous motion is due, -1 none yet
  double lastYieldMs = 0;      // when the browser last had its turn
  std::vector<uint8_t> image;  // the pixels last made for the canvas
};

extern WebState web;  // the one web front end

void resetWebState();

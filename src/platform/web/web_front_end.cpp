// web_front_end.cpp - the browser's front end: shows the text screen or the
// graphics page on the page's canvas, takes the keys and mouse events the
// page passes on (meshview_key, meshview_mouse), and gives the browser its
// turn wherever the program waits: for a key, when it asks whether a key is
// waiting in graphics (which paces continuous motion at
// gfx.options.framesPerSecond, as the terminal does), and every little while
// when it asks in text.
#include <emscripten.h>

#include <string>

#include "platform/console/console.h"
#include "platform/console/console_state.h"
#include "platform/console/frontend.h"
#include "platform/console/interactive_front_end.h"
#include "platform/console/key_queue.h"
#include "platform/console/mouse.h"
#include "platform/files/read_file.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/graphics_font.h"
#include "platform/script/headless.h"
#include "platform/web/screen_image.h"
#include "platform/web/web_host.h"
#include "platform/web/web_keys.h"
#include "platform/web/web_state.h"

namespace {
// The console font the page puts in the program's file system at start.
constexpr char FONT_PATH[] = "/meshview-font.psf";
constexpr size_t FONT_MAX_BYTES = 1 << 20;
// Asking for keys without waiting (continuous motion, printing) gives the
// browser its turn this often, so that its events and painting go on.
constexpr double YIELD_EVERY_MS = 20;

// The console font, or the graphics kit's 8x8 font with each row doubled
// when the page supplied none.
void readFont() {
  web.fontRead = 1;
  std::string bytes, error;
  if (readUserFile(FONT_PATH, FONT_MAX_BYTES, &bytes, &error) && readPsfFont(bytes, &web.font, &error)) return;
  for (int ch = 0; ch < 256; ch++)
    for (int y = 0; y < CELL_HEIGHT; y++) web.font.glyphs[ch][y] = static_cast<uint8_t>(graphicsGlyphRow(ch, y / 2));
}

void presentText() {
  if (web.textShown && web.shownConsole == con.generation) return;
  if (!web.fontRead) readFont();
  TextInfo info;
  readTextInfo(&info);
  drawTextScreen(web.font, info.winLeft + info.curX - 2, info.winTop + info.curY - 2, &web.image);
  hostShowImage(web.image.data(), TEXT_IMAGE_WIDTH, TEXT_IMAGE_HEIGHT);
  web.textShown = 1;
  web.graphicsShown = 0;
  web.shownConsole = con.generation;
}

void presentGraphics() {
  if (web.graphicsShown && web.shownGraphics == gfx.visibleGeneration) return;
  int width, height;
  drawGraphicsPage(&web.image, &width, &height);
  hostShowImage(web.image.data(), width, height);
  web.graphicsShown = 1;
  web.textShown = 0;
  web.shownGraphics = gfx.visibleGeneration;
}

void present() {
  if (graphicsActive())
    presentGraphics();
  else
    presentText();
}

void yieldTo(int ms) {
  hostSleep(ms);
  web.lastYieldMs = hostNowMs();
}

// Waits, giving the browser its turn, until the next graphics frame is due.
// Frames are due on a steady beat from the first of a run, so that a late
// wake-up is made up at the next frame; a run that fell a whole frame
// behind starts a new beat.
void waitForFrame() {
  if (gfx.options.framesPerSecond <= 0) return;
  double period = 1000.0 / gfx.options.framesPerSecond, now = hostNowMs();
  if (web.nextFrameMs < 0 || now > web.nextFrameMs + period) {
    web.nextFrameMs = now + period;
    yieldTo(0);
    return;
  }
  if (now < web.nextFrameMs) yieldTo(static_cast<int>(web.nextFrameMs - now));
  web.nextFrameMs += period;
}

class WebFrontEnd : public FrontEnd {
 public:
  int readCode() override {
    while (web.codes.empty()) {
      present();
      hostWaitForEvent(-1);
      web.lastYieldMs = hostNowMs();
    }
    int code = web.codes.front();
    web.codes.pop_front();
    return code;
  }
  int codeWaiting() override {
    // Asking for a key is where continuous motion is paced, whether its
    // frames come by page flips or are drawn on the page shown.
    if (graphicsActive()) {
      waitForFrame();
      presentGraphics();
    } else {
      presentText();
    }
    if (web.codes.empty() && hostNowMs() - web.lastYieldMs >= YIELD_EVERY_MS) yieldTo(0);
    return web.codes.empty() ? 0 : 1;
  }
  int peekCode() override { return web.codes.empty() ? -1 : web.codes.front(); }
  void waitSeconds(int seconds) override {
    present();
    if (seconds > 0) yieldTo(seconds * 1000);
  }
  void graphicsPageShown() override { presentGraphics(); }
  void graphicsEnded() override {
    web.textShown = 0;  // the text screen is drawn whole again
    presentText();
  }
  void stop() override {}
  void reset() override { resetWebState(); }
};
WebFrontEnd webFront;
}  // namespace

FrontEnd &interactiveFrontEnd() { return webFront; }

int interactiveFrontEndUsable(std::string *why) {
  if (hostHasPage()) return 1;
  *why = "needs its web page (web/serve), or --keys for a headless run";
  return 0;
}

// What the page calls (web/page.js).
extern "C" {
// A key pressed: name is KeyboardEvent.key, ctrl 1 with Control held.
EMSCRIPTEN_KEEPALIVE void meshview_key(const char *name, int ctrl) {
  int code = webKeyCode(name, ctrl != 0);
  if (code >= 0) queueKeyCodes(web.codes, code);
}

// A mouse event on the canvas, in text cells (0..79, 0..24): kind as
// MouseKind, button 1 left, 2 middle, 3 right, 4 and 5 the wheel.
EMSCRIPTEN_KEEPALIVE void meshview_mouse(int kind, int column, int row, int button) {
  web.codes.push_back(mouseCode(MouseEvent{static_cast<MouseKind>(kind), column, row, button}));
}

// The text screen as 25 lines of 80 characters, as a key script's
// <screen:> writes it.
EMSCRIPTEN_KEEPALIVE const char *meshview_screen_text() {
  web.screenText = screenText();
  return web.screenText.c_str();
}
}

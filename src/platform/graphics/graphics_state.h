// graphics_state.h - the graphics kit's state, in one record: the options the
// command line sets and the generation of the visible page, which the front
// ends read, and what the files that switch modes and draw on the pages share
// (theirs alone). resetGraphics (graphics.h) puts all of it back.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

#include "platform/graphics/graphics_types.h"

constexpr int MAX_GRAPHICS_PAGES = 4;

// The kit's options, read by the front ends.
struct GraphicsOptions {
  int16_t adapter = VGA;                // what detection reports; set from --adapter
  GraphicsOutput output = OUTPUT_AUTO;  // requested display; set from --graphics
  int framesPerSecond = 30;             // presentation limit; set from --fps (0 = none)
  bool operator==(const GraphicsOptions &) const = default;
};

// A page's memory is taken zeroed from the system (calloc) and not written
// over with zeros again when the page is made: a page nothing is drawn on
// (a run that only writes a picture file) is never touched and costs no
// page faults. Elements made in reused capacity are not zeroed either, so
// enterMode clears a page itself unless it is new.
template <class T>
struct PageAllocator {
  using value_type = T;
  PageAllocator() = default;
  template <class U>
  explicit PageAllocator(const PageAllocator<U> &) {}
  T *allocate(size_t n) {
    if (void *p = std::calloc(n, sizeof(T))) return static_cast<T *>(p);
    throw std::bad_alloc();
  }
  void deallocate(T *p, size_t) { std::free(p); }
  template <class U>
  void construct(U *) {}
  template <class U, class... Args>
  void construct(U *p, Args &&...args) {
    ::new (static_cast<void *>(p)) U(std::forward<Args>(args)...);
  }
  bool operator==(const PageAllocator &) const = default;
};
using PageBuffer = std::vector<uint8_t, PageAllocator<uint8_t>>;

struct GraphicsState {
  GraphicsOptions options;
  // Counts changes to what the visible page shows (drawing on it, flipping
  // pages, mode switches); the display presents again only when it moved.
  unsigned visibleGeneration = 0;
  GraphicsModeInfo mode{};               // current (or last) mode
  int inGraphics = 0;                    // 1 between a mode switch and restorecrtmode
  PageBuffer pages[MAX_GRAPHICS_PAGES];  // width x height colour numbers each
  bool blank[MAX_GRAPHICS_PAGES]{};      // nothing drawn on the page since it was made or cleared
  int activePage = 0;                    // page the drawing goes to
  int visualPage = 0;                    // page the screen shows
  uint8_t *active = nullptr;             // pixels of the active page
  int colour = 0;                        // drawing colour, already within the mode's colours
  int maxColour = 0;                     // colours - 1
  int x = 0, y = 0;                      // current position
  uint8_t rgb[256][3]{};                 // the mode's palette
  uint8_t standard[256]{};               // nearest standard colour of each entry
  bool operator==(const GraphicsState &) const = default;
};

// Defined in graphics.cpp, which sets up the start-up mode in it before main.
extern GraphicsState gfx;

// Notes that the active page is about to be drawn on (it is no longer
// known to be blank).
inline void noteDrawnOn() { gfx.blank[gfx.activePage] = false; }

// Makes page p blank, writing zeros only when something was drawn on it.
inline void blankPage(int p) {
  if (!gfx.blank[p]) std::fill(gfx.pages[p].begin(), gfx.pages[p].end(), 0);
  gfx.blank[p] = true;
}

// Notes that the active page changed; when it is the visible one the display
// has something new to present.
inline void noteDrawing() {
  if (gfx.activePage == gfx.visualPage) gfx.visibleGeneration++;
}

// scene.h - a graph's picture in neutral form, as the exporters take it: the
// program's emulated raster size, the lines, circles and texts drawn on it in
// the 16 VGA colours, and the background, plus the colours each becomes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

enum class SceneBackground { Black, White };

// A position on the emulated raster in pixels, y growing downwards. Whole
// numbers name pixel centres, as the raster's own line drawing would round.
struct ScenePoint {
  float x = 0, y = 0;
};

// One connected line; colour is a VGA colour index 0..15.
struct ScenePolyline {
  int colour = 15;
  std::vector<ScenePoint> points;
};

struct SceneCircle {
  float x = 0, y = 0, radius = 0;
  int colour = 15;
};

// Text in the 8x8 font: (x, y) is the top-left pixel of the first character,
// each character takes an 8-pixel cell. The text is UTF-8.
struct SceneText {
  float x = 0, y = 0;
  std::string text;
  int colour = 15;
};

// A rectangle laid over the lines and circles (the information box and its
// ramp), in continuous raster positions (pixel edges at whole numbers):
// filled, or its outline stroked. Boxes are drawn in order, before texts.
struct SceneBox {
  float left = 0, top = 0, right = 0, bottom = 0;
  int colour = 15;
  bool filled = true;
};

// Text in a proportional font, for numbers and titles set like print: the
// baseline passes through (x, y), and the text starts there, is centred on
// it or ends there. size is the font's em in raster pixels; UTF-8 text.
enum class LabelAlign { Start, Middle, End };
struct SceneLabel {
  float x = 0, y = 0, size = 10;
  std::string text;
  int colour = 15;
  LabelAlign align = LabelAlign::Start;
};

// The font labels are set in: a family of Debian's fonts-dejavu-core, and
// what SVG viewers may fall back to.
constexpr const char *LABEL_FONT = "DejaVu Sans";
constexpr const char *LABEL_FONT_FALLBACK = "sans-serif";

struct Scene {
  int width = 640, height = 480;
  SceneBackground background = SceneBackground::Black;
  std::vector<ScenePolyline> polylines;
  std::vector<SceneCircle> circles;
  std::vector<SceneBox> boxes;
  std::vector<SceneText> texts;
  std::vector<SceneLabel> labels;  // drawn last
};

struct SceneRgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const SceneRgb &) const = default;
};

// The 16 standard VGA colours, index 0 black to 15 white, as the graphics
// kit's table holds them: vgaColours[index].
struct VgaColourTable {
  SceneRgb operator[](int index) const;
};
inline constexpr VgaColourTable vgaColours{};

SceneRgb backgroundRgb(SceneBackground background);

// The colour index is drawn in on the background. On white, white and light
// grey are drawn black and yellow a darker yellow, so nothing vanishes.
// Indexes outside 0..15 are taken modulo 16.
SceneRgb drawnColour(int colour, SceneBackground background);

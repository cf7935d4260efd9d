// scene_bands.cpp - the title band above a picture and the legend band below
// it, made room for by moving the picture down and growing the raster.
#include <cmath>

#include "export/picture_extras.h"
#include "export/scene_layout.h"
#include "export/scene_text_sizes.h"

namespace {
constexpr double TITLE_BAND = 1.8;  // the title's band, in title ems
constexpr double LEGEND_BAND = 30;  // the legend's band (at 640 wide)
constexpr double RAMP_CELL = 16;    // width of one colour of the ramp
constexpr double RAMP_HEIGHT = 10;
constexpr double NUMBER_GAP = 6;  // from the ramp's ends to its numbers
constexpr int TEXT_COLOUR = 15;

// Moves everything drawn on the scene dy raster pixels down.
void moveDown(Scene &scene, float dy) {
  for (ScenePolyline &line : scene.polylines)
    for (ScenePoint &p : line.points) p.y += dy;
  for (SceneCircle &c : scene.circles) c.y += dy;
  for (SceneBox &b : scene.boxes) b.top += dy, b.bottom += dy;
  for (SceneText &t : scene.texts) t.y += dy;
  for (SceneLabel &l : scene.labels) l.y += dy;
}

// The title as shown: characters that cannot be shown become '?'.
std::string shownText(const std::string &text) {
  std::string shown;
  for (const std::string &cell : textCells(text)) shown += cell;
  return shown;
}
}  // namespace

void addTitleAndLegend(Scene &scene, const PictureExtras &extras, bool colours, const int *rampColours, int colourCount,
                       const std::string &low, const std::string &high) {
  double unit = rasterUnit(scene);
  if (!extras.title.empty()) {
    double size = TITLE_SIZE * unit;
    int band = static_cast<int>(std::lround(TITLE_BAND * size));
    moveDown(scene, static_cast<float>(band));
    scene.height += band;
    scene.labels.push_back({static_cast<float>(scene.width / 2.0), static_cast<float>(baselineThrough(band / 2, size)),
                            static_cast<float>(size), shownText(extras.title), TEXT_COLOUR, LabelAlign::Middle});
  }
  if (!extras.legend || !colours || colourCount <= 0) return;
  int band = static_cast<int>(std::lround(LEGEND_BAND * unit));
  double top = scene.height, cell = RAMP_CELL * unit, height = RAMP_HEIGHT * unit;
  scene.height += band;
  double left = (scene.width - cell * colourCount) / 2, rampTop = top + (band - height) / 2;
  for (int k = 0; k < colourCount; k++)
    scene.boxes.push_back({static_cast<float>(left + k * cell), static_cast<float>(rampTop),
                           static_cast<float>(left + (k + 1) * cell), static_cast<float>(rampTop + height),
                           rampColours[k], true});
  double size = LEGEND_NUMBER_SIZE * unit, baseline = baselineThrough(rampTop + height / 2, size);
  double gap = NUMBER_GAP * unit;
  scene.labels.push_back({static_cast<float>(left - gap), static_cast<float>(baseline), static_cast<float>(size), low,
                          TEXT_COLOUR, LabelAlign::End});
  scene.labels.push_back({static_cast<float>(left + cell * colourCount + gap), static_cast<float>(baseline),
                          static_cast<float>(size), high, TEXT_COLOUR, LabelAlign::Start});
}

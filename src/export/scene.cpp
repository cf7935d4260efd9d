// scene.cpp - the VGA colours and the colours a scene is drawn in.
#include "export/scene.h"

#include "platform/graphics/graphics.h"

SceneRgb VgaColourTable::operator[](int index) const {
  const uint8_t *rgb = standardRgb[index];
  return {rgb[0], rgb[1], rgb[2]};
}

SceneRgb backgroundRgb(SceneBackground background) {
  return background == SceneBackground::White ? vgaColours[15] : vgaColours[0];
}

SceneRgb drawnColour(int colour, SceneBackground background) {
  int index = colour & 15;
  if (background == SceneBackground::White) {
    if (index == 15 || index == 7) return vgaColours[0];
    if (index == 14) return {0xB8, 0xA0, 0x00};
  }
  return vgaColours[index];
}

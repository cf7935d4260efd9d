// picture.cpp - the <picture:PATH> action of key scripts: the visible
// graphics page as a PNG at the mode's own resolution.
#include "platform/graphics/picture.h"

#include "platform/graphics/graphics.h"

int writePicture(const char *path) { return writeVisiblePagePng(path); }

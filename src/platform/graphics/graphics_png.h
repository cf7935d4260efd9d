// graphics_png.h - the visible page as a PNG picture.
#pragma once
#include <string>

// The visible page as a PNG picture with the mode's palette, one pixel per
// pixel; 1 on success.
int writeVisiblePagePng(const char *path);
// The same picture into memory; 1 on success.
int encodeVisiblePagePng(std::string &png);

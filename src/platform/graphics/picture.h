// picture.h - the <picture:PATH> action: the visible graphics page as PNG.
#pragma once

// Writes the visible graphics page to path as PNG. Returns 1, or 0 on failure.
int writePicture(const char *path);

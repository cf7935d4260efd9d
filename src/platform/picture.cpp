// picture.cpp - the <picture:PATH> action of key scripts.
#include "platform/picture.h"

#include <cstdio>

int writePicture(const char *path) {
  std::fprintf(stderr, "meshview: no graphics page to write to %s\n", path);
  return 1;
}

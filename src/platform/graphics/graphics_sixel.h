// graphics_sixel.h - a page as a sixel picture.
#pragma once
#include <cstdint>
#include <string>

// Sixel bytes (DCS .. ST) of an indexed image whose colour numbers index the
// standard 16-colour palette; 1 on success.
int encodeSixel(const uint8_t *pixels, int width, int height, std::string &out);

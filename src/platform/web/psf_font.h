// psf_font.h - a Linux console font (PSF version 1 or 2, 8 pixels wide and
// 16 high, with its Unicode table) read into the 256 glyphs of code page
// 437, the characters of the text screen.
#pragma once
#include <cstdint>
#include <string>

constexpr int CELL_WIDTH = 8;
constexpr int CELL_HEIGHT = 16;

// One row of pixels a byte, the leftmost pixel the highest bit.
struct CellFont {
  uint8_t glyphs[256][CELL_HEIGHT] = {};
};

// Reads the font file's bytes into *font, each code-page-437 character
// drawn with the glyph the font's Unicode table gives its character (blank
// where the font has none). Returns 1, or 0 with *error set when the bytes
// are not an 8x16 PSF font with a Unicode table.
int readPsfFont(const std::string &bytes, CellFont *font, std::string *error);

// graphics_font.h - the kit's 8x8 text font and text drawn with it.
#pragma once

void outtextxy(int x, int y, const char *text);
// Row r (0..7) of the font's glyph of ch, the cell's left column in bit 7;
// 0 for characters without a glyph.
int graphicsGlyphRow(int ch, int r);

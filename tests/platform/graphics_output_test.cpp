// graphics_output_test.cpp - the visible page leaving the kit: the PNG
// picture read back, the braille cells and the shrinking that keep one-pixel
// lines, the 4:3 fit in the terminal, the sixel and kitty byte streams, and
// the choice of display from what the terminal says.
#include <png.h>
#include <sixel.h>

#include <cstdlib>
#include <vector>

#include "graphics_test_support.h"
#include "platform/graphics/graphics_state.h"
#include "test_support.h"

namespace {

// The braille cell (index into cols x rows cells) whose dots cover pixel
// (x, y) of a 640x350 page.
int cellOfPixel(int x, int y, int cols, int rows) {
  // Rounding up picks the last dot whose rounded-down start is at or before the pixel. With 133
  // columns there are 266 dots: x = 639 gives (640 * 266 + 639) / 640 - 1 = 265, the last dot, and
  // x = 0 gives 905 / 640 - 1 = 0.
  int dotX = ((x + 1) * cols * 2 + 639) / 640 - 1, dotY = ((y + 1) * rows * 4 + 349) / 350 - 1;
  // A cell is two dots wide and four high. The division by 4 has to come before the multiplication
  // by cols, or the dot rows of one cell would give different indices.
  return dotY / 4 * cols + dotX / 2;
}

TEST(GraphicsPng, PictureReadBackMatchesTheVisiblePage) {
  struct Row {
    // The source line is kept with the data so that a failure's trace names the table row and not
    // just the loop body.
    int line, driver, mode;
  } rows[] = {
      {__LINE__, VGA, 1}, {__LINE__, CGA, 4}, {__LINE__, CGA, 1}, {__LINE__, IBM8514, 0}, {__LINE__, HERCMONO, 0}};
  TempDir dir;
  for (const Row &r : rows) {
    SCOPED_TRACE(testing::Message() << "line " << r.line);
    startMode(static_cast<int16_t>(r.driver), static_cast<int16_t>(r.mode));
    // The cap of 40 also bounds the start points: c * 3 reaches at most y = 117, which is inside
    // the page in the modes listed above.
    for (int c = 0; c <= getmaxcolor() && c < 40; c++) {
      setcolor(c);
      line(0, c * 3, getmaxx(), getmaxy() - c);
    }
    outtextxy(20, 20, "picture");
    std::string path = (dir / "page.png").string();
    // Stops the test on failure, because everything below reads this file.
    ASSERT_EQ(writeVisiblePagePng(path.c_str()), 1);

    png_image image{};
    // libpng's simplified reader wants a zeroed structure with the version filled in before its
    // first call.
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    // The stored format has to be looked at here, before it is overwritten with the format wanted
    // for reading.
    EXPECT_TRUE(image.format & PNG_FORMAT_FLAG_COLORMAP) << "a palette picture";
    EXPECT_EQ(image.width, static_cast<png_uint_32>(getmaxx() + 1));
    EXPECT_EQ(image.height, static_cast<png_uint_32>(getmaxy() + 1));
    image.format = PNG_FORMAT_RGB;
    // PNG_IMAGE_SIZE depends on image.format, so the buffer is sized after the switch to RGB, at
    // three bytes a pixel. The stride of 0 passed below means rows without padding.
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
    // Mismatches are counted and expected once; a wrong palette on a 640x350 page could otherwise
    // print up to 224000 failures.
    int mismatches = 0;
    for (int y = 0; y <= getmaxy(); y++)
      for (int x = 0; x <= getmaxx(); x++) {
        uint8_t want[3];
        graphicsPaletteColour(getpixel(x, y), want);
        // Rows follow each other without gaps: on a page 640 wide, pixel (2, 1) starts at byte
        // (640 + 2) * 3 = 1926.
        const uint8_t *got = &rgb[(static_cast<size_t>(y) * (getmaxx() + 1) + x) * 3];
        mismatches += got[0] != want[0] || got[1] != want[1] || got[2] != want[2];
      }
    EXPECT_EQ(mismatches, 0);
  }
}

TEST(GraphicsPng, WritesTheVisibleNotTheActivePage) {
  startMode(VGA, 1);
  // The line goes to page 1 while page 0 is still shown, so the first picture must not contain it.
  // Showing page 1 without drawing anything more must then change the result.
  setactivepage(1);
  line(0, 0, 100, 0);
  std::string fromHidden, fromShown;
  ASSERT_EQ(encodeVisiblePagePng(fromHidden), 1);
  setvisualpage(1);
  ASSERT_EQ(encodeVisiblePagePng(fromShown), 1);
  EXPECT_NE(fromHidden, fromShown);
  // The eight bytes are the PNG signature, which shows that the string holds a whole file and not
  // bare picture data.
  EXPECT_EQ(fromShown.compare(0, 8, "\x89PNG\r\n\x1a\n"), 0);
  // A path that cannot be opened is reported as 0 to the caller.
  EXPECT_EQ(writeVisiblePagePng("/nonexistent-dir/page.png"), 0);
}

// A 4 x 8 page is exactly 2 x 2 braille cells, one pixel per dot.
TEST(GraphicsBraille, SmallPictureGivesItsDotsAndColours) {
  const uint8_t page[8][4] = {
      {4, 0, 0, 0},  // dot 1 of the left cell; the right cell's top row empty
      {0, 4, 0, 0},  // dot 5
      {2, 0, 0, 0},  // dot 3: colour 2 once, colour 4 twice
      {0, 0, 0, 9},  // dot 8 of the right cell
      {0, 0, 0, 0},  //
      {0, 0, 0, 0},  // the lower left cell stays empty
      {0, 0, 7, 0},  //
      {0, 0, 0, 0},  //
  };
  BrailleCell cells[4];
  brailleCells(&page[0][0], 4, 8, 2, 2, cells);
  // In the Unicode braille block dots 1 to 3 are bits 0x01, 0x02, 0x04 down the left side and dots
  // 4 to 6 are 0x08, 0x10, 0x20 down the right; dots 7 and 8 are 0x40 and 0x80. Pixels (0, 0), (1,
  // 1) and (0, 2) therefore give U+2815.
  EXPECT_EQ(cells[0].codePoint, 0x2800u + 0x01 + 0x10 + 0x04);
  EXPECT_EQ(cells[0].colour, 4);
  EXPECT_EQ(cells[1].codePoint, 0x2800u + 0x80);
  EXPECT_EQ(cells[1].colour, 9);
  // A cell with nothing lit is still a braille character, the blank U+2800, and has colour 0.
  EXPECT_EQ(cells[2].codePoint, 0x2800u);
  EXPECT_EQ(cells[2].colour, 0);
  EXPECT_EQ(cells[3].codePoint, 0x2800u + 0x04);  // row 6 is the third dot row of the lower cell
  EXPECT_EQ(cells[3].colour, 7);
}

// Every dot is lit where any pixel under it is, so a one-pixel line of the
// 640x350 screen stays a chain of touching cells in a 133x50-cell terminal.
TEST(GraphicsBraille, OnePixelLinesStayUnbroken) {
  struct Row {
    int line, x1, y1, x2, y2;
  } rows[] = {
      {__LINE__, 0, 101, 639, 101}, {__LINE__, 333, 0, 333, 349}, {__LINE__, 0, 0, 639, 349},
      {__LINE__, 0, 0, 639, 12},    {__LINE__, 600, 0, 620, 349}, {__LINE__, 17, 300, 500, 280},
  };
  // This makes 266 x 200 dots, each about 2.4 pixels wide and 1.75 high. Taking one sample pixel
  // per dot would therefore skip parts of the lines.
  const int cols = 133, rows50 = 50;
  for (const Row &r : rows) {
    SCOPED_TRACE(testing::Message() << "line " << r.line);
    startMode(VGA, 1);
    setcolor(10);
    line(r.x1, r.y1, r.x2, r.y2);
    std::vector<BrailleCell> cells(cols * rows50);
    brailleCells(graphicsVisiblePage(), 640, 350, cols, rows50, cells.data());
    // Answers false outside the grid, so the walk can ask about neighbours past an edge. The
    // bounds have to be tested before the cell is indexed.
    auto lit = [&](int col, int row) {
      return col >= 0 && row >= 0 && col < cols && row < rows50 && cells[row * cols + col].codePoint != 0x2800u;
    };
    // Walk the lit cells from the start's cell; the end's cell must be reached.
    std::vector<int> seen(cols * rows50), todo = {cellOfPixel(r.x1, r.y1, cols, rows50)};
    ASSERT_TRUE(lit(todo[0] % cols, todo[0] / cols));
    // A cell is marked when it is put on the list, not when it is taken off, so it is queued once
    // and the walk ends.
    seen[todo[0]] = 1;
    while (!todo.empty()) {
      int at = todo.back();
      todo.pop_back();
      EXPECT_EQ(cells[at].colour, 10);
      // Diagonal neighbours count as touching; a sloping line may step to the next row and column
      // at once.
      for (int dy = -1; dy <= 1; dy++)
        for (int dx = -1; dx <= 1; dx++) {
          int col = at % cols + dx, row = at / cols + dy;
          if (lit(col, row) && !seen[row * cols + col]) seen[row * cols + col] = 1, todo.push_back(row * cols + col);
        }
    }
    EXPECT_TRUE(seen[cellOfPixel(r.x2, r.y2, cols, rows50)]) << "the chain reaches the end";
  }
}

TEST(GraphicsScale, ShrinkingKeepsLinesAndGrowingRepeatsPixels) {
  startMode(VGA, 1);
  setcolor(12);
  line(0, 101, 639, 101);
  std::vector<uint8_t> small(64 * 35);
  // Ten pixels shrink to one in both directions, so source rows 100 to 109 fall into row 10 and
  // the line at y = 101 must survive there, although it fills one row of the ten.
  scalePage(graphicsVisiblePage(), 640, 350, small.data(), 64, 35);
  for (int x = 0; x < 64; x++) EXPECT_EQ(small[10 * 64 + x], 12) << x;
  for (int y = 0; y < 35; y++)
    if (y != 10) {
      EXPECT_EQ(small[y * 64], 0) << y;
    }

  // Growing from 2 x 2 to 4 x 4 turns each pixel into a 2 x 2 block with no blending, since the
  // values are palette numbers and a mean of two would be an unrelated colour.
  const uint8_t tiny[4] = {1, 2, 3, 0};
  uint8_t grown[16];
  scalePage(tiny, 2, 2, grown, 4, 4);
  const uint8_t expected[16] = {1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 0, 0, 3, 3, 0, 0};
  EXPECT_EQ(std::vector<uint8_t>(grown, grown + 16), std::vector<uint8_t>(expected, expected + 16));
}

TEST(GraphicsFit, PictureKeepsTheScreensProportionsAndIsCentred) {
  struct Row {
    int line, cols, rows, cellWidth, cellHeight;
    PictureArea expected;
  } rows[] = {
      {__LINE__, 133, 50, 0, 0, {0, 0, 133, 50, 1330, 997}},  // unknown cells: 10x20
      {__LINE__, 133, 50, 8, 16, {0, 0, 133, 50, 1064, 798}},
      {__LINE__, 80, 25, 10, 20, {6, 0, 67, 25, 666, 500}},  // wide: full height
      {__LINE__, 200, 50, 10, 20, {33, 0, 133, 50, 1333, 1000}},
      {__LINE__, 100, 100, 10, 20, {0, 31, 100, 38, 1000, 750}},  // tall: full width
      {__LINE__, 80, 24, 9, 18, {8, 0, 64, 24, 576, 432}},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(testing::Message() << "line " << r.line);
    // The larger 4:3 picture that fits is taken in pixels, rounded down, then turned into the
    // nearest whole cells and centred. For 80x25 cells of 10x20 the area is 800x500: the width is
    // 500 * 4 / 3 = 666, which is 67 columns, and (80 - 67) / 2 leaves 6 on the left.
    PictureArea a = fitPicture(r.cols, r.rows, r.cellWidth, r.cellHeight);
    EXPECT_EQ(a.left, r.expected.left);
    EXPECT_EQ(a.top, r.expected.top);
    EXPECT_EQ(a.cols, r.expected.cols);
    EXPECT_EQ(a.rows, r.expected.rows);
    EXPECT_EQ(a.pixelWidth, r.expected.pixelWidth);
    EXPECT_EQ(a.pixelHeight, r.expected.pixelHeight);
  }
}

TEST(GraphicsSixel, FramedAndDecodesToThePicture) {
  const int w = 24, h = 14;  // not a multiple of the six-pixel band
  std::vector<uint8_t> pixels(w * h);
  // Blocks of 3 x 2 pixels run through colours 0 to 13, so several colours share every band and
  // the encoder has to overlay them.
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) pixels[y * w + x] = static_cast<uint8_t>((x / 3 + y / 2) % 16);
  std::string sixel;
  ASSERT_EQ(encodeSixel(pixels.data(), w, h, sixel), 1);
  // Keeps size() - 2 below from wrapping round on an empty or very short result.
  ASSERT_GT(sixel.size(), 4u);
  EXPECT_EQ(sixel.compare(0, 2, "\x1bP"), 0) << "starts with DCS";
  EXPECT_NE(sixel.find('q'), std::string::npos);
  EXPECT_EQ(sixel.compare(sixel.size() - 2, 2, "\x1b\\"), 0) << "ends with ST";
  // The loop variable is unsigned so that a byte with the high bit set compares as 128 or more and
  // not as a negative number.
  for (unsigned char ch : sixel) EXPECT_LT(ch, 0x80) << "7-bit only";

  unsigned char *decoded = nullptr, *palette = nullptr;
  int dw = 0, dh = 0, colours = 0;
  ASSERT_FALSE(
      SIXEL_FAILED(sixel_decode_raw(reinterpret_cast<unsigned char *>(sixel.data()), static_cast<int>(sixel.size()),
                                    &decoded, &dw, &dh, &palette, &colours, nullptr)));
  ASSERT_EQ(dw, w);
  // The decoded height must be 14, not 18: the last band holds two rows and must not be padded to
  // six.
  ASSERT_EQ(dh, h);
  // Sixel colours are whole percents: each channel within 3 of ours.
  int mismatches = 0;
  // The decoder returns one palette index per pixel, so our colour numbers must come back
  // unchanged and not merely look alike.
  for (int k = 0; k < w * h; k++) {
    mismatches += decoded[k] != pixels[k];
    // One percent is 2.55 steps of 255. A channel of 85 is 33.3 percent, is sent as 33 and comes
    // back as 84.
    for (int c = 0; c < 3; c++) mismatches += std::abs(palette[decoded[k] * 3 + c] - standardRgb[pixels[k]][c]) > 3;
  }
  EXPECT_EQ(mismatches, 0);
  // libsixel allocated both buffers with its default allocator, and the caller has to free them.
  std::free(decoded);
  std::free(palette);
}

TEST(GraphicsKitty, Base64OfTheStandardExamples) {
  struct Row {
    int line;
    // Strings with a length, because the last row contains a zero byte. Its 24 bits split into 63,
    // 63, 56 and 0, which are '/', '/', '4' and 'A'.
    std::string in, out;
  } rows[] = {
      {__LINE__, "", ""},
      {__LINE__, "f", "Zg=="},
      {__LINE__, "fo", "Zm8="},
      {__LINE__, "foo", "Zm9v"},
      {__LINE__, "foob", "Zm9vYg=="},
      {__LINE__, "fooba", "Zm9vYmE="},
      {__LINE__, "foobar", "Zm9vYmFy"},
      {__LINE__, std::string("\xff\xfe\x00", 3), "//4A"},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(testing::Message() << "line " << r.line);
    EXPECT_EQ(base64Encode(r.in), r.out);
  }
}

// Splits kitty commands into (keys, payload) pairs; fails on bad framing.
std::vector<std::pair<std::string, std::string>> kittyChunks(const std::string &commands) {
  std::vector<std::pair<std::string, std::string>> chunks;
  size_t at = 0;
  while (at < commands.size()) {
    EXPECT_EQ(commands.compare(at, 3, "\x1b_G"), 0) << "APC G at " << at;
    size_t semicolon = commands.find(';', at), end = commands.find("\x1b\\", at);
    // A semicolon beyond the end mark belongs to a later command. Stopping here also keeps npos
    // out of the arithmetic below.
    if (semicolon == std::string::npos || end == std::string::npos || semicolon > end) {
      ADD_FAILURE() << "unterminated command at " << at;
      break;
    }
    chunks.push_back(
        {commands.substr(at + 3, semicolon - at - 3), commands.substr(semicolon + 1, end - semicolon - 1)});
    at = end + 2;
  }
  return chunks;
}

TEST(GraphicsKitty, PngPayloadInChunksOfAtMost4096) {
  startMode(VGA, 1);
  for (int k = 0; k < 300; k++) {
    setcolor(k % 15 + 1);
    line(k * 2, 0, 639 - k, 349);
  }
  std::string png;
  ASSERT_EQ(encodeVisiblePagePng(png), 1);
  std::string commands = kittyImageCommands(png, 67, 25);
  auto chunks = kittyChunks(commands);
  // With three or more chunks the test sees a first, a middle and a last one, which carry
  // different keys.
  ASSERT_GE(chunks.size(), 3u) << "a picture this size needs several chunks";
  EXPECT_EQ(chunks[0].first, "a=T,f=100,i=1,p=1,q=2,C=1,c=67,r=25,m=1");
  std::string payload;
  for (size_t k = 0; k < chunks.size(); k++) {
    SCOPED_TRACE(testing::Message() << "chunk " << k);
    if (k > 0) {
      EXPECT_EQ(chunks[k].first, k + 1 < chunks.size() ? "m=1" : "m=0");
    }
    EXPECT_LE(chunks[k].second.size(), 4096u);
    if (k + 1 < chunks.size()) {
      // Four characters stand for three bytes, so cutting at a multiple of four lets a chunk be
      // decoded by itself; padding can then appear in the last chunk alone.
      EXPECT_EQ(chunks[k].second.size() % 4, 0u);
    }
    payload += chunks[k].second;
  }
  EXPECT_EQ(payload, base64Encode(png));

  auto single = kittyChunks(kittyImageCommands("tiny", 10, 5));
  ASSERT_EQ(single.size(), 1u);
  EXPECT_EQ(single[0].first, "a=T,f=100,i=1,p=1,q=2,C=1,c=10,r=5,m=0");
  EXPECT_STREQ(kittyDeleteCommand(), "\x1b_Ga=d,d=I,i=1,q=2\x1b\\") << "deletes our picture only, quietly";
}

TEST(GraphicsDetect, DeviceAttributesAndWindowSize) {
  struct Row {
    int line;
    const char *answer;
    int sixel, width, height;
  } rows[] = {
      {__LINE__, "\x1b[?62;4;6;22c", 1, 0, 0},
      {__LINE__, "\x1b[?4c", 1, 0, 0},
      {__LINE__, "\x1b[?62;14;22c", 0, 0, 0},  // 14 is not 4
      {__LINE__, "\x1b[?1;2c", 0, 0, 0},
      {__LINE__, "\x1b[?62;4", 0, 0, 0},  // cut short
      {__LINE__, "", 0, 0, 0},
      {__LINE__, "\x1b[4;700;1200t\x1b[?64;4c", 1, 1200, 700},
      {__LINE__, "\x1b[4;0;0t\x1b[?64;22c", 0, 0, 0},
      {__LINE__, "x\x1b[?1;4;\x1b[?63;4c", 1, 0, 0},  // a broken answer, then a good one
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(testing::Message() << "line " << r.line);
    EXPECT_EQ(deviceAttributesHaveSixel(r.answer), r.sixel);
    int width = 0, height = 0;
    // A zero size in the table means no usable answer, so the return value is expected to be 0
    // there. The terminal reports height before width: 4;700;1200 is 1200 wide.
    EXPECT_EQ(parseWindowPixelSize(r.answer, &width, &height), r.width > 0);
    EXPECT_EQ(width, r.width);
    EXPECT_EQ(height, r.height);
  }
}

TEST(GraphicsDetect, ChoiceOfDisplay) {
  const char *sixelAnswer = "\x1b[?62;4c";
  struct Row {
    int line;
    GraphicsOutput requested;
    const char *term, *tmux, *kitty, *answer;
    GraphicsOutput expected;
  } rows[] = {
      {__LINE__, OUTPUT_AUTO, "xterm-256color", nullptr, nullptr, nullptr, OUTPUT_BRAILLE},
      {__LINE__, OUTPUT_AUTO, "xterm-256color", nullptr, nullptr, sixelAnswer, OUTPUT_SIXEL},
      {__LINE__, OUTPUT_AUTO, "xterm-256color", "/tmp/tmux-0/default,1,0", nullptr, sixelAnswer, OUTPUT_BRAILLE},
      {__LINE__, OUTPUT_AUTO, "tmux-256color", nullptr, nullptr, sixelAnswer, OUTPUT_BRAILLE},
      {__LINE__, OUTPUT_AUTO, "screen", "", nullptr, sixelAnswer, OUTPUT_BRAILLE},
      {__LINE__, OUTPUT_AUTO, "xterm-kitty", nullptr, nullptr, nullptr, OUTPUT_KITTY},
      {__LINE__, OUTPUT_AUTO, "xterm-256color", nullptr, "3", sixelAnswer, OUTPUT_KITTY},
      {__LINE__, OUTPUT_AUTO, "xterm-kitty", "/tmp/tmux-0/default,1,0", "3", nullptr, OUTPUT_BRAILLE},
      {__LINE__, OUTPUT_AUTO, "xterm-256color", "", "", "\x1b[?62;22c", OUTPUT_BRAILLE},
      {__LINE__, OUTPUT_AUTO, nullptr, nullptr, nullptr, nullptr, OUTPUT_BRAILLE},
      {__LINE__, OUTPUT_SIXEL, "tmux-256color", "x", nullptr, nullptr, OUTPUT_SIXEL},
      {__LINE__, OUTPUT_BRAILLE, "xterm-kitty", nullptr, "3", sixelAnswer, OUTPUT_BRAILLE},
      {__LINE__, OUTPUT_KITTY, "xterm", nullptr, nullptr, nullptr, OUTPUT_KITTY},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(testing::Message() << "line " << r.line);
    // An explicit request wins over everything. For automatic choice tmux or screen comes first
    // and forces braille, then kitty, then a sixel answer, and braille is the fallback. Empty
    // variables count as unset.
    EXPECT_EQ(chooseGraphicsOutput(r.requested, r.term, r.tmux, r.kitty, r.answer), r.expected);
  }
}

TEST(GraphicsDetect, CommandLineNamesOfTheDisplays) {
  struct Row {
    int line;
    const char *name;
    int known;
    GraphicsOutput output;
  } rows[] = {
      {__LINE__, "auto", 1, OUTPUT_AUTO},   {__LINE__, "braille", 1, OUTPUT_BRAILLE},
      {__LINE__, "sixel", 1, OUTPUT_SIXEL}, {__LINE__, "kitty", 1, OUTPUT_KITTY},
      {__LINE__, "Sixel", 0, OUTPUT_KITTY}, {__LINE__, "png", 0, OUTPUT_KITTY},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(testing::Message() << "line " << r.line);
    // Set afresh for each row so that an unknown name can be seen to leave the earlier choice
    // alone. Names are case-sensitive.
    gfx.options.output = OUTPUT_KITTY;
    EXPECT_EQ(setGraphicsOutputByName(r.name), r.known);
    EXPECT_EQ(gfx.options.output, r.output);
  }
  resetGraphics();
}

}  // namespace

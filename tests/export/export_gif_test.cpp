// export_gif_test.cpp - animated GIFs read back with giflib: version, loop,
// frames with their delays and pixels, the palette on both backgrounds, the
// writer's compression of every palette size, and the remembered palette
// lookup agreeing with a full search.
#include <algorithm>
#include <random>

#include "export/export.h"
#include "export/gif_palette.h"
#include "export/gif_writer.h"
#include "platform/files/safe_file.h"
#include "export_test_support.h"
#include "gif_frames.h"

namespace {

SceneRgb colourOf(const PlayedGif &gif, int index) {
  const GifColorType &c = gif.colours[static_cast<size_t>(index)];
  return {c.Red, c.Green, c.Blue};
}
int pixelOf(const PlayedGif &gif, int frame, int x, int y) {
  return gif.frames[static_cast<size_t>(frame)][static_cast<size_t>(y) * gif.width + x];
}

TEST(ExportGif, FramesLoopWithTheirDelayAndPixels) {
  // Frame i: a line of colour 10 + i at y = 100 + 50 i. At 640x480 a whole
  // pixel line covers its row exactly, so the palette's pure colours show.
  std::vector<Scene> frames(3);
  for (int i = 0; i < 3; i++) frames[i].polylines = {{10 + i, {{100, 100 + 50.0f * i}, {540, 100 + 50.0f * i}}}};
  ExportTempDir dir;
  std::string path = dir / "spin.gif", error;
  ASSERT_EQ(renderGif(frames, {640, 480}, 7, path.c_str(), &error), 1) << error;

  std::string bytes = readWholeFile(path);
  EXPECT_EQ(bytes.rfind("GIF89a", 0), 0u);
  EXPECT_NE(bytes.find(std::string("NETSCAPE2.0\x03\x01\x00\x00", 16)), std::string::npos);
  PlayedGif read = playGif(path);
  ASSERT_TRUE(read.read);
  EXPECT_EQ(read.width, 640);
  EXPECT_EQ(read.height, 480);
  ASSERT_EQ(read.frames.size(), 3u);
  // The palette is chosen for the whole animation: the background and the
  // three colours drawn, in the fewest bits that hold them.
  EXPECT_EQ(read.colours.size(), 8u);
  EXPECT_EQ(colourOf(read, read.background), vgaColours[0]);
  for (int i = 0; i < 3; i++) {
    SCOPED_TRACE(testing::Message() << "frame " << i);
    EXPECT_EQ(read.delays[static_cast<size_t>(i)], 7);
    for (int j = 0; j < 3; j++)
      EXPECT_EQ(colourOf(read, pixelOf(read, i, 320, 100 + 50 * j)), vgaColours[i == j ? 10 + i : 0]) << j;
    EXPECT_EQ(colourOf(read, pixelOf(read, i, 0, 0)), vgaColours[0]);
  }
}

TEST(ExportGif, LaterFramesStoreWhatChangedAndPlayBackWhole) {
  for (SceneBackground background : {SceneBackground::Black, SceneBackground::White}) {
    SCOPED_TRACE(static_cast<int>(background));
    std::vector<Scene> frames(4);
    for (int i = 0; i < 4; i++) {
      const float x = 200.0f + 20.0f * static_cast<float>(i == 2 ? 1 : i);  // frame 2 repeats frame 1
      frames[i].background = background;
      frames[i].polylines = {{14, {{100, 50}, {540, 400}}},  // stays, crossed by the moving lines
                             {12, {{x, 100}, {x + 30, 300}}},
                             {9, {{x, 300}, {x + 60, 320}}}};
    }
    ExportTempDir dir;
    std::string path = dir / "moves.gif", error;
    ASSERT_EQ(renderGif(frames, {640, 480}, 4, path.c_str(), &error), 1) << error;
    PlayedGif played = playGif(path);
    ASSERT_TRUE(played.read);
    ASSERT_EQ(played.frames.size(), 4u);
    for (size_t i = 0; i < 4; i++) {
      std::string whole = dir / ("whole" + std::to_string(i) + ".gif");
      ASSERT_EQ(renderGif({frames[i], frames[i]}, {640, 480}, 4, whole.c_str(), &error), 1) << error;
      PlayedGif alone = playGif(whole);
      ASSERT_EQ(alone.frames.size(), 2u);
      EXPECT_TRUE(played.rgb(i) == alone.rgb(0)) << "frame " << i;
    }

    int gifError = 0;
    GifFileType *gif = DGifOpenFileName(path.c_str(), &gifError);
    ASSERT_TRUE(gif);
    ASSERT_EQ(DGifSlurp(gif), GIF_OK);
    const GifImageDesc &first = gif->SavedImages[0].ImageDesc, &unchanged = gif->SavedImages[2].ImageDesc;
    EXPECT_EQ(first.Width * first.Height, 640 * 480);
    EXPECT_EQ(unchanged.Width * unchanged.Height, 1);
    for (int i : {1, 3}) {
      const SavedImage &image = gif->SavedImages[i];
      SCOPED_TRACE(i);
      // The moving lines span x from 200 to 300 at most, with their blur.
      EXPECT_LT(image.ImageDesc.Width, 140);
      EXPECT_LT(image.ImageDesc.Height, 240);
      GraphicsControlBlock control;
      ASSERT_EQ(DGifSavedExtensionToGCB(gif, i, &control), GIF_OK);
      ASSERT_NE(control.TransparentColor, NO_TRANSPARENT_COLOR);
      // The still line crosses the box: its rows keep long runs.
      const int area = image.ImageDesc.Width * image.ImageDesc.Height;
      EXPECT_GT(std::count(image.RasterBits, image.RasterBits + area, control.TransparentColor), 0);
    }
    DGifCloseFile(gif, &gifError);
  }
}

// Frames of palette indexes straight to the writer and back through giflib:
// noise fills the dictionary again and again, one colour makes long strings,
// and each second frame changes a scattering of pixels.
TEST(GifWriter, EveryPaletteSizeAndPatternPlaysBackAsWritten) {
  struct Case {
    int colours, width, height;
    const char *pattern;
  };
  const Case cases[] = {{2, 1, 1, "noise"},        {2, 300, 200, "noise"},     {3, 97, 61, "stripes"},
                        {4, 640, 5, "one colour"}, {16, 300, 200, "noise"},    {16, 255, 3, "stripes"},
                        {256, 300, 200, "noise"},  {256, 1, 500, "one colour"}};
  std::mt19937 random(11);
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.colours << " colours, " << c.width << "x" << c.height << ", " << c.pattern);
    const size_t size = static_cast<size_t>(c.width) * static_cast<size_t>(c.height);
    std::vector<std::vector<uint8_t>> frames(3, std::vector<uint8_t>(size));
    for (size_t i = 0; i < size; i++) {
      const std::string pattern = c.pattern;
      const size_t value = pattern == "noise" ? random() : pattern == "stripes" ? i / 5 : 1;
      frames[0][i] = static_cast<uint8_t>(value % static_cast<size_t>(c.colours));
    }
    for (size_t f = 1; f < frames.size(); f++) {
      frames[f] = frames[f - 1];
      for (int k = 0; k < 40; k++) frames[f][random() % size] = static_cast<uint8_t>(random() % c.colours);
    }
    GifLayout layout;
    layout.width = c.width;
    layout.height = c.height;
    for (int k = 0; k < c.colours; k++) layout.colours.push_back({uint8_t(k), uint8_t(255 - k), uint8_t(k * 7)});
    layout.transparentIndex = c.colours < 256 ? c.colours : -1;
    ExportTempDir dir;
    std::string path = dir / "frames.gif", error;
    SafeFile file;
    ASSERT_EQ(openSafeFile(path.c_str(), &file, &error), 1) << error;
    ASSERT_EQ(writeGifFile(
                  &file, layout, frames.size(),
                  [&](size_t k, std::vector<uint8_t> &indexes) {
                    indexes = frames[k];
                    return std::string();
                  },
                  &error),
              1)
        << error;
    PlayedGif played = playGif(path);
    ASSERT_TRUE(played.read);
    ASSERT_EQ(played.frames.size(), frames.size());
    for (size_t f = 0; f < frames.size(); f++) EXPECT_TRUE(played.frames[f] == frames[f]) << "frame " << f;
  }
}

TEST(ExportGif, WhiteBackgroundKeepsWhiteInThePaletteAndDrawsWhiteBlack) {
  Scene scene;
  scene.background = SceneBackground::White;
  scene.polylines = {{15, {{100, 100}, {540, 100}}}, {14, {{100, 200}, {540, 200}}}};
  ExportTempDir dir;
  std::string path = dir / "white.gif", error;
  ASSERT_EQ(renderGif({scene}, {640, 480}, 10, path.c_str(), &error), 1) << error;
  PlayedGif read = playGif(path);
  ASSERT_TRUE(read.read);
  ASSERT_EQ(read.frames.size(), 1u);
  auto colourAt = [&](int x, int y) { return colourOf(read, pixelOf(read, 0, x, y)); };
  EXPECT_EQ(colourAt(0, 0), (SceneRgb{255, 255, 255}));
  EXPECT_EQ(colourAt(320, 100), (SceneRgb{0, 0, 0}));
  EXPECT_EQ(colourAt(320, 200), (SceneRgb{0xB8, 0xA0, 0x00}));
  EXPECT_EQ(colourOf(read, read.background), (SceneRgb{255, 255, 255}));
  for (int c = 0; c < 16; c++) {
    bool found = false;
    for (int i = 0; i < 16; i++) found = found || colourOf(read, i) == drawnColour(c, SceneBackground::White);
    EXPECT_TRUE(found) << c;
  }
}

// At 1280x960 lines are 1.5 pixels wide and fall between pixels, so frames
// are mostly blends: each must map to a blend of its own line's colour, but
// for the faintest edge pixels (an eighth of the colour or less), which may
// take any entry as close to black.
TEST(ExportGif, AntialiasedEdgesMapToBlendsOfTheirOwnColour) {
  Scene scene;
  scene.polylines = {{12, {{0, 0}, {639, 479}}}};
  ExportTempDir dir;
  std::string path = dir / "edge.gif", error;
  ASSERT_EQ(renderScene(scene, {}, path.c_str(), &error), 1) << error;
  PlayedGif read = playGif(path);
  ASSERT_TRUE(read.read);
  ASSERT_EQ(read.frames.size(), 1u);
  int ownColour = 0, strangers = 0;
  for (int y = 0; y < 960; y++) {
    for (int x = 0; x < 1280; x++) {
      int index = pixelOf(read, 0, x, y);
      if (index == 12 || (index >= 16 + 12 * gifBlendLevels && index < 16 + 13 * gifBlendLevels)) {
        ownColour++;
      } else if (index != 0) {
        SceneRgb c = colourOf(read, index);
        strangers++;
        EXPECT_LE(std::max({c.r, c.g, c.b}), 32) << x << "," << y << " index " << index;
      }
    }
  }
  EXPECT_GT(ownColour, 1280 * 2);
  EXPECT_LT(strangers, ownColour / 10);
}

TEST(GifPalette, RememberedLookupsAgreeWithAFullSearch) {
  for (SceneBackground background : {SceneBackground::Black, SceneBackground::White}) {
    GifPalette palette = gifPalette(background);
    PaletteMapper mapper(palette);
    // Every entry maps to an entry of the same colour.
    std::vector<uint32_t> entries;
    for (const SceneRgb &c : palette.colours) entries.push_back(0xFF000000u | c.r << 16 | c.g << 8 | c.b);
    std::vector<uint8_t> indexes(entries.size());
    mapper.mapPixels(entries.data(), entries.size(), indexes.data());
    for (size_t i = 0; i < entries.size(); i++) EXPECT_EQ(palette.colours[indexes[i]], palette.colours[i]) << i;
    // More colours than the mapper remembers, each seen twice, the second time
    // with different top bits, which are not part of the colour.
    std::mt19937 random(7);
    std::vector<uint32_t> pixels(60000);
    for (size_t i = 0; i < pixels.size(); i += 2) {
      pixels[i] = random() & 0xFFFFFF;
      pixels[i + 1] = pixels[i] | 0x5A000000u;
    }
    std::vector<uint8_t> mapped(pixels.size());
    mapper.mapPixels(pixels.data(), pixels.size(), mapped.data());
    mapper.mapPixels(pixels.data(), pixels.size(), mapped.data());
    int wrong = 0;
    for (size_t i = 0; i < pixels.size(); i++) wrong += mapped[i] != mapper.nearest(pixels[i] & 0xFFFFFF);
    EXPECT_EQ(wrong, 0);
    // Runs of one colour, of random lengths up to a few steps of four, their
    // top bits changing within the run: black and blue in turn, which differ
    // in the lowest byte only.
    pixels.clear();
    for (int run = 0; run < 2000; run++) {
      const SceneRgb c = palette.colours[run % 2];
      const uint32_t colour = uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b;
      for (size_t k = 0, length = 1 + random() % 13; k < length; k++)
        pixels.push_back(colour | (random() % 3 == 0 ? 0x77000000u : 0));
    }
    mapped.assign(pixels.size(), 0);
    mapper.mapPixels(pixels.data(), pixels.size(), mapped.data());
    wrong = 0;
    for (size_t i = 0; i < pixels.size(); i++) wrong += mapped[i] != mapper.nearest(pixels[i] & 0xFFFFFF);
    EXPECT_EQ(wrong, 0);
  }
}

TEST(ExportGif, NoFramesIsAnError) {
  ExportTempDir dir;
  std::string path = dir / "none.gif", error;
  EXPECT_EQ(renderGif({}, {}, 10, path.c_str(), &error), 0);
  EXPECT_EQ(error, path + ": no frames to write");
  EXPECT_TRUE(namesIn(dir.path()).empty());
}

}  // namespace

// export_gif_test.cpp - animated GIFs read back with giflib: version, loop,
// frames with their delays and pixels, the palette on both backgrounds, and
// the remembered palette lookup agreeing with a full search.
#include <gif_lib.h>

#include <algorithm>
#include <random>

#include "export/export.h"
#include "export/gif_palette.h"
#include "export_test_support.h"

namespace {

// A GIF read back whole; gif is null when it could not be read.
struct ReadGif {
  GifFileType *gif = nullptr;
  explicit ReadGif(const std::string &path) {
    int error = 0;
    gif = DGifOpenFileName(path.c_str(), &error);
    if (gif && DGifSlurp(gif) != GIF_OK) {
      DGifCloseFile(gif, &error);
      gif = nullptr;
    }
  }
  ~ReadGif() {
    int error = 0;
    if (gif) DGifCloseFile(gif, &error);
  }
  ReadGif(const ReadGif &) = delete;
  ReadGif &operator=(const ReadGif &) = delete;

  SceneRgb colour(int index) const {
    const GifColorType &c = gif->SColorMap->Colors[index];
    return {c.Red, c.Green, c.Blue};
  }
  int pixel(int frame, int x, int y) const { return gif->SavedImages[frame].RasterBits[y * gif->SWidth + x]; }
};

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
  ReadGif read(path);
  ASSERT_TRUE(read.gif);
  EXPECT_EQ(read.gif->SWidth, 640);
  EXPECT_EQ(read.gif->SHeight, 480);
  ASSERT_EQ(read.gif->ImageCount, 3);
  ASSERT_TRUE(read.gif->SColorMap);
  ASSERT_EQ(read.gif->SColorMap->ColorCount, 256);
  for (int c = 0; c < 16; c++) EXPECT_EQ(read.colour(c), vgaColours[c]) << c;
  EXPECT_EQ(read.colour(read.gif->SBackGroundColor), vgaColours[0]);
  for (int i = 0; i < 3; i++) {
    SCOPED_TRACE(testing::Message() << "frame " << i);
    GraphicsControlBlock control;
    ASSERT_EQ(DGifSavedExtensionToGCB(read.gif, i, &control), GIF_OK);
    EXPECT_EQ(control.DelayTime, 7);
    for (int j = 0; j < 3; j++) EXPECT_EQ(read.pixel(i, 320, 100 + 50 * j), i == j ? 10 + i : 0) << j;
    EXPECT_EQ(read.pixel(i, 0, 0), 0);
  }
}

TEST(ExportGif, WhiteBackgroundKeepsWhiteInThePaletteAndDrawsWhiteBlack) {
  Scene scene;
  scene.background = SceneBackground::White;
  scene.polylines = {{15, {{100, 100}, {540, 100}}}, {14, {{100, 200}, {540, 200}}}};
  ExportTempDir dir;
  std::string path = dir / "white.gif", error;
  ASSERT_EQ(renderGif({scene, scene}, {640, 480}, 10, path.c_str(), &error), 1) << error;
  ReadGif read(path);
  ASSERT_TRUE(read.gif);
  ASSERT_EQ(read.gif->ImageCount, 2);
  auto colourAt = [&](int x, int y) { return read.colour(read.pixel(1, x, y)); };
  EXPECT_EQ(colourAt(0, 0), (SceneRgb{255, 255, 255}));
  EXPECT_EQ(colourAt(320, 100), (SceneRgb{0, 0, 0}));
  EXPECT_EQ(colourAt(320, 200), (SceneRgb{0xB8, 0xA0, 0x00}));
  EXPECT_EQ(read.colour(read.gif->SBackGroundColor), (SceneRgb{255, 255, 255}));
  for (int c = 0; c < 16; c++) {
    bool found = false;
    for (int i = 0; i < 16; i++) found = found || read.colour(i) == drawnColour(c, SceneBackground::White);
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
  ReadGif read(path);
  ASSERT_TRUE(read.gif);
  ASSERT_EQ(read.gif->ImageCount, 1);
  int ownColour = 0, strangers = 0;
  for (int y = 0; y < 960; y++) {
    for (int x = 0; x < 1280; x++) {
      int index = read.pixel(0, x, y);
      if (index == 12 || (index >= 16 + 12 * gifBlendLevels && index < 16 + 13 * gifBlendLevels)) {
        ownColour++;
      } else if (index != 0) {
        SceneRgb c = read.colour(index);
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

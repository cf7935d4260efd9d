// picture_save_test.cpp - graphing mode's s key in the real program: both
// files named after the graph and the view, never over an existing file,
// the same picture --render makes, the information box when the screen shows
// it, and the screen's picture left as it was.
#include <algorithm>

#include "test_support.h"

namespace {

std::vector<std::string> pictureFiles(const std::filesystem::path &dir) {
  std::vector<std::string> names;
  for (const auto &entry : std::filesystem::directory_iterator(dir)) {
    std::string ext = entry.path().extension().string();
    if ((ext == ".png" || ext == ".svg") && entry.path().filename().string().rfind("shot", 0) != 0)
      names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(PictureSave, SavesPngAndSvgNamedAfterTheGraphAndTheView) {
  TempDir dir;
  std::ofstream(dir / "graph.dat") << "Sad/dle one\n1\n0\n0\n0\ns\n2\nX*Y\n-1.0\n1.0\n-1.0\n1.0\n10\n1\n1\n";
  RunResult run = runProgram(dir.path,
                             "gl<Enter>sg<picture:shot-before.png>s<wait><picture:shot-during.png><Enter>"
                             "<picture:shot-after.png>s<Right>s<Esc>");
  ASSERT_EQ(run.status, 3);
  EXPECT_EQ(pictureFiles(dir.path),
            (std::vector<std::string>{"Sad_dle_one-45-45-2.png", "Sad_dle_one-45-45-2.svg", "Sad_dle_one-45-45.png",
                                      "Sad_dle_one-45-45.svg", "Sad_dle_one-48-45.png", "Sad_dle_one-48-45.svg"}));
  // The name is shown for a moment over the picture, which then comes back.
  EXPECT_TRUE(readWholeFile(dir / "shot-during.png") != readWholeFile(dir / "shot-before.png"));
  EXPECT_TRUE(readWholeFile(dir / "shot-after.png") == readWholeFile(dir / "shot-before.png"));
  // What was saved is the picture without the message: the render command's
  // (which draws the view graphing mode was left in, kept in graph.view).
  ASSERT_EQ(runMeshview(dir.path, "--render 1 --out shot-render.svg").status, 0);
  EXPECT_TRUE(readWholeFile(dir / "Sad_dle_one-48-45.svg") == readWholeFile(dir / "shot-render.svg"));
  EXPECT_TRUE(readWholeFile(dir / "Sad_dle_one-45-45-2.png") == readWholeFile(dir / "Sad_dle_one-45-45.png"));
}

TEST(PictureSave, TheInformationBoxOnTheScreenIsSavedToo) {
  TempDir dir;
  std::ofstream(dir / "graph.dat") << "Saddle\n1\n0\n0\n0\ns\n2\nX*Y\n-1.0\n1.0\n-1.0\n1.0\n10\n1\n1\n";
  // s without the box, i, s with it, i again, s without it.
  RunResult run = runProgram(dir.path, "gl<Enter>sgsis<Right>is<Esc>");
  ASSERT_EQ(run.status, 3);
  std::string plain = readWholeFile(dir / "Saddle-45-45.svg"), boxed = readWholeFile(dir / "Saddle-45-45-2.svg");
  std::string after = readWholeFile(dir / "Saddle-48-45.svg");
  ASSERT_FALSE(plain.empty());
  for (const char *text : {"Azimuth   45", "Elevation 45", "x 1.0 y 1.0 z 1.0", "stroke=\"none\""}) {
    SCOPED_TRACE(text);
    EXPECT_NE(boxed.find(text), std::string::npos);
    EXPECT_EQ(plain.find(text), std::string::npos);
  }
  EXPECT_EQ(after.find("Azimuth"), std::string::npos);
  // The PNG shows the box too: it differs from the plain one of the same view.
  EXPECT_TRUE(readWholeFile(dir / "Saddle-45-45-2.png") != readWholeFile(dir / "Saddle-45-45.png"));
}

}  // namespace

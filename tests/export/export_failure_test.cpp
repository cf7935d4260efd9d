// export_failure_test.cpp - pictures that cannot be written: the error names
// the path and why, and neither a partial file nor a temporary is left, for
// every format, whether the failure comes on opening or halfway through.
#include <csignal>
#include <cstring>
#include <random>
#include <sys/resource.h>

#include "export/export.h"
#include "export_test_support.h"

namespace {

const char *const formats[] = {"png", "svg", "pdf", "gif"};

// Enough lines that every format runs well past a few kilobytes.
Scene busyScene() {
  Scene scene;
  std::mt19937 random(3);
  std::uniform_real_distribution<float> x(0, 640), y(0, 480);
  for (int i = 0; i < 60; i++) {
    ScenePolyline line{i % 16, {}};
    for (int k = 0; k < 20; k++) line.points.push_back({x(random), y(random)});
    scene.polylines.push_back(line);
  }
  scene.texts = {{0, 0, "busy", 15}};
  return scene;
}

int render(const Scene &scene, const ExportOptions &options, const std::string &path, std::string *error) {
  return path.ends_with(".gif") ? renderGif({scene, scene}, options, 10, path.c_str(), error)
                                : renderScene(scene, options, path.c_str(), error);
}

TEST(ExportFailure, UnopenableOutputsNameThePathAndLeaveNothing) {
  ExportTempDir dir;
  writeWholeFile(dir / "file.txt", "x");
  Scene scene = busyScene();
  for (const char *format : formats) {
    struct Row {
      int line;
      std::string path;
      std::string reason;
    } rows[] = {
        {__LINE__, dir / "missing/out." + format, std::strerror(ENOENT)},
        {__LINE__, dir / "file.txt/out." + format, std::strerror(ENOTDIR)},
    };
    for (const Row &r : rows) {
      SCOPED_TRACE(testing::Message() << "line " << r.line << " " << format);
      std::string error;
      EXPECT_EQ(render(scene, {}, r.path, &error), 0);
      EXPECT_EQ(error, r.path + ": " + r.reason);
    }
  }
  EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"file.txt"});
}

TEST(ExportFailure, SizesOutOfRangeAreRefusedBeforeAnythingIsMade) {
  ExportTempDir dir;
  Scene scene = busyScene(), empty;
  empty.width = 0;
  for (const char *format : formats) {
    SCOPED_TRACE(format);
    std::string path = dir / "out." + format, error;
    EXPECT_EQ(render(scene, {0, 960}, path, &error), 0);
    EXPECT_EQ(error, path + ": output size 0x960 is out of range");
    EXPECT_EQ(render(scene, {1280, 100000}, path, &error), 0);
    EXPECT_EQ(error, path + ": output size 1280x100000 is out of range");
    EXPECT_EQ(render(empty, {}, path, &error), 0);
    EXPECT_EQ(error, path + ": picture size 0x480 is out of range");
  }
  EXPECT_TRUE(namesIn(dir.path()).empty());
}

// A file size limit lets the first few kilobytes through and then refuses: the
// old file must survive whole and the temporary must go.
TEST(ExportFailure, AWriteFailingHalfwayKeepsTheOldFileAndRemovesTheTemporary) {
  ExportTempDir dir;
  Scene scene = busyScene();
  for (const char *format : formats) {
    SCOPED_TRACE(format);
    std::string path = dir / "picture." + format;
    writeWholeFile(path, "old picture");
    ChildResult child = runInChild([&](std::string *text) {
      signal(SIGXFSZ, SIG_IGN);
      struct rlimit limit = {2048, 2048};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
      return render(scene, {640, 480}, path, text);
    });
    EXPECT_EQ(child.exitCode, 0);
    EXPECT_EQ(child.text, path + ": " + std::strerror(EFBIG));
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{std::string("picture.") + format});
    EXPECT_EQ(readWholeFile(path), "old picture");
    // Without the limit the same picture is written.
    std::string error;
    EXPECT_EQ(render(scene, {640, 480}, path, &error), 1) << error;
    EXPECT_GT(std::filesystem::file_size(path), 2048u);
    std::filesystem::remove(path);
  }
}

}  // namespace

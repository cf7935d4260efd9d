// export_test_support.h - what the export tests share: a scoped temporary
// directory, whole-file reads, directory listings, pixels of PNGs read back,
// and running a step in a child process under limits the test cannot undo.
#pragma once
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "export/scene.h"

class ExportTempDir {
 public:
  ExportTempDir() {
    std::string name = (std::filesystem::temp_directory_path() / "meshview-export-XXXXXX").string();
    if (mkdtemp(name.data())) path_ = name;
  }
  ~ExportTempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string operator/(const std::string &name) const { return path_ + "/" + name; }
  const std::string &path() const { return path_; }

 private:
  std::string path_;
};

inline std::string readWholeFile(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

inline void writeWholeFile(const std::string &path, const std::string &text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The names in dir, sorted; hidden temporaries included.
inline std::vector<std::string> namesIn(const std::string &dir) {
  std::vector<std::string> names;
  for (const auto &entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

inline size_t countOf(const std::string &text, const std::string &part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) n++;
  return n;
}

// A PNG read back with cairo; empty (0x0) when it could not be read.
struct PngPicture {
  cairo_surface_t *surface = nullptr;
  int width = 0, height = 0;

  explicit PngPicture(const std::string &path) {
    surface = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return;
    width = cairo_image_surface_get_width(surface);
    height = cairo_image_surface_get_height(surface);
  }
  ~PngPicture() { cairo_surface_destroy(surface); }
  PngPicture(const PngPicture &) = delete;
  PngPicture &operator=(const PngPicture &) = delete;

  SceneRgb at(int x, int y) const {
    const unsigned char *row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    uint32_t pixel = reinterpret_cast<const uint32_t *>(row)[x];
    return {static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8), static_cast<uint8_t>(pixel)};
  }
};

inline std::ostream &operator<<(std::ostream &out, const SceneRgb &c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
  return out << text;
}

// What a step run in a child process returned and reported.
struct ChildResult {
  int exitCode = -1;
  std::string text;
};

// Runs step in a forked child (so limits and identity changes stay there).
// step returns the child's exit code and may fill the text passed back.
inline ChildResult runInChild(const std::function<int(std::string *)> &step) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    std::string text;
    int code = step(&text);
    if (write(fds[1], text.data(), text.size()) < 0) code = 99;
    _exit(code);
  }
  close(fds[1]);
  ChildResult result;
  char buffer[512];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) result.text.append(buffer, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  return result;
}

// view_file.cpp - reading and writing graph.view: a line per kept view,
// checked field by field on the way in, opened as graph.dat is (never a
// FIFO or device), written through a safe file for graph.dat as on disk.
#include "io/view_file.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "io/graph_file_path.h"
#include "model/model_state.h"
#include "model/graph_views.h"
#include "model/records.h"
#include "platform/files/read_file.h"
#include "platform/files/safe_file.h"

namespace {

constexpr size_t MAX_VIEW_LINE = 1024;  // longer lines cannot be ours (names are at most 499 characters)
constexpr float MIN_FACTOR = 0.09f;     // the keys keep a factor within 0.0999999..1
constexpr float MAX_FACTOR = 1.0f;

// Reads the next line without its line end (LF or CR LF) into line. Returns
// 0 at the end of the file; a line too long comes back empty, marked by *tooLong.
int nextLine(FILE *file, std::string *line, int *tooLong) {
  line->clear();
  *tooLong = 0;
  int c = std::fgetc(file);
  if (c == EOF) return 0;
  for (; c != EOF && c != '\n'; c = std::fgetc(file)) {
    if (line->size() < MAX_VIEW_LINE)
      line->push_back(static_cast<char>(c));
    else
      *tooLong = 1;
  }
  if (!line->empty() && line->back() == '\r') line->pop_back();
  return 1;
}

// A whole decimal number without sign within low..high, or -1.
long wholeNumber(const std::string &text, long low, long high) {
  if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos) return -1;
  long value = std::strtol(text.c_str(), nullptr, 10);
  return value >= low && value <= high ? value : -1;
}

// An axis factor: the whole text a finite number within MIN_FACTOR..MAX_FACTOR.
int factorOf(const std::string &text, float *factor) {
  if (text.empty()) return 0;
  char *end = nullptr;
  errno = 0;
  float value = std::strtof(text.c_str(), &end);
  if (errno != 0 || *end != '\0' || !std::isfinite(value)) return 0;
  if (!(value >= MIN_FACTOR && value <= MAX_FACTOR)) return 0;
  *factor = value;
  return 1;
}

// The six values of a line's last field, separated by single blanks.
int parseValues(const std::string &text, GraphView *view) {
  std::string part[6];
  size_t at = 0;
  for (int i = 0; i < 6; i++) {
    size_t blank = text.find(' ', at);
    if ((i < 5) != (blank != std::string::npos)) return 0;
    part[i] = text.substr(at, i < 5 ? blank - at : std::string::npos);
    at = blank + 1;
  }
  long azimuth = wholeNumber(part[0], 0, 359), elevation = wholeNumber(part[1], 0, 359);
  long hidden = wholeNumber(part[5], 0, 1);
  if (azimuth < 0 || elevation < 0 || hidden < 0) return 0;
  for (int k = 0; k < 3; k++)
    if (!factorOf(part[2 + k], &view->axisFactor[k])) return 0;
  view->azimuth = static_cast<int16_t>(azimuth);
  view->elevation = static_cast<int16_t>(elevation);
  view->hiddenLines = static_cast<int16_t>(hidden);
  view->kept = 1;
  return 1;
}

// Applies one line when it fits a graph in memory.
void applyLine(const std::string &line) {
  size_t tab1 = line.find('\t');
  size_t tab2 = tab1 == std::string::npos ? std::string::npos : line.find('\t', tab1 + 1);
  if (tab2 == std::string::npos) return;
  long position = wholeNumber(line.substr(0, tab1), 1, modelState.graphTable.graphCount);
  if (position < 0) return;
  int k = static_cast<int>(position - 1);
  if (line.compare(tab1 + 1, tab2 - tab1 - 1, modelState.graphTable.graphNames[k]) != 0) return;
  GraphView view{};
  if (!parseValues(line.substr(tab2 + 1), &view)) return;
  modelState.graphViews.views[k] = view;
  modelState.graphTable.graphs[k]->azimuth = view.azimuth;
  modelState.graphTable.graphs[k]->elevation = view.elevation;
}

// A name that a line can hold: no tab and no line end in it.
int nameFits(const char *name) { return std::strpbrk(name, "\t\r\n") == nullptr; }

}  // namespace

void readGraphViews(FILE *file) {
  std::string line;
  int tooLong;
  while (nextLine(file, &line, &tooLong))
    if (!tooLong) applyLine(line);
}

int loadGraphViews(std::string *note) {
  FILE *file;
  int opened = openUserFile(viewFilePath().c_str(), &file, note);
  if (opened == OPEN_DONE) {
    readGraphViews(file);
    if (std::ferror(file)) {
      opened = OPEN_REFUSED;
      *note = viewFilePath() + ": " + std::strerror(errno);
    }
    std::fclose(file);
  }
  graphFileMatchesTable();
  return opened != OPEN_REFUSED;
}

namespace {

// graph.view for graph.dat as it is on disk.
std::string viewFileText() {
  std::string text;
  char values[160];
  for (int p = 0; p < modelState.graphFileViews.count; p++) {
    const GraphView &v = modelState.graphFileViews.views[p];
    const std::string &name = modelState.graphFileViews.names[p];
    if (!v.kept || !nameFits(name.c_str())) continue;
    std::snprintf(values, sizeof values, "\t%d %d %.9g %.9g %.9g %d\n", v.azimuth, v.elevation,
                  static_cast<double>(v.axisFactor[0]), static_cast<double>(v.axisFactor[1]),
                  static_cast<double>(v.axisFactor[2]), v.hiddenLines ? 1 : 0);
    text += std::to_string(p + 1) + "\t" + name + values;
  }
  return text;
}

}  // namespace

int saveGraphViews(std::string *error) {
  keepViewsInGraphFile();
  return replaceUserFile(viewFilePath().c_str(), viewFileText(), error);
}

int renumberGraphViews(std::string *error) {
  keepViewsInGraphFile();
  std::string before = viewFileText();
  graphFileMatchesTable();
  std::string after = viewFileText();
  return after == before || replaceUserFile(viewFilePath().c_str(), after, error);
}

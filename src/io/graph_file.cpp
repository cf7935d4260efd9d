// graph_file.cpp - reading and writing graph.dat: a block per graph (its
// name, its surface count, then a block per surface holding only the lines
// its equation type stores). Start-up refuses a file that cannot be read, is
// not a regular file or does not fit the records; saving replaces the file
// (through a symlink) only once the new one is complete.
#include "io/graph_file.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "expr/compiled_expr.h"
#include "platform/files/safe_file.h"
#include "io/graph_file_path.h"
#include "model/model_state.h"
#include "model/equation_types.h"
#include "model/records.h"
#include "model/surface_compile.h"
#include "model/view_angles.h"
#include "platform/files/read_file.h"
#include "platform/memory/memory.h"

constexpr int MAX_FILE_SKIP = 32767;  // largest skip a surface record holds

namespace {

// After a 0xFF byte: READ_END when the rest of the file is nothing but blank
// lines (blanks and tabs, LF or CR LF ends) and further 0xFF bytes, and it has
// then been read to its end; READ_BYTE_FF when something else follows;
// READ_FAILED when it cannot be read.
int restAfterByteFF(FILE *file) {
  int c, carriageReturn = 0;  // a CR that must end its line
  while ((c = std::fgetc(file)) != EOF) {
    if (c == 0xFF) continue;
    if (c == '\n') {
      carriageReturn = 0;
    } else if (c == '\r' && !carriageReturn) {
      carriageReturn = 1;
    } else if ((c != ' ' && c != '\t') || carriageReturn) {
      return READ_BYTE_FF;
    }
  }
  return std::ferror(file) ? READ_FAILED : READ_END;
}

}  // namespace

int readLine(FILE *file) {
  int c = std::fgetc(file);
  if (c == EOF) return std::ferror(file) ? READ_FAILED : READ_END;
  if (c == 0xFF) return restAfterByteFF(file);
  int count = 0, last = 0;
  for (; c != EOF && c != '\n'; c = std::fgetc(file)) {
    if (c == 0xFF) {
      int rest = restAfterByteFF(file);
      if (rest != READ_END) return rest;
      break;
    }
    if (c == '\0') return READ_BYTE_NUL;
    if (count < MAX_LINE_LENGTH) exprState.EditBuffer[count] = static_cast<char>(c);
    count++;
    last = c;
  }
  if (c == EOF && std::ferror(file)) return READ_FAILED;
  if (last == '\r') count--;
  if (count > MAX_LINE_LENGTH) {
    exprState.EditBuffer[MAX_LINE_LENGTH] = '\0';
    return READ_TOO_LONG;
  }
  exprState.EditBuffer[count] = '\0';
  return READ_LINE;
}

namespace {

// ---------------------------------------------------------------------------
// Loading

struct GraphReader {
  FILE *file;
  int line;  // number of the line last read
};

// Why the file was refused: lines to show as they are, then what to show
// after the file's name (" line 5: expected ..."), if anything; loadGraphs
// puts the name in, as it knows which file it read.
struct Refusal {
  std::string lines;
  std::string afterName;
};

// Stops the reading, naming the line and what it should have held.
[[noreturn]] void rejectFile(int line, const char *expected, const char *found) {
  throw Refusal{"", " line " + std::to_string(line) + ": expected " + expected + ", found " + found};
}

[[noreturn]] void rejectText(int line, const char *expected, const char *text) {
  char found[TEXT_BUFFER_SIZE + 2];
  std::snprintf(found, sizeof found, "'%s'", text);
  rejectFile(line, expected, found);
}

[[noreturn]] void outOfMemory(const char *what) {
  throw Refusal{std::string("out of memory getting ") + what + "!\n", ""};
}

// Stops the reading at a 0xFF or NUL byte or a read error that readLine
// reported for the given line.
void checkRead(int got, int line) {
  if (got == READ_FAILED) throw Refusal{"", std::string(": ") + std::strerror(errno)};
  const char *problem = got == READ_BYTE_FF    ? "byte 0xFF inside the file"
                        : got == READ_BYTE_NUL ? "byte 0x00 inside the line"
                                               : nullptr;
  if (problem) throw Refusal{"", " line " + std::to_string(line) + ": " + problem};
}

// Compiles a text that line `line` of the file held (0: a text the reader
// supplies); a text that does not compile stops the reading, and the
// compiler's lines are followed by one naming the file's line.
char *compileFileText(const char *text, int16_t xAllowed, int16_t yAllowed, CompiledExpr *out, int line) {
  std::string failure;
  char *copy = compileText(text, xAllowed, yAllowed, out, &failure);
  if (copy) return copy;
  std::string afterName;
  if (exprState.parseError && line > 0)
    afterName = " line " + std::to_string(line) + ": this expression does not compile";
  throw Refusal{failure, afterName};
}

// A zeroed heap record, or the end of the program.
template <class Record>
Record *newRecord(const char *what) {
  auto *record = static_cast<Record *>(allocBlock(sizeof(Record)));
  if (!record) outOfMemory(what);
  std::memset(static_cast<void *>(record), 0, sizeof(Record));
  return record;
}

char *copyText(const char *text) {
  size_t size = std::strlen(text) + 1;
  auto *copy = static_cast<char *>(allocBlock(size));
  if (!copy) outOfMemory("graph");
  std::memcpy(copy, text, size);
  return copy;
}

int isBlank(const char *text) { return text[std::strspn(text, " \t")] == '\0'; }

// The next line, which must be there and fit the line buffer.
const char *nextLine(GraphReader &r, const char *expected) {
  r.line++;
  int got = readLine(r.file);
  checkRead(got, r.line);
  if (got == READ_END) rejectFile(r.line, expected, "the end of the file");
  if (got == READ_TOO_LONG) rejectFile(r.line, expected, "a line of more than 499 characters");
  return exprState.EditBuffer;
}

// The next line, compiled as an expression.
char *nextExpression(GraphReader &r, const char *expected, int16_t xAllowed, int16_t yAllowed, CompiledExpr *out) {
  const char *text = nextLine(r, expected);
  return compileFileText(text, xAllowed, yAllowed, out, r.line);
}

// The next line as a whole number from minimum to maximum (blanks around it
// allowed).
int nextInteger(GraphReader &r, const char *expected, long minimum, long maximum) {
  const char *text = nextLine(r, expected);
  char *end;
  errno = 0;
  long value = std::strtol(text, &end, 10);
  if (end == text || errno || !isBlank(end) || value < minimum || value > maximum) rejectText(r.line, expected, text);
  return static_cast<int>(value);
}

// The next line as a real number that fits a float.
float nextReal(GraphReader &r, const char *expected) {
  const char *text = nextLine(r, expected);
  char *end;
  double value = std::strtod(text, &end);
  if (end == text || !isBlank(end) || !std::isfinite(value) || std::fabs(value) > FLT_MAX)
    rejectText(r.line, expected, text);
  return static_cast<float>(value);
}

char nextType(GraphReader &r) {
  const char *expected = "the equation type (1 to 6)";
  const char *text = nextLine(r, expected);
  if (std::strlen(text) != 1 || text[0] < ExplicitCurve || text[0] > ParametricSurface)
    rejectText(r.line, expected, text);
  return text[0];
}

// After a blank graph name: 1 when only blank lines follow to the end of the
// file; otherwise the file is put back where it was and 0 is returned.
int onlyBlankLinesLeft(GraphReader &r) {
  long mark = std::ftell(r.file);
  int got, line = r.line;
  while ((got = readLine(r.file)) == READ_LINE && isBlank(exprState.EditBuffer)) line++;
  checkRead(got, line + 1);
  if (got == READ_END) return 1;
  std::fseek(r.file, mark, SEEK_SET);
  return 0;
}

// Reads a surface block into a new record held in slot from the start, so
// that a refusal part-way leaves nothing unreachable.
void readSurface(GraphReader &r, Surface *&slot, char *&name) {
  static const char *const centreNames[3] = {
      "the x coordinate of the centre (a number)",
      "the y coordinate of the centre (a number)",
      "the z coordinate of the centre (a number)",
  };
  static const char *const componentNames[3] = {
      "the first component",
      "the second component",
      "the third component",
  };
  Surface *s = static_cast<Surface *>(allocBlock(sizeof(Surface)));
  if (!s) outOfMemory("surface");
  std::memset(static_cast<void *>(s), 0, sizeof(Surface));
  slot = s;
  for (int c = 0; c < 3; c++) s->centre[c] = nextReal(r, centreNames[c]);
  name = copyText(nextLine(r, "the surface's name"));
  s->type = nextType(r);
  int two = isTwoParameterType(s->type);

  int typed[3], typedCount = typedComponents(s->type, typed), next = 0;
  for (int c = COMPONENT_F; c <= COMPONENT_H; c++) {
    if (next < typedCount && typed[next] == c) {
      componentText(s, c) = nextExpression(r, componentNames[c], 1, static_cast<int16_t>(two), &componentExpr(s, c));
      next++;
    } else {
      componentText(s, c) = compileFileText(fixedComponentText(c), 1, 1, &componentExpr(s, c), 0);
    }
  }
  s->xMinText = nextExpression(r, "the lower bound of x", 0, 0, &s->xMinExpr);
  s->xMaxText = nextExpression(r, "the upper bound of x", 0, 0, &s->xMaxExpr);
  if (two) {
    s->yMinText = nextExpression(r, "the lower bound of y", 0, 0, &s->yMinExpr);
    s->yMaxText = nextExpression(r, "the upper bound of y", 0, 0, &s->yMaxExpr);
  } else {
    s->yMinText = compileFileText("0.0", 0, 0, &s->yMinExpr, 0);
    s->yMaxText = compileFileText("0.0", 0, 0, &s->yMaxExpr, 0);
  }

  s->dataPoints = static_cast<int8_t>(nextInteger(r, "the number of data points (1 to 40)", 1, 40));
  if (two) {
    s->yDataPoints = s->dataPoints;
    s->xSkip = static_cast<int16_t>(nextInteger(r, "the x skip (1 or more)", 1, MAX_FILE_SKIP));
    s->ySkip = static_cast<int16_t>(nextInteger(r, "the y skip (1 or more)", 1, MAX_FILE_SKIP));
  } else {
    s->yDataPoints = 0;
    s->xSkip = 40;
    s->ySkip = 1;
  }
  setSurfaceSteps(s);
}

// Reads the rest of the block of the graph named name into the next slot.
void readGraph(GraphReader &r, const char *name) {
  int k = modelState.graphTable.graphCount;
  Graph *g = newRecord<Graph>("graph");
  modelState.graphTable.graphs[k] = g;
  modelState.graphTable.graphNames[k] = copyText(name);
  int count = nextInteger(r, "the number of surfaces (0 to 6)", 0, MAX_SURFACES);
  for (int i = 0; i < count; i++) {
    readSurface(r, g->surfaces[i], g->surfaceNames[i]);
    g->surfaceCount = static_cast<int8_t>(i + 1);
  }
  setDefaultAngles(k);
  modelState.graphTable.graphCount = static_cast<int8_t>(k + 1);
}

// ---------------------------------------------------------------------------
// Saving

// A text and its line end; a CR that ends the text is followed by CR LF,
// since the reader takes a CR before the LF as part of the line end.
void appendLine(std::string &out, const char *text) {
  if (text) out += text;
  if (!out.empty() && out.back() == '\r') out += '\r';
  out += '\n';
}

void appendNumber(std::string &out, const char *format, double value) {
  char text[80];  // "%f" of the largest float takes 46
  std::snprintf(text, sizeof text, format, value);
  out += text;
}

void appendSurface(std::string &out, const char *name, Surface *s) {
  for (float c : s->centre) appendNumber(out, "%f\n", static_cast<double>(c));
  appendLine(out, name);
  out += s->type;
  out += '\n';
  int typed[3], typedCount = typedComponents(s->type, typed);
  for (int i = 0; i < typedCount; i++) appendLine(out, componentText(s, typed[i]));
  appendLine(out, s->xMinText);
  appendLine(out, s->xMaxText);
  int two = isTwoParameterType(s->type);
  if (two) {
    appendLine(out, s->yMinText);
    appendLine(out, s->yMaxText);
  }
  out += std::to_string(s->dataPoints) + "\n";
  if (two) out += std::to_string(s->xSkip) + "\n" + std::to_string(s->ySkip) + "\n";
}

}  // namespace

std::string graphFileText() {
  std::string out;
  for (int k = 0; k < modelState.graphTable.graphCount; k++) {
    const Graph *g = modelState.graphTable.graphs[k];
    appendLine(out, modelState.graphTable.graphNames[k]);
    out += std::to_string(g->surfaceCount) + "\n";
    for (int i = 0; i < g->surfaceCount; i++) appendSurface(out, g->surfaceNames[i], g->surfaces[i]);
  }
  return out;
}

namespace {

// Releases what a refused file left in the table: the graphs read, and the
// one being read with the surfaces it had got.
void releaseGraphsRead() {
  int k = modelState.graphTable.graphCount;
  if (k < MAX_GRAPHS && modelState.graphTable.graphs[k]) {
    Graph *g = modelState.graphTable.graphs[k];
    int8_t count = 0;
    while (count < MAX_SURFACES && g->surfaces[count]) count++;
    g->surfaceCount = count;
    releaseGraph(k);
  }
  while (k > 0) releaseGraph(--k);
  modelState.graphTable.graphCount = 0;
}

}  // namespace

int readGraphs(FILE *file, const char *path, std::string *message) {
  GraphReader r{file, 0};
  try {
    for (;;) {
      r.line++;
      int got = readLine(file);
      checkRead(got, r.line);
      if (got == READ_END) break;
      if (got == READ_TOO_LONG) rejectFile(r.line, "a graph name", "a line of more than 499 characters");
      std::string name = exprState.EditBuffer;
      if (isBlank(name.c_str()) && onlyBlankLinesLeft(r)) break;
      if (modelState.graphTable.graphCount == MAX_GRAPHS)
        rejectText(r.line, "the end of the file after 100 graphs", name.c_str());
      readGraph(r, name.c_str());
    }
  } catch (const Refusal &refusal) {
    releaseGraphsRead();
    *message = refusal.lines;
    if (!refusal.afterName.empty()) *message += path + refusal.afterName + "\n";
    return 0;
  }
  return 1;
}

int loadGraphs(std::string *message, const char *path) {
  FILE *file;
  int opened = openUserFile(path, &file, message);
  if (opened == OPEN_MISSING) return 1;
  if (opened == OPEN_REFUSED) {
    *message += "\n";
    return 0;
  }
  int done = readGraphs(file, path, message);
  std::fclose(file);
  return done;
}

int writeGraphs(const char *path, std::string *error) { return replaceUserFile(path, graphFileText(), error); }

int saveGraphs() {
  std::string error;
  if (!writeGraphs(graphFilePath(), &error)) return 0;
  modelState.graphTable.modified = 0;
  return 1;
}

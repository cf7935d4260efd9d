// graph_file.cpp - reading and writing graph.dat: a block per graph (its
// name, its surface count, then a block per surface holding only the lines
// its equation type stores). Start-up refuses a file that does not fit the
// records; saving replaces the file only once the new one is complete.
#include "io/graph_file.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "expr/compiled_expr.h"
#include "model/equation_types.h"
#include "model/records.h"
#include "model/surface_compile.h"
#include "model/view_angles.h"
#include "platform/memory.h"

constexpr int MAX_FILE_SKIP = 32767;  // largest skip a surface record holds

int readLine(FILE *file) {
  int c = std::fgetc(file);
  if (c == EOF) return READ_END;
  if (c == 0xFF) {
    std::fseek(file, 0, SEEK_END);
    return READ_END;
  }
  int count = 0, last = 0;
  for (; c != EOF && c != '\n'; c = std::fgetc(file)) {
    if (c == 0xFF) {
      std::fseek(file, 0, SEEK_END);
      break;
    }
    if (count < MAX_LINE_LENGTH) EditBuffer[count] = static_cast<char>(c);
    count++;
    last = c;
  }
  if (last == '\r') count--;
  if (count > MAX_LINE_LENGTH) {
    EditBuffer[MAX_LINE_LENGTH] = '\0';
    return READ_TOO_LONG;
  }
  EditBuffer[count] = '\0';
  return READ_LINE;
}

namespace {

// ---------------------------------------------------------------------------
// Loading

struct GraphReader {
  FILE *file;
  int line;  // number of the line last read
};

// Why the file was refused: the lines loadGraphs hands its caller.
struct Refusal {
  std::string message;
};

// Stops the reading, naming the line and what it should have held.
[[noreturn]] void rejectFile(int line, const char *expected, const char *found) {
  throw Refusal{std::string(GRAPH_FILE_NAME) + " line " + std::to_string(line) + ": expected " + expected +
                ", found " + found + "\n"};
}

[[noreturn]] void rejectText(int line, const char *expected, const char *text) {
  char found[TEXT_BUFFER_SIZE + 2];
  std::snprintf(found, sizeof found, "'%s'", text);
  rejectFile(line, expected, found);
}

[[noreturn]] void outOfMemory(const char *what) { throw Refusal{std::string("out of memory getting ") + what + "!\n"}; }

// Compiles a text of the file; a text that does not compile stops the reading.
char *compileFileText(const char *text, int16_t xAllowed, int16_t yAllowed, CompiledExpr *out) {
  std::string failure;
  char *copy = compileText(text, xAllowed, yAllowed, out, &failure);
  if (!copy) throw Refusal{failure};
  return copy;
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
  if (got == READ_END) rejectFile(r.line, expected, "the end of the file");
  if (got == READ_TOO_LONG) rejectFile(r.line, expected, "a line of more than 499 characters");
  return EditBuffer;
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
  int got;
  while ((got = readLine(r.file)) == READ_LINE && isBlank(EditBuffer)) {
  }
  if (got == READ_END) return 1;
  std::fseek(r.file, mark, SEEK_SET);
  return 0;
}

Surface *readSurface(GraphReader &r, char *&name) {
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
  for (int c = 0; c < 3; c++) s->centre[c] = nextReal(r, centreNames[c]);
  name = copyText(nextLine(r, "the surface's name"));
  s->type = nextType(r);
  int two = isTwoParameterType(s->type);

  int typed[3], typedCount = typedComponents(s->type, typed), next = 0;
  for (int c = COMPONENT_F; c <= COMPONENT_H; c++) {
    if (next < typedCount && typed[next] == c) {
      componentText(s, c) = compileFileText(nextLine(r, componentNames[c]), 1, static_cast<int16_t>(two),
                                          &componentExpr(s, c));
      next++;
    } else {
      componentText(s, c) = compileFileText(fixedComponentText(c), 1, 1, &componentExpr(s, c));
    }
  }
  s->xMinText = compileFileText(nextLine(r, "the lower bound of x"), 0, 0, &s->xMinExpr);
  s->xMaxText = compileFileText(nextLine(r, "the upper bound of x"), 0, 0, &s->xMaxExpr);
  s->yMinText = compileFileText(two ? nextLine(r, "the lower bound of y") : "0.0", 0, 0, &s->yMinExpr);
  s->yMaxText = compileFileText(two ? nextLine(r, "the upper bound of y") : "0.0", 0, 0, &s->yMaxExpr);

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
  return s;
}

// Reads the rest of the block of the graph named name into the next slot.
void readGraph(GraphReader &r, char *name) {
  int k = graphTable.graphCount;
  Graph *g = newRecord<Graph>("graph");
  graphTable.graphs[k] = g;
  graphTable.graphNames[k] = name;
  int count = nextInteger(r, "the number of surfaces (0 to 6)", 0, MAX_SURFACES);
  for (int i = 0; i < count; i++) {
    g->surfaces[i] = readSurface(r, g->surfaceNames[i]);
    g->surfaceCount = static_cast<int8_t>(i + 1);
  }
  setDefaultAngles(k);
  graphTable.graphCount = static_cast<int8_t>(k + 1);
}

// ---------------------------------------------------------------------------
// Saving

// Each write reports 1 when every line went out.
int writeSurface(FILE *f, const char *name, Surface *s) {
  if (std::fprintf(f, "%f\n%f\n%f\n%s\n%c\n", static_cast<double>(s->centre[0]), static_cast<double>(s->centre[1]),
                   static_cast<double>(s->centre[2]), name ? name : "", s->type) < 0)
    return 0;
  int typed[3], typedCount = typedComponents(s->type, typed);
  for (int i = 0; i < typedCount; i++)
    if (std::fprintf(f, "%s\n", componentText(s, typed[i])) < 0) return 0;
  if (std::fprintf(f, "%s\n%s\n", s->xMinText, s->xMaxText) < 0) return 0;
  int two = isTwoParameterType(s->type);
  if (two && std::fprintf(f, "%s\n%s\n", s->yMinText, s->yMaxText) < 0) return 0;
  if (std::fprintf(f, "%d\n", s->dataPoints) < 0) return 0;
  if (two && std::fprintf(f, "%d\n%d\n", s->xSkip, s->ySkip) < 0) return 0;
  return 1;
}

int writeGraphs(FILE *f) {
  for (int k = 0; k < graphTable.graphCount; k++) {
    const Graph *g = graphTable.graphs[k];
    if (std::fprintf(f, "%s\n%d\n", graphTable.graphNames[k], g->surfaceCount) < 0) return 0;
    for (int i = 0; i < g->surfaceCount; i++)
      if (!writeSurface(f, g->surfaceNames[i], g->surfaces[i])) return 0;
  }
  return 1;
}

// The permissions the new file gets: those of the file it replaces, or what
// creating a file gives.
mode_t newFileMode() {
  struct stat old;
  if (stat(GRAPH_FILE_NAME, &old) == 0) return old.st_mode & 07777;
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// Writes the graphs to a temporary file beside graph.dat and renames it over
// graph.dat. 1 when done; 0 when anything failed, graph.dat untouched.
int replaceDataFile() {
  char tempName[] = "graph.dat.XXXXXX";
  int fd = mkstemp(tempName);
  if (fd < 0) return 0;
  int done = fchmod(fd, newFileMode()) == 0;
  FILE *f = done ? fdopen(fd, "w") : nullptr;
  if (!f) {
    close(fd);
    unlink(tempName);
    return 0;
  }
  done = writeGraphs(f);
  done = std::fflush(f) == 0 && done;
  done = done && fsync(fileno(f)) == 0;
  done = std::fclose(f) == 0 && done;
  done = done && std::rename(tempName, GRAPH_FILE_NAME) == 0;
  if (!done) unlink(tempName);
  return done;
}

}  // namespace

int loadGraphs(std::string *message, const char *path) {
  FILE *file = std::fopen(path, "rb");
  if (!file) return 1;
  GraphReader r{file, 0};
  try {
    for (;;) {
      r.line++;
      int got = readLine(file);
      if (got == READ_END) break;
      if (got == READ_TOO_LONG) rejectFile(r.line, "a graph name", "a line of more than 499 characters");
      char *name = copyText(EditBuffer);
      if (isBlank(name) && onlyBlankLinesLeft(r)) {
        freeBlock(name);
        break;
      }
      if (graphTable.graphCount == MAX_GRAPHS) rejectText(r.line, "the end of the file after 100 graphs", name);
      readGraph(r, name);
    }
  } catch (const Refusal &refusal) {
    std::fclose(file);
    *message = refusal.message;
    return 0;
  }
  std::fclose(file);
  return 1;
}

int saveGraphs() {
  if (!replaceDataFile()) return 0;
  graphTable.modified = 0;
  return 1;
}

// surface_commands_test.cpp - the Surface menu's Add, Change and Delete: their
// refusals before any list is shown, a new surface's slot, name and view
// angles, cancelling and running out of memory, and which surface is current
// after a deletion.
#include <string>

#include "io/graph_fixture.h"
#include "surface/surface_commands.h"
#include "model/model_state.h"

namespace {

// Surface, Add as these tests drive it: the program's own equations always fit.
int addSurface() {
  std::string failure;
  int added = ::addSurface(&failure);
  EXPECT_EQ(failure, "");
  return added;
}

std::vector<std::string> flatSurface(const std::string &name) {
  return {"0", "0", "0", name, "4", "COS(X)", "SIN(X)", "0.0", "2PI", "20"};
}

// One graph "Three" with flat surfaces a, b and a z = f(x,y) surface c.
std::string threeSurfaces() {
  std::vector<std::string> lines = {"Three", "3"};
  for (const char *name : {"a", "b"}) {
    std::vector<std::string> s = flatSurface(name);
    lines.insert(lines.end(), s.begin(), s.end());
  }
  for (const char *line : {"0", "0", "0", "c", "2", "X*Y", "-1.0", "1.0", "-1.0", "1.0", "10", "1", "1"})
    lines.push_back(line);
  return fileLines(lines);
}

std::string graphWith(int surfaces) {
  std::vector<std::string> lines = {"G", std::to_string(surfaces)};
  for (int i = 0; i < surfaces; i++) {
    std::vector<std::string> s = flatSurface("s" + std::to_string(i));
    lines.insert(lines.end(), s.begin(), s.end());
  }
  return fileLines(lines);
}

using SurfaceCommandsTest = GraphFixture;

TEST_F(SurfaceCommandsTest, RefusalsComeBeforeAnyList) {
  struct Case {
    int line;
    int surfaces;  // -1: no graph is current
    void (*command)();
    const char *message;
  } cases[] = {
      {__LINE__, -1, addSurfaceCommand, "No current graph"},
      {__LINE__, -1, changeSurface, "No current graph"},
      {__LINE__, -1, deleteSurface, "No current graph"},
      {__LINE__, 6, addSurfaceCommand, "Graph can't have more than 6 surfaces"},
      {__LINE__, 1, changeSurface, "Graph only contains 1 surface"},
      {__LINE__, 1, deleteSurface, "Graph must contain at least 1 surface"},
      {__LINE__, 0, changeSurface, "Graph only contains 1 surface"},
      {__LINE__, 0, deleteSurface, "Graph must contain at least 1 surface"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    Dumps dumps;
    // The script has no key for a list: showing one would end the run.
    startWithGraphs(graphWith(c.surfaces < 0 ? 1 : c.surfaces), c.surfaces < 0 ? -1 : 0, "<wait>" + dumps.at("box"));
    modelState.graphTable.modified = 0;
    std::string before = describeGraphs(), screen = screenText();
    c.command();
    EXPECT_EQ(messageRow(dumps["box"], c.message), framed(c.message));
    EXPECT_EQ(describeGraphs(), before);
    EXPECT_EQ(screenText(), screen);
    EXPECT_EQ(modelState.graphTable.modified, 0);
    releaseAllGraphs();
  }
}

TEST_F(SurfaceCommandsTest, AddedSurfaceTakesTheNextSlotWithAnEmptyNameAndTurnsTheView) {
  // "z = f(x,y)" added to a graph of flat surfaces; the editor is left at once.
  startWithGraphs(graphWith(2), 0, "<Down><Enter><Esc>");
  modelState.graphTable.modified = 0;
  Graph *g = currentGraphRecord();
  EXPECT_EQ(g->elevation, 0);
  EXPECT_EQ(addSurface(), 1);
  ASSERT_EQ(g->surfaceCount, 3);
  EXPECT_STREQ(g->surfaceNames[2], "");
  EXPECT_EQ(g->surfaces[2]->type, ExplicitSurface);
  EXPECT_STREQ(g->surfaces[2]->hText, "0");
  EXPECT_EQ(g->surfaces[2]->xStep, 0.2f);  // the editor computed the steps
  EXPECT_EQ(modelState.graphTable.currentSurface, 2);
  EXPECT_EQ(g->elevation, 45);
  EXPECT_EQ(g->azimuth, 45);
  EXPECT_EQ(modelState.graphTable.modified, 1);
  EXPECT_EQ(interiorRow(screenText(), 2), " Surface:");
  EXPECT_EQ(interiorRow(screenText(), 5), " Current equation type:   z = f(x,y)");
}

TEST_F(SurfaceCommandsTest, EscInTheTypeListAddsNothing) {
  startWithGraphs(graphWith(2), 0, "<Down><Down><Esc>");
  modelState.graphTable.modified = 0;
  std::string before = describeGraphs(), screen = screenText();
  long used = usedMemory();
  EXPECT_EQ(addSurface(), 0);
  EXPECT_EQ(describeGraphs(), before);
  EXPECT_EQ(screenText(), screen);
  EXPECT_EQ(usedMemory(), used);
  EXPECT_EQ(modelState.graphTable.modified, 0);
  EXPECT_EQ(modelState.graphTable.currentSurface, 0);
}

TEST_F(SurfaceCommandsTest, OutOfMemoryForTheRecordOrTheReserveAddsNothing) {
  for (long spare : {long(sizeof(Surface)) - 1, long(sizeof(Surface)) + 4999}) {
    SCOPED_TRACE(spare);
    Dumps dumps;
    startWithGraphs(graphWith(2), 0, "<Enter><wait>" + dumps.at("box"));
    std::string before = describeGraphs();
    long used = usedMemory();
    setPoolCapacity(used + spare);
    EXPECT_EQ(addSurface(), 0);
    setPoolCapacity(DEFAULT_POOL_CAPACITY);
    EXPECT_EQ(messageRow(dumps["box"], "Out of memory adding surface"), framed("Out of memory adding surface"));
    EXPECT_EQ(describeGraphs(), before);
    EXPECT_EQ(usedMemory(), used);
    releaseAllGraphs();
  }
}

TEST_F(SurfaceCommandsTest, ChangeMakesTheChosenSurfaceCurrent) {
  startWithGraphs(threeSurfaces(), 0,
                  "<Down><Enter>"
                  "<Down><Esc>");
  modelState.graphTable.modified = 0;
  changeSurface();
  EXPECT_EQ(modelState.graphTable.currentSurface, 1);
  EXPECT_EQ(interiorRow(screenText(), 2), " Surface: b");
  changeSurface();  // Esc
  EXPECT_EQ(modelState.graphTable.currentSurface, 1);
  EXPECT_EQ(modelState.graphTable.modified, 0);
}

TEST_F(SurfaceCommandsTest, DeleteMovesLaterSurfacesDownAndKeepsTheCurrentOne) {
  struct Case {
    int line;
    int current, deleted;
    const char *names;  // the surfaces left, in slot order
    int expectedCurrent;
    int view;  // elevation after the deletion
  } cases[] = {
      {__LINE__, 2, 0, "bc", 1, 45},  // the same surface, one slot down
      {__LINE__, 1, 1, "ac", 0, 45},  // the current one deleted: surface 0
      {__LINE__, 2, 2, "ab", 0, 0},   // the only 3-D surface gone: flat view again
      {__LINE__, 0, 1, "ac", 0, 45},  // below the deleted one: unchanged
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    startWithGraphs(threeSurfaces(), 0, keys("<Down>", c.deleted) + "<Enter>");
    Graph *g = currentGraphRecord();
    modelState.graphTable.currentSurface = static_cast<int16_t>(c.current);
    showSurfaceSummary();
    for (int i = 0; i < 3; i++) g->surfaces[i]->meshValid = 1;
    modelState.graphTable.modified = 0;
    // The record, its seven texts and its name are released.
    const Surface *gone = g->surfaces[c.deleted];
    long released = long(sizeof(Surface)) + long(std::strlen(g->surfaceNames[c.deleted])) + 1;
    for (const char *text :
         {gone->fText, gone->gText, gone->hText, gone->xMinText, gone->xMaxText, gone->yMinText, gone->yMaxText})
      released += long(std::strlen(text)) + 1;
    long used = usedMemory();
    deleteSurface();
    ASSERT_EQ(g->surfaceCount, 2);
    std::string names;
    for (int i = 0; i < 2; i++) names += g->surfaceNames[i];
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(g->surfaces[2], nullptr);
    EXPECT_EQ(g->surfaceNames[2], nullptr);
    for (int i = 0; i < 2; i++) EXPECT_EQ(g->surfaces[i]->meshValid, i < c.deleted ? 1 : 0) << i;
    EXPECT_EQ(modelState.graphTable.currentSurface, c.expectedCurrent);
    EXPECT_EQ(g->elevation, c.view);
    EXPECT_EQ(modelState.graphTable.modified, 1);
    EXPECT_EQ(usedMemory(), used - released);
    EXPECT_EQ(interiorRow(screenText(), 2), std::string(" Surface: ") + c.names[c.expectedCurrent]);
    releaseAllGraphs();
  }
}

}  // namespace

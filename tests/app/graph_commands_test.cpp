// graph_commands_test.cpp - the Graphs menu's Add, Delete and Load on the
// graphs in memory: the summary window opening and closing, which graph is
// current afterwards, Add cancelled without a trace, the refusals, and Save
// and Quit writing graph.dat in a real run.
#include <cstring>

#include <string>

#include "io/graph_fixture.h"
#include "surface/surface_commands.h"
#include "model/model_state.h"

namespace {

// Surface, Add as these tests drive it: the program's own equations always fit.
int addSurface() {
  std::string failure;
  // The leading :: is needed: without it the name would find this wrapper, which takes no
  // argument, and the call would not compile.
  int added = ::addSurface(&failure);
  EXPECT_EQ(failure, "");
  return added;
}

// Graphs "A", "B", "C", "D", each with one flat surface named after it.
std::string fourGraphs() {
  std::vector<std::string> lines;
  // Eleven lines for each graph. Adding 32 to an ASCII capital gives its small letter, so graph A
  // (65) has surface a (97).
  for (const char *name : {"A", "B", "C", "D"})
    for (const std::string &line : std::vector<std::string>{name, "1", "0", "0", "0", std::string(1, name[0] + 32), "1",
                                                            "X^2", "-1.0", "1.0", "10"})
      lines.push_back(line);
  return fileLines(lines);
}

// The bytes graph k holds: its record, name, surfaces, their names and texts.
long graphBytes(int k) {
  // Has to be called while graph k still exists, since it reads the record and measures its
  // strings.
  const Graph *g = modelState.graphTable.graphs[k];
  long bytes = long(sizeof(Graph)) + long(std::strlen(modelState.graphTable.graphNames[k])) + 1;
  for (int i = 0; i < g->surfaceCount; i++) {
    const Surface *s = g->surfaces[i];
    bytes += long(sizeof(Surface)) + long(std::strlen(g->surfaceNames[i])) + 1;
    // An empty text still counts one byte, its terminator. The pointers must not be null, as
    // strlen reads through them.
    for (const char *text : {s->fText, s->gText, s->hText, s->xMinText, s->xMaxText, s->yMinText, s->yMaxText})
      bytes += long(std::strlen(text)) + 1;
  }
  return bytes;
}

std::string graphNames() {
  // As the names in fourGraphs are single letters, one comparison with a string such as "ACD"
  // checks both the number of graphs and their order.
  std::string names;
  for (int k = 0; k < modelState.graphTable.graphCount; k++) names += modelState.graphTable.graphNames[k];
  return names;
}

class GraphCommandsTest : public GraphFixture {
 protected:
  // The desktop as start-up draws it, then graph.dat read and, when k >= 0,
  // graph k loaded by the first keys of the script.
  void startOnDesktop(const std::string &file, int k, const std::string &script) {
    // With k = 2 the script starts <Down><Down><Enter>. The loadGraph call below uses up those
    // keys, so the command under test starts at the first key of its own script.
    startScript((k >= 0 ? keys("<Down>", k) + "<Enter>" : "") + script);
    setAttribute(ATTR_DESKTOP);
    setWindow(1, 2, SCREEN_COLS, SCREEN_ROWS);
    // The desktop has to be there before a graph is loaded, because the summary window opens on
    // top of it.
    drawDesktop();
    writeGraphFile(file);
    loadGraphsOrExit();
    if (k >= 0) loadGraph();
  }
  // Only sets the flags; no mesh is evaluated. A flag found at 0 afterwards was therefore cleared
  // by the command under test.
  static void setMeshesValid() {
    for (int k = 0; k < modelState.graphTable.graphCount; k++)
      for (int i = 0; i < modelState.graphTable.graphs[k]->surfaceCount; i++)
        modelState.graphTable.graphs[k]->surfaces[i]->meshValid = 1;
  }
};

TEST_F(GraphCommandsTest, AddCancelledInTheTypeListLeavesEverythingAsItWas) {
  // Once with no graph current and no summary window, once with graph C loaded and its window
  // open.
  for (int current : {-1, 2}) {
    SCOPED_TRACE(current);
    startOnDesktop(fourGraphs(), current, "<Esc>");
    std::string screen = screenText(), attrs = screenAttributes();
    // Measured after loading, so that only what addGraph takes and gives back can make a
    // difference.
    long used = usedMemory();
    addGraph();
    EXPECT_EQ(screenText(), screen);
    EXPECT_EQ(screenAttributes(), attrs);
    EXPECT_EQ(graphNames(), "ABCD");
    EXPECT_EQ(modelState.graphTable.currentGraph, current);
    EXPECT_EQ(modelState.graphTable.currentSurface, current < 0 ? -1 : 0);
    EXPECT_EQ(modelState.graphTable.modified, 0);
    EXPECT_EQ(usedMemory(), used);
    EXPECT_EQ(!surfaceState.summaryWindow, current < 0);
    // The next round reads the file afresh and must start with no graphs in memory.
    releaseAllGraphs();
  }
}

TEST_F(GraphCommandsTest, AddOpensTheSummaryWindowOnTheNewGraph) {
  // y = f(x), the graph's name typed in the editor, Esc.
  startOnDesktop(fourGraphs(), -1, "<Enter>Parabola<Enter><Esc>");
  addGraph();
  ASSERT_EQ(modelState.graphTable.graphCount, 5);
  EXPECT_STREQ(modelState.graphTable.graphNames[4], "Parabola");
  EXPECT_EQ(modelState.graphTable.currentGraph, 4);
  EXPECT_EQ(modelState.graphTable.currentSurface, 0);
  EXPECT_EQ(modelState.graphTable.modified, 1);
  Graph *g = modelState.graphTable.graphs[4];
  EXPECT_EQ(g->surfaceCount, 1);
  EXPECT_EQ(g->radius, 0.0f);
  EXPECT_EQ(g->azimuth, 270);
  std::string screen = screenText();
  // The frame runs from column 2, row 3 to column 77, row 21.
  EXPECT_EQ(cells(screen, 2, 3, 2), "╔═");
  EXPECT_EQ(cells(screen, 76, 21, 2), "═╝");
  EXPECT_EQ(cells(screen, 78, 3, 2), "▒▒");  // the shadow starts a row down
  // The high four bits of an attribute are the background, and 0 is black. The shadow covers
  // columns 78 and 79 and row 22, but its bottom strip leaves column 2 as desktop.
  EXPECT_EQ(cellAttribute(78, 4) >> 4, 0);
  EXPECT_EQ(cellAttribute(79, 22) >> 4, 0);
  EXPECT_EQ(cellAttribute(3, 22) >> 4, 0);
  EXPECT_EQ(cellAttribute(2, 22), ATTR_DESKTOP);
  EXPECT_EQ(cellAttribute(40, 12), ATTR_SUMMARY);
  EXPECT_EQ(interiorRow(screen, 1), " Graph: Parabola");
}

TEST_F(GraphCommandsTest, AddWhileAGraphIsCurrentLeavesItsMeshesStale) {
  startOnDesktop(fourGraphs(), 1, "<Enter><Esc>");
  // Set after the load, so that a stale mesh below is the work of addGraph. Only the graph that
  // stops being current loses its meshes; graph C keeps its own.
  setMeshesValid();
  addGraph();
  EXPECT_EQ(modelState.graphTable.currentGraph, 4);
  EXPECT_EQ(modelState.graphTable.graphs[1]->surfaces[0]->meshValid, 0);
  EXPECT_EQ(modelState.graphTable.graphs[2]->surfaces[0]->meshValid, 1);
}

TEST_F(GraphCommandsTest, AddRefusesAHundredAndFirstGraphAndAddsNothingWithoutMemory) {
  // A name and a surface count of 0 make the shortest possible graph, enough to fill the table.
  std::string hundred;
  for (int i = 0; i < 100; i++) hundred += "g\n0\n";
  struct Case {
    int line;
    std::string file;
    // The first limit is one byte too small for the graph's record. The second has room for the
    // record and 4999 bytes more, and must be refused in the same way.
    long spare;  // bytes left in the pool, or -1 for no limit
    const char *message;
  } cases[] = {
      {__LINE__, hundred, -1, "Can't have more than 100 graphs"},
      {__LINE__, fourGraphs(), long(sizeof(Graph)) - 1, "Out of memory adding graph"},
      {__LINE__, fourGraphs(), long(sizeof(Graph)) + 4999, "Out of memory adding graph"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    Dumps dumps;
    startOnDesktop(c.file, -1, "<wait>" + dumps.at("box"));
    std::string before = describeGraphs(), screen = screenText();
    long used = usedMemory();
    // Set only once the graphs are loaded and the use is measured, so that the shortage strikes
    // addGraph and not the preparation.
    if (c.spare >= 0) setPoolCapacity(used + c.spare);
    addGraph();
    // Lifted before the checks, so that neither they nor the next case run under the limit.
    setPoolCapacity(DEFAULT_POOL_CAPACITY);
    // The box is gone when addGraph returns, as the screen comparison below shows, so its text is
    // read from the picture taken while it was open.
    EXPECT_EQ(messageRow(dumps["box"], c.message), framed(c.message));
    EXPECT_EQ(describeGraphs(), before);
    EXPECT_EQ(screenText(), screen);
    EXPECT_EQ(usedMemory(), used);
    EXPECT_EQ(modelState.graphTable.currentGraph, -1);
    releaseAllGraphs();
  }
}

TEST_F(GraphCommandsTest, DeleteMovesLaterGraphsDownAndKeepsTheCurrentOne) {
  struct Case {
    int line;
    // Both are slots before the deletion. With 3 current and 1 deleted, D moves from slot 3 to
    // slot 2 and the current index must follow it.
    int current, deleted;
    const char *names;
    int expectedCurrent;
  } cases[] = {
      {__LINE__, 3, 1, "ACD", 2},  // the same graph, one slot down
      {__LINE__, 1, 1, "ACD", -1},  {__LINE__, 0, 2, "ABD", 0},
      {__LINE__, -1, 0, "BCD", -1}, {__LINE__, 3, 3, "ABC", -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    startOnDesktop(fourGraphs(), -1, keys("<Down>", c.deleted) + "<Enter>");
    std::string desktop = screenText(), desktopAttrs = screenAttributes();
    // The current graph is set directly, not through loadGraph, so that the script holds only
    // deleteGraph's keys and the desktop can be captured without a window.
    if (c.current >= 0) {
      modelState.graphTable.currentGraph = static_cast<int16_t>(c.current);
      modelState.graphTable.currentSurface = 0;
      openSummaryWindow();
      showSurfaceSummary();
    }
    setMeshesValid();
    // Worked out beforehand, because the graph's strings cannot be measured once it is deleted.
    long used = usedMemory() - graphBytes(c.deleted);
    std::string summary = screenText();
    deleteGraph();
    EXPECT_EQ(graphNames(), c.names);
    // Four graphs become three in each case, so the last slot must be cleared whichever graph
    // went.
    EXPECT_EQ(modelState.graphTable.graphs[3], nullptr);
    EXPECT_EQ(modelState.graphTable.currentGraph, c.expectedCurrent);
    EXPECT_EQ(modelState.graphTable.modified, 1);
    // When another graph is deleted, the current one keeps its surface, its window and its
    // evaluated meshes; only its index may change.
    if (c.expectedCurrent >= 0) {
      EXPECT_EQ(modelState.graphTable.currentSurface, 0);
      EXPECT_EQ(screenText(), summary);
      EXPECT_EQ(modelState.graphTable.graphs[c.expectedCurrent]->surfaces[0]->meshValid, 1);
    } else {
      EXPECT_EQ(modelState.graphTable.currentSurface, -1);
      EXPECT_EQ(screenText(), desktop);  // the summary window closed
      EXPECT_EQ(screenAttributes(), desktopAttrs);
      EXPECT_FALSE(surfaceState.summaryWindow);
      // The window's 76 by 19 cells and its shadow take up columns 2 to 79 and rows 3 to 22: 78 by
      // 20 cells of two bytes, 3120 in all. Without a current graph no window was open and nothing
      // is given back.
      if (c.current >= 0) used -= 20 * 78 * 2;  // the summary window's saved cells
    }
    EXPECT_EQ(usedMemory(), used);
    releaseAllGraphs();
  }
}

TEST_F(GraphCommandsTest, AfterTheCurrentGraphIsDeletedTheSurfaceCommandsHaveNoGraph) {
  Dumps dumps;
  // The first <Enter> goes to deleteGraph, which removes the graph just loaded; the rest is for
  // the refusal.
  startOnDesktop(fourGraphs(), 0, "<Enter><wait>" + dumps.at("box"));
  deleteGraph();
  addSurfaceCommand();
  EXPECT_EQ(messageRow(dumps["box"], "No current graph"), framed("No current graph"));
}

TEST_F(GraphCommandsTest, NothingToDeleteOrLoadAndEscInTheList) {
  struct Refusal {
    void (*command)();
    const char *message;
  };
  for (Refusal refusal : {Refusal{deleteGraph, "No graphs to delete"}, Refusal{loadGraph, "No graphs to load"}}) {
    const char *message = refusal.message;
    Dumps dumps;
    // An empty file gives no graphs, so both commands must refuse before showing a list.
    startOnDesktop("", -1, "<wait>" + dumps.at("box"));
    refusal.command();
    EXPECT_EQ(messageRow(dumps["box"], message), framed(message));
    EXPECT_EQ(modelState.graphTable.modified, 0);
  }

  // One <Down><Esc> for each command: moving the bar before leaving the list must not count as a
  // choice.
  startOnDesktop(fourGraphs(), -1, "<Down><Esc><Down><Esc>");
  std::string screen = screenText(), before = describeGraphs();
  deleteGraph();
  loadGraph();
  EXPECT_EQ(screenText(), screen);
  EXPECT_EQ(describeGraphs(), before);
  EXPECT_EQ(modelState.graphTable.currentGraph, -1);
  EXPECT_EQ(modelState.graphTable.modified, 0);
}

TEST_F(GraphCommandsTest, LoadMakesTheChosenGraphCurrentWithItsFirstSurface) {
  Dumps dumps;
  startOnDesktop(fileLines({"Only", "2", "0", "0",      "0", "first", "1",  "X", "-1", "1", "4",  //
                            "0",    "0", "0", "second", "1", "X",     "-1", "1", "4"}),
                 -1, dumps.at("list") + "<Enter><Enter>");
  // Set to the second surface beforehand, so that the 0 found below shows that loading goes back
  // to the first.
  modelState.graphTable.currentSurface = 1;
  loadGraph();
  // "Choose graph:" with the one name: frame rows 4 to 8.
  EXPECT_EQ(cells(dumps["list"], 33, 7, 5), " Only");
  // The frame closes in the row right under the name, so the list is only as tall as its one
  // entry.
  EXPECT_EQ(cells(dumps["list"], 32, 8, 1), "╚");
  EXPECT_EQ(modelState.graphTable.currentGraph, 0);
  EXPECT_EQ(modelState.graphTable.currentSurface, 0);
  EXPECT_EQ(interiorRow(screenText(), 2), " Surface: first");
  // Loading the current graph again makes its meshes stale.
  setMeshesValid();
  loadGraph();
  // Looks at the second surface, which is not the current one, to show that staleness is not
  // limited to the current surface.
  EXPECT_EQ(modelState.graphTable.graphs[0]->surfaces[1]->meshValid, 0);
  EXPECT_EQ(modelState.graphTable.modified, 0);
}

TEST_F(GraphCommandsTest, AGraphWithoutSurfacesLoadsWithNoCurrentSurfaceUntilOneIsAdded) {
  // Four <Down> keys reach Empty, the fifth graph. The <Enter><Esc> is left for addSurface: the
  // first equation type, then out of the editor.
  startOnDesktop(fourGraphs() + "Empty\n0\n", 4, "<Enter><Esc>");
  std::string screen = screenText();
  EXPECT_EQ(modelState.graphTable.currentGraph, 4);
  EXPECT_EQ(modelState.graphTable.currentSurface, -1);
  EXPECT_EQ(interiorRow(screen, 1), " Graph: Empty");
  EXPECT_EQ(interiorRow(screen, 2), "");
  EXPECT_EQ(addSurface(), 1);
  EXPECT_EQ(modelState.graphTable.currentSurface, 0);
  EXPECT_EQ(modelState.graphTable.graphs[4]->surfaceCount, 1);
  EXPECT_EQ(interiorRow(screenText(), 5), " Current equation type:   y = f(x)");
}

// ---------------------------------------------------------------------------
// Save and Quit in a real run.

TEST(GraphCommandsProgram, SaveAndQuitWriteTheGraphsAddedFromTheMenus) {
  // The keys name the graph Line and its surface l, and replace the equation. The file shows 2x
  // stored as 2X, while the range -1.0 to 1.0 and the 10 are the values a new surface starts with.
  const std::string added = "ga<Enter>Line<Enter>l<Enter><Del>2x<Enter><Esc>";
  const std::string expected =
      fileLines({"Line", "1", "0.000000", "0.000000", "0.000000", "l", "1", "2X", "-1.0", "1.0", "10"});
  {
    TempDir dir;
    RunResult r = runProgram(dir.path, added + "gs");
    // Saving does not end the program. The script runs out while it is still going, which has an
    // exit status of its own.
    EXPECT_EQ(r.status, SCRIPT_EXHAUSTED_STATUS);
    EXPECT_EQ(readWholeFile(dir / "graph.dat"), expected);
  }
  {
    // A new directory, so that the file found below cannot be the one the first run saved.
    TempDir dir;
    // The last y answers the question about saving; the program then ends by itself with status 0.
    RunResult r = runProgram(dir.path, added + "qqy");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(readWholeFile(dir / "graph.dat"), expected);
  }
}

}  // namespace

// surface_editor_test.cpp - the surface summary and its in-place editor: the
// lines each type shows, the order Up and Down move through the fields,
// equations compiled as their field is left and held until they compile,
// steps computed on Esc, and what Data Points does to the y grid.
#include <cmath>
#include <utility>

#include "io/graph_fixture.h"
#include "surface/surface_commands.h"
#include "tui/field_screen.h"
#include "model/model_state.h"

namespace {

// Six graphs "G1".."G6", each with one surface "s" of the type of its number.
const std::vector<std::string> SURFACE_OF_TYPE[6] = {
    {"1", "SIN(X)", "-1.0", "1.0", "10"},
    {"2", "X*Y", "-1.0", "1.0", "-1.0", "1.0", "10", "1", "1"},
    {"3", "COS(X)", "SIN(X)", "X", "0.0", "2PI", "20"},
    {"4", "COS(X)", "SIN(X)", "0.0", "2PI", "20"},
    {"5", "X", "Y", "0.0", "1.0", "0.0", "2PI", "20", "2", "2"},
    {"6", "X", "Y", "X+Y", "0", "1", "2", "3", "40", "9", "1"},
};

std::string sixGraphs() {
  std::vector<std::string> lines;
  for (int t = 0; t < 6; t++) {
    for (const char *line : {"", "1", "0", "0", "0", "s"}) lines.push_back(line);
    lines[lines.size() - 6] = "G" + std::to_string(t + 1);
    lines.insert(lines.end(), SURFACE_OF_TYPE[t].begin(), SURFACE_OF_TYPE[t].end());
  }
  return fileLines(lines);
}

// A line with the given texts starting at the given interior columns.
std::string placed(std::initializer_list<std::pair<int, const char *>> parts) {
  std::string line;
  for (auto [column, text] : parts) {
    line.resize(static_cast<size_t>(column - 1), ' ');
    line += text;
  }
  return line;
}

// The interior position (column, row) of the field drawn in the editing
// colours, or (0, 0).
std::pair<int, int> activeField(const ScreenDump &dump) {
  for (int row = 4; row <= 20; row++)
    for (int col = 3; col <= 76; col++)
      if (attrAt(dump, col, row) == 0x4F) return {col - 2, row - 3};
  return {0, 0};
}

class SurfaceEditorTest : public GraphFixture {
 protected:
  Surface *current() { return currentSurfaceRecord(); }
};

TEST_F(SurfaceEditorTest, SummaryShowsTheLinesOfEachType) {
  struct Case {
    int line;
    int graph;
    std::string functions[3], xRange, yRange;
  } cases[] = {
      {__LINE__, 0, {" f(x) = SIN(X)", "", ""}, placed({{2, "-1.0"}, {12, " <= x <= 1.0"}}), ""},
      {__LINE__,
       1,
       {" f(x,y) = X*Y", "", ""},
       placed({{2, "-1.0"}, {12, " <= x <= 1.0"}, {40, "xskip - 1"}}),
       placed({{2, "-1.0"}, {12, " <= y <= 1.0"}, {40, "yskip - 1"}})},
      {__LINE__, 2, {" f(x) = COS(X)", " g(x) = SIN(X)", " h(x) = X"}, placed({{2, "0.0"}, {12, " <= x <= 2PI"}}), ""},
      {__LINE__, 3, {" f(x) = COS(X)", " g(x) = SIN(X)", ""}, placed({{2, "0.0"}, {12, " <= x <= 2PI"}}), ""},
      {__LINE__,
       4,
       {" f(x,y) = X", " g(x,y) = Y", ""},
       placed({{2, "0.0"}, {12, " <= x <= 1.0"}, {40, "xskip - 2"}}),
       placed({{2, "0.0"}, {12, " <= y <= 2PI"}, {40, "yskip - 2"}})},
      {__LINE__,
       5,
       {" f(x,y) = X", " g(x,y) = Y", " h(x,y) = X+Y"},
       placed({{2, "0"}, {12, " <= x <= 1"}, {40, "xskip - 9"}}),
       placed({{2, "2"}, {12, " <= y <= 3"}, {40, "yskip - 1"}})},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    startWithGraphs(sixGraphs(), c.graph, "");
    std::string screen = screenText();
    EXPECT_EQ(interiorRow(screen, 1), " Graph: G" + std::to_string(c.graph + 1));
    EXPECT_EQ(interiorRow(screen, 2), " Surface: s");
    EXPECT_EQ(interiorRow(screen, 3), std::string(74, '_'));
    EXPECT_EQ(interiorRow(screen, 5), std::string(" Current equation type:   ") + equationTypeNames[c.graph]);
    for (int i = 0; i < 3; i++) EXPECT_EQ(interiorRow(screen, 7 + i), c.functions[i]);
    EXPECT_EQ(interiorRow(screen, 11), c.xRange);
    EXPECT_EQ(interiorRow(screen, 13), c.yRange);
    EXPECT_EQ(interiorRow(screen, 15), c.graph == 0 || c.graph == 1 ? " Data Points - 10"
                                       : c.graph == 5               ? " Data Points - 40"
                                                                    : " Data Points - 20");
    EXPECT_EQ(interiorRow(screen, 17), " Center - (    0.0000,     0.0000,     0.0000)");
    EXPECT_EQ(cellAttribute(10, 12), ATTR_SUMMARY);
    releaseAllGraphs();
  }
}

TEST_F(SurfaceEditorTest, UpAndDownMoveThroughTheFieldsOfTheTypeAndWrapAround) {
  // Interior positions of fields 0..14; the function fields' column is 0 here.
  const std::pair<int, int> places[15] = {{9, 1},  {11, 2},  {0, 7},   {0, 8},   {0, 9},   {2, 11},  {21, 11}, {48, 11},
                                          {2, 13}, {21, 13}, {48, 13}, {16, 15}, {12, 17}, {24, 17}, {36, 17}};
  const std::vector<int> orders[6] = {
      {0, 1, 2, 5, 6, 11, 12, 13, 14},
      {0, 1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
      {0, 1, 2, 3, 4, 5, 6, 11, 12, 13, 14},
      {0, 1, 2, 3, 5, 6, 11, 12, 13, 14},
      {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
      {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
  };
  for (int t = 0; t < 6; t++) {
    SCOPED_TRACE(t + 1);
    const std::vector<int> &order = orders[t];
    int n = static_cast<int>(order.size());
    Dumps dumps;
    std::string script;
    for (int i = 0; i < n; i++) script += dumps.at("d" + std::to_string(i)) + "<Down>";
    script += dumps.at("d" + std::to_string(n)) + "<Up>" + dumps.at("last") + "<Esc>";
    startWithGraphs(sixGraphs(), t, script);
    editSurface();

    int functionColumn = t == 1 || t == 4 || t == 5 ? 11 : 9;
    auto expected = [&](int field) {
      std::pair<int, int> place = places[field];
      if (place.first == 0) place.first = functionColumn;
      return place;
    };
    for (int i = 0; i < n; i++) EXPECT_EQ(activeField(dumps["d" + std::to_string(i)]), expected(order[i])) << i;
    EXPECT_EQ(activeField(dumps["d" + std::to_string(n)]), expected(0));  // Down from the last field
    EXPECT_EQ(activeField(dumps["last"]), expected(order.back()));        // Up from the first
    releaseAllGraphs();
  }
}

TEST_F(SurfaceEditorTest, AnEquationIsCompiledAndNormalisedWhenItsFieldIsLeft) {
  // G4 (type 4): f is the first function field.
  startWithGraphs(sixGraphs(), 3,
                  "<Down><Down>" + keys("<Del>", 6) + "2 cos(x)<Enter>" + keys("<Del>", 6) + "x+1<Down><Esc>");
  editSurface();
  Surface *s = current();
  EXPECT_STREQ(s->fText, "2COS(X)");
  EXPECT_DOUBLE_EQ(evaluate(s->fExpr.entries, s->fExpr.count, 0.5, 0), 2 * std::cos(0.5));
  // Leaving with Down gives back the text the field had.
  EXPECT_STREQ(s->gText, "SIN(X)");
  std::string screen = screenText();
  EXPECT_EQ(interiorRow(screen, 7), " f(x) = 2COS(X)");
  EXPECT_EQ(interiorRow(screen, 8), " g(x) = SIN(X)");
  for (int col = 3; col <= 76; col++) ASSERT_EQ(cellAttribute(col, 11), ATTR_SUMMARY) << col;
}

TEST_F(SurfaceEditorTest, AFieldThatDoesNotCompileCannotBeLeft) {
  // G1 (type 1): Y is not allowed in f(x); even Esc gives back the rejected
  // text, which fails again, until a text compiles.
  Dumps dumps;
  startWithGraphs(sixGraphs(), 0,
                  "<Down><Down>" + keys("<Del>", 6) + "y<Enter><wait>" + dumps.at("first") + "<Esc><wait>" +
                      dumps.at("again") + "<Del>x*x<Enter>" + dumps.at("next") + keys("<Del>", 4) + "2x<Enter><wait>" +
                      dumps.at("bound") + "<Del><Del>1<Enter><Esc>");
  editSurface();
  EXPECT_EQ(messageRow(dumps["first"], "Y not valid in equation"), framed("Y not valid in equation"));
  EXPECT_EQ(messageRow(dumps["again"], "Y not valid in equation"), framed("Y not valid in equation"));
  EXPECT_EQ(activeField(dumps["next"]), std::make_pair(2, 11));  // moved on to the lower bound of x
  EXPECT_EQ(messageRow(dumps["bound"], "X not valid in equation"), framed("X not valid in equation"));
  Surface *s = current();
  EXPECT_STREQ(s->gText, "X*X");
  EXPECT_STREQ(s->xMinText, "1");
  EXPECT_DOUBLE_EQ(evaluate(s->gExpr.entries, s->gExpr.count, 3, 0), 9.0);
}

TEST_F(SurfaceEditorTest, EscComputesTheStepsAndMarksTheGraphChanged) {
  // G2 (type 2): upper bound of x becomes 2 pi, Data Points 20.
  startWithGraphs(sixGraphs(), 1,
                  keys("<Down>", 4) + keys("<Del>", 3) + "2 pi<Enter>" + keys("<Down>", 4) + "20<Enter><Esc>");
  Surface *s = current();
  s->meshValid = 1;
  modelState.graphTable.modified = 0;
  editSurface();
  EXPECT_STREQ(s->xMaxText, "2PI");
  EXPECT_EQ(s->dataPoints, 20);
  EXPECT_EQ(s->yDataPoints, 20);
  EXPECT_EQ(s->xStep, static_cast<float>((static_cast<float>(2 * 3.1415926535) - -1.0f) / 20.0f));
  EXPECT_EQ(s->yStep, 0.1f);
  EXPECT_EQ(s->meshValid, 0);
  EXPECT_EQ(modelState.graphTable.modified, 1);
}

TEST_F(SurfaceEditorTest, EscAtOnceStillMarksTheChangeAndTheStaleMesh) {
  startWithGraphs(sixGraphs(), 0, "<Esc>");
  current()->meshValid = 1;
  modelState.graphTable.modified = 0;
  std::string before = describeGraphs();
  editSurface();
  EXPECT_EQ(describeGraphs(), before);
  EXPECT_EQ(current()->meshValid, 0);
  EXPECT_EQ(modelState.graphTable.modified, 1);
}

TEST_F(SurfaceEditorTest, DataPointsSetTheYGridOnlyForTwoParameterTypes) {
  struct Case {
    int line;
    int graph, downs;  // downs from the graph's name to Data Points
    int yDataPoints;
  } cases[] = {
      {__LINE__, 4, 10, 7},
      {__LINE__, 2, 7, 0},
      {__LINE__, 0, 5, 0},
      {__LINE__, 5, 11, 7},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    startWithGraphs(sixGraphs(), c.graph, keys("<Down>", c.downs) + "7<Enter><Esc>");
    editSurface();
    EXPECT_EQ(current()->dataPoints, 7);
    EXPECT_EQ(current()->yDataPoints, c.yDataPoints);
    releaseAllGraphs();
  }
}

TEST_F(SurfaceEditorTest, NumbersNamesAndCentreAreStoredAndRedrawn) {
  // G6 (type 6): graph name, surface name, x skip, y skip and the centre.
  startWithGraphs(sixGraphs(), 5,
                  "<Del><Del>Bowl<Enter><Del>top<Enter>" + keys("<Down>", 5) + "3<Enter>" + keys("<Down>", 2) +
                      "5<Enter><Down>-2.5<Enter><Down>.25<Esc><Esc>");
  editSurface();
  Surface *s = current();
  EXPECT_STREQ(modelState.graphTable.graphNames[5], "Bowl");
  EXPECT_STREQ(currentGraphRecord()->surfaceNames[0], "top");
  EXPECT_EQ(s->xSkip, 3);
  EXPECT_EQ(s->ySkip, 5);
  EXPECT_EQ(s->centre[0], -2.5f);
  EXPECT_EQ(s->centre[1], 0.0f);  // left with Esc: the typed .25 is dropped
  std::string screen = screenText();
  EXPECT_EQ(interiorRow(screen, 1), " Graph: Bowl");
  EXPECT_EQ(interiorRow(screen, 2), " Surface: top");
  EXPECT_EQ(interiorRow(screen, 11), placed({{2, "0"}, {12, " <= x <= 1"}, {40, "xskip - 3"}}));
  EXPECT_EQ(interiorRow(screen, 17), " Center - (   -2.5000,     0.0000,     0.0000)");
  EXPECT_EQ(cellAttribute(12 + 2, 17 + 3), ATTR_SUMMARY);
}

TEST_F(SurfaceEditorTest, EscInANameFieldRedrawsTheOldNameWhole) {
  startWithGraphs(sixGraphs(), 0, "<Right><Right> and a longer name<Esc>");
  editSurface();
  EXPECT_STREQ(modelState.graphTable.graphNames[0], "G1");
  EXPECT_EQ(interiorRow(screenText(), 1), " Graph: G1");
}

TEST_F(SurfaceEditorTest, WithoutACurrentSurfaceThereIsNothingToEdit) {
  Dumps dumps;
  // No current graph; then a current graph without surfaces.
  startWithGraphs(sixGraphs(), -1, "<wait>" + dumps.at("none") + "<Enter><wait>" + dumps.at("empty"));
  editSurface();
  writeGraphFile("Empty\n0\n");
  releaseAllGraphs();
  loadGraphsOrExit();
  loadGraph();
  std::string summary = screenText();
  editSurface();
  EXPECT_EQ(messageRow(dumps["none"], "No current surface"), framed("No current surface"));
  EXPECT_EQ(messageRow(dumps["empty"], "No current surface"), framed("No current surface"));
  EXPECT_EQ(interiorRow(summary, 1), " Graph: Empty");
  for (int r = 2; r <= 17; r++) EXPECT_EQ(interiorRow(summary, r), "") << r;
  EXPECT_EQ(modelState.graphTable.currentSurface, -1);
  EXPECT_EQ(modelState.graphTable.modified, 0);
}

}  // namespace

namespace {

// F1 in any field of the editor shows the card of the formula language; the
// key that closes it (here Esc, which would otherwise end the editor) is
// swallowed, and the field goes on exactly as it was.
TEST_F(SurfaceEditorTest, F1ShowsTheFormulaCardAndAnyKeyGoesBackToTheField) {
  struct Case {
    int line;
    int downs;                // from the graph's name to the field, in G2 (z = f(x,y), kept as h)
    std::string typed, rest;  // keys before F1, and after the card up to Enter
    const char *stored;       // part of the graph's description afterwards
  } cases[] = {
      {__LINE__, 0, "<Right><Right>", "Z", "graph 'G2Z'"},     {__LINE__, 2, "<Right>", "+1", "h=X+1*Y "},
      {__LINE__, 4, "<Del><Del><Del>2", "pi", "x=-1.0..2PI "}, {__LINE__, 5, "", "3", "skip 3/1"},
      {__LINE__, 10, "-1.", "5", "centre -1.5,0,0"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    Dumps plain;
    startWithGraphs(sixGraphs(), 1, keys("<Down>", c.downs) + c.typed + c.rest + plain.at("end") + "<Enter><Esc>");
    editSurface();
    std::string expected = describeGraphs();
    EXPECT_NE(expected.find(c.stored), std::string::npos) << expected;
    releaseAllGraphs();

    Dumps d;
    startWithGraphs(sixGraphs(), 1,
                    keys("<Down>", c.downs) + c.typed + d.at("before") + "<F1>" + d.at("card") + "<PgDn>" +
                        d.at("page2") + "<Esc>" + d.at("after") + c.rest + d.at("end") + "<Enter><Esc>");
    editSurface();
    EXPECT_EQ(describeGraphs(), expected);
    EXPECT_EQ(cells(d["card"], 3, 1, 22), " The formula language ");
    EXPECT_EQ(cells(d["page2"], 3, 2, 41), "Functions, in any case; angles in radians");
    EXPECT_EQ(d["after"].text, d["before"].text);
    EXPECT_EQ(d["after"].attrs, d["before"].attrs);
    EXPECT_EQ(d["end"].text, plain["end"].text);
    EXPECT_EQ(d["end"].attrs, plain["end"].attrs);
    releaseAllGraphs();
  }
}

}  // namespace

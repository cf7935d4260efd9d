// predefined_test.cpp - the predefined solids built through Surface/Add:
// the questions each asks, the equation texts for answers of 1 and others,
// the ranges of every part, the grid, and Esc in the two lists giving up
// the new surface.
#include <string>

#include "io/graph_fixture.h"
#include "surface/surface_commands.h"
#include "model/model_state.h"

namespace {

// Surface, Add as these tests drive it: the program's own equations always fit.
int addSurface() {
  std::string failure;
  // The leading :: is needed: inside this namespace the plain name finds the wrapper, which takes
  // no argument, and the call would not compile.
  int added = ::addSurface(&failure);
  EXPECT_EQ(failure, "");
  return added;
}

// One graph with a single surface named "s" in slot 0, so an added surface lands in slot 1 and its
// empty name cannot be confused with the existing one.
const std::string ONE_GRAPH = fileLines({"G", "1", "0", "0", "0", "s", "1", "X", "-1.0", "1.0", "10"});
const std::string PREDEFINED = keys("<Down>", 6) + "<Enter>";  // the last item of "Choose equation type:"

class PredefinedTest : public GraphFixture {
 protected:
  // Slot 1 (the surface with the empty name) as describeGraphs writes it,
  // from "type" to the skips.
  static std::string newSurface() {
    // The quoted empty name is found first and "type" is searched from there, which skips the text
    // of surface "s". If no surface has an empty name, at is npos and substr throws, so the test
    // fails instead of comparing the wrong surface.
    std::string all = describeGraphs();
    size_t at = all.find("type", all.find("  '' "));
    return all.substr(at, all.find(" centre", at) - at);
  }
};

TEST_F(PredefinedTest, EverySolidWritesItsEquationsAndRanges) {
  // Indexed by Case::solid, with one text for each question in the order asked. The search below
  // is case-sensitive, so "Enter Height:" and "Enter height:" are different prompts.
  const std::vector<std::string> PROMPTS[6] = {
      {"Enter x radius:", "Enter y radius:"},
      {"Enter x radius:", "Enter y radius:", "Enter Height:"},
      {"Enter x radius:", "Enter y radius:"},
      {"Enter x radius:", "Enter y radius:", "Enter height:"},
      {"Enter x radius:", "Enter y radius:", "Enter z radius:"},
      {"Enter torus radius:", "Enter circle radius:"},
  };
  struct Case {
    int line;
    // Both are list positions counted from 0, and so also the number of Down keys that reach the
    // entry.
    int solid, part;  // part -1: the solid has none
    std::vector<int> answers;
    // A factor of 1 is left out for most solids: answers 3 and 2 for solid 0 give 3COS(X) and
    // 2SIN(X), while 1 and 1 give COS(X) and SIN(X). Solid 4 keeps it, as in 1COS(X)SIN(Y). Solid
    // 0 varies only X, hence points 20/0 and skip 1/1; the others have a 20/20 grid and skip 2/2.
    const char *expected;
  } cases[] = {
      {__LINE__, 0, 1, {1, 1}, "type 4 f=COS(X) g=SIN(X) h=0 x=0.0..PI y=0.0..0.0 points 20/0 skip 1/1"},
      {__LINE__, 0, 0, {3, 2}, "type 4 f=3COS(X) g=2SIN(X) h=0 x=0.0..2PI y=0.0..0.0 points 20/0 skip 1/1"},
      {__LINE__, 0, 2, {1, 9999}, "type 4 f=COS(X) g=9999SIN(X) h=0 x=PI..2PI y=0.0..0.0 points 20/0 skip 1/1"},
      {__LINE__, 0, 3, {2, 1}, "type 4 f=2COS(X) g=SIN(X) h=0 x=PI/2..3PI/2 y=0.0..0.0 points 20/0 skip 1/1"},
      {__LINE__, 0, 4, {1, 1}, "type 4 f=COS(X) g=SIN(X) h=0 x=-PI/2..PI/2 y=0.0..0.0 points 20/0 skip 1/1"},
      {__LINE__, 1, -1, {1, 1, 1}, "type 6 f=XCOS(Y) g=XSIN(Y) h=X x=0.0..1.0 y=0.0..2PI points 20/20 skip 2/2"},
      {__LINE__, 1, -1, {2, 3, 4}, "type 6 f=2XCOS(Y) g=3XSIN(Y) h=4X x=0.0..1.0 y=0.0..2PI points 20/20 skip 2/2"},
      {__LINE__, 2, -1, {1, 1}, "type 5 f=XCOS(Y) g=XSIN(Y) h=0 x=0.0..1.0 y=0.0..2PI points 20/20 skip 2/2"},
      {__LINE__, 2, -1, {5, 6}, "type 5 f=5XCOS(Y) g=6XSIN(Y) h=0 x=0.0..1.0 y=0.0..2PI points 20/20 skip 2/2"},
      {__LINE__, 3, -1, {1, 1, 1}, "type 6 f=XCOS(Y) g=XSIN(Y) h=X^2 x=0.0..1.0 y=0.0..2PI points 20/20 skip 2/2"},
      {__LINE__, 3, -1, {1, 1, 5}, "type 6 f=XCOS(Y) g=XSIN(Y) h=5X^2 x=0.0..1.0 y=0.0..2PI points 20/20 skip 2/2"},
      {__LINE__,
       4,
       0,
       {1, 1, 1},
       "type 6 f=1COS(X)SIN(Y) g=1SIN(X)SIN(Y) h=1COS(Y) x=0.0..2PI y=0.0..PI points 20/20 skip 2/2"},
      {__LINE__,
       4,
       1,
       {2, 3, 4},
       "type 6 f=2COS(X)SIN(Y) g=3SIN(X)SIN(Y) h=4COS(Y) x=0.0..2PI y=0.0..PI/2 points 20/20 skip 2/2"},
      {__LINE__,
       4,
       2,
       {1, 1, 1},
       "type 6 f=1COS(X)SIN(Y) g=1SIN(X)SIN(Y) h=1COS(Y) x=0.0..2PI y=PI/2..PI points 20/20 skip 2/2"},
      {__LINE__,
       4,
       3,
       {1, 1, 1},
       "type 6 f=1COS(X)SIN(Y) g=1SIN(X)SIN(Y) h=1COS(Y) x=-PI/2..PI/2 y=0.0..PI points 20/20 skip 2/2"},
      {__LINE__,
       4,
       4,
       {1, 1, 1},
       "type 6 f=1COS(X)SIN(Y) g=1SIN(X)SIN(Y) h=1COS(Y) x=PI/2..3PI/2 y=0.0..PI points 20/20 skip 2/2"},
      {__LINE__,
       5,
       -1,
       {3, 1},
       "type 6 f=(3+COS(Y))COS(X) g=(3+COS(Y))SIN(X) h=SIN(Y) x=0.0..2PI y=0.0..2PI points 20/20 skip 2/2"},
      {__LINE__,
       5,
       -1,
       {1, 2},
       "type 6 f=(1+2COS(Y))COS(X) g=(1+2COS(Y))SIN(X) h=2SIN(Y) x=0.0..2PI y=0.0..2PI points 20/20 skip 2/2"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    Dumps dumps;
    std::string script = PREDEFINED + keys("<Down>", c.solid) + "<Enter>";
    // Solid 4 with part 1 sends four Downs and Enter, then one Down and Enter. With part -1 no
    // keys are sent for a second list, so the next ones go to the first question.
    if (c.part >= 0) script += keys("<Down>", c.part) + "<Enter>";
    // Each dump comes before its answer is typed, so q0, q1 and so on show the screen while that
    // question is waiting.
    for (size_t i = 0; i < c.answers.size(); i++)
      script += dumps.at("q" + std::to_string(i)) + std::to_string(c.answers[i]) + "<Enter>";
    // The last Esc leaves the surface editor, which opens once the questions are answered.
    startWithGraphs(ONE_GRAPH, 0, script + "<Esc>");

    ASSERT_EQ(addSurface(), 1);
    EXPECT_EQ(newSurface(), c.expected);
    EXPECT_EQ(modelState.graphTable.currentSurface, 1);
    const std::vector<std::string> &prompts = PROMPTS[c.solid];
    // Stops here if a row of the table has the wrong number of answers, since the loop below reads
    // one dump for each prompt.
    ASSERT_EQ(c.answers.size(), prompts.size());
    for (size_t i = 0; i < prompts.size(); i++)
      EXPECT_NE(screenRow(dumps["q" + std::to_string(i)].text, 5).find(prompts[i]), std::string::npos) << i;
    // The next case loads ONE_GRAPH again and expects its new surface in slot 1.
    releaseAllGraphs();
  }
}

TEST_F(PredefinedTest, EscInTheSolidOrPartListGivesUpTheNewSurface) {
  // Esc in the list of solids, Esc in the part list of solid 0, and Esc in the part list of solid
  // 4 after moving off its first entry.
  for (const std::string &cancel :
       {std::string("<Esc>"), std::string("<Enter><Esc>"), keys("<Down>", 4) + "<Enter><Down><Esc>"}) {
    SCOPED_TRACE(cancel);
    startWithGraphs(ONE_GRAPH, 0, PREDEFINED + cancel);
    // Cleared after loading, so the check at the end sees only what the cancelled command does.
    modelState.graphTable.modified = 0;
    std::string before = describeGraphs(), screen = screenText();
    long used = usedMemory();
    EXPECT_EQ(addSurface(), 0);
    EXPECT_EQ(describeGraphs(), before);
    // The surface count alone would not show a record left behind in the slot after the last
    // surface.
    EXPECT_EQ(currentGraphRecord()->surfaces[1], nullptr);
    EXPECT_EQ(usedMemory(), used);  // the record and the default texts are released
    EXPECT_EQ(screenText(), screen);
    EXPECT_EQ(modelState.graphTable.currentSurface, 0);
    EXPECT_EQ(modelState.graphTable.modified, 0);
    releaseAllGraphs();
  }
}

}  // namespace

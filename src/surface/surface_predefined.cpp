// surface_predefined.cpp - the six predefined solids (ellipse, cone, disk,
// paraboloid, ellipsoid, torus): the user picks one, a part where it has
// parts, and whole-number radii; their equations and ranges are written out
// as ordinary expression texts and compiled.
#include <cstdio>

#include "expr/compiled_expr.h"
#include "platform/memory/memory.h"
#include "surface/surface_commands.h"
#include "model/surface_compile.h"
#include "tui/fields.h"
#include "tui/choice_list.h"
#include "tui/tui.h"

namespace {

// Turns the user's choice of solid into a complete surface by writing formulas as text and
// compiling them, just as typed equations are. definePredefinedSurface looks up the solid's row in
// SOLIDS, lays down the defaults of its type, then replaces bounds, grid and components. Each
// replacement goes through replaceExpression, which keeps text and compiled form in step. A
// failure travels back up as 0 from the helpers and leaves as -1, while 0 from
// definePredefinedSurface means Esc.
enum SolidKind { SOLID_ELLIPSE, SOLID_CONE, SOLID_DISK, SOLID_PARABOLOID, SOLID_ELLIPSOID, SOLID_TORUS, SOLID_COUNT };

const char *const SOLID_NAMES[SOLID_COUNT] = {"Ellipse", "Cone", "Disk", "Paraboloid", "Ellipsoid", "Torus"};
const char *const PART_NAMES[5] = {"Full", "Top Half", "Bottom Half", "Left Half", "Right Half"};

constexpr int MAX_ANSWER = 9999;

// A question and the component its answer decides: the text is whenOne when
// the answer is 1 (if given), else form with the answer.
struct Question {
  const char *prompt;
  int component;
  const char *whenOne;  // null: form is used for 1 as well
  // A printf format that must hold exactly one %d, since the answer is the only argument passed
  // with it.
  const char *form;
};

// One row of the table that drives definePredefinedSurface. The null, -1 and 0 entries let a solid
// keep what setSurfaceDefaults gave it, as the ellipse does for its y range, y data points and
// skips.
struct Solid {
  char type;
  const char *xMin, *xMax, *yMin, *yMax;  // null: by part, or the default kept
  int8_t yDataPoints;                     // -1: the default kept
  int16_t skip;                           // 0: the defaults kept
  int questionCount;
  Question questions[3];
};

// ORDER SolidKind. The torus's questions decide more than one text each and
// are asked by defineTorus.
const Solid SOLIDS[SOLID_COUNT] = {
    {PlaneCurve,
     nullptr,
     nullptr,
     nullptr,
     nullptr,
     -1,
     0,
     2,
     {{"Enter x radius:", COMPONENT_F, "COS(X)", "%dCOS(X)"}, {"Enter y radius:", COMPONENT_G, "SIN(X)", "%dSIN(X)"}}},
    {ParametricSurface,
     "0.0",
     "1.0",
     "0.0",
     "2PI",
     20,
     2,
     3,
     {{"Enter x radius:", COMPONENT_F, "XCOS(Y)", "%dXCOS(Y)"},
      {"Enter y radius:", COMPONENT_G, "XSIN(Y)", "%dXSIN(Y)"},
      {"Enter Height:", COMPONENT_H, "X", "%dX"}}},
    {PlaneMap,
     "0.0",
     "1.0",
     "0.0",
     "2PI",
     20,
     2,
     2,
     {{"Enter x radius:", COMPONENT_F, "XCOS(Y)", "%dXCOS(Y)"},
      {"Enter y radius:", COMPONENT_G, "XSIN(Y)", "%dXSIN(Y)"}}},
    {ParametricSurface,
     "0.0",
     "1.0",
     "0.0",
     "2PI",
     20,
     2,
     3,
     {{"Enter x radius:", COMPONENT_F, "XCOS(Y)", "%dXCOS(Y)"},
      {"Enter y radius:", COMPONENT_G, "XSIN(Y)", "%dXSIN(Y)"},
      {"Enter height:", COMPONENT_H, "X^2", "%dX^2"}}},
    {ParametricSurface,
     nullptr,
     nullptr,
     nullptr,
     nullptr,
     20,
     2,
     3,
     {{"Enter x radius:", COMPONENT_F, nullptr, "%dCOS(X)SIN(Y)"},
      {"Enter y radius:", COMPONENT_G, nullptr, "%dSIN(X)SIN(Y)"},
      {"Enter z radius:", COMPONENT_H, nullptr, "%dCOS(Y)"}}},
    {ParametricSurface, "0.0", "2PI", "0.0", "2PI", 20, 2, 0, {}},
};

// x bounds of the ellipse's parts; x then y bounds of the ellipsoid's.
const char *const ELLIPSE_PARTS[5][2] = {
    {"0.0", "2PI"}, {"0.0", "PI"}, {"PI", "2PI"}, {"PI/2", "3PI/2"}, {"-PI/2", "PI/2"},
};
// The ellipsoid's z is a multiple of COS(Y), so y from 0 to PI/2 keeps z at or above zero and
// gives the top half, while PI/2 to PI gives the bottom.
const char *const ELLIPSOID_PARTS[5][4] = {
    {"0.0", "2PI", "0.0", "PI"},    {"0.0", "2PI", "0.0", "PI/2"},  {"0.0", "2PI", "PI/2", "PI"},
    {"-PI/2", "PI/2", "0.0", "PI"}, {"PI/2", "3PI/2", "0.0", "PI"},
};

// Replaces an expression's text with source, compiled. Returns 1, or 0 with
// *failure set.
int replaceExpression(char *&text, CompiledExpr *expr, const char *source, std::string *failure) {
  // The old text is released before the new one is compiled, so source must not point into it.
  // After a failure text is null and the old equation is gone, which is why the caller has to give
  // up the whole surface.
  freeBlock(text);
  text = compileText(source, 1, 1, expr, failure);
  return text != nullptr;
}

// Stops at the first bound that fails, leaving the later ones as they were. The x bounds are
// required; a null y bound keeps its default.
int setBounds(Surface *s, const char *xMin, const char *xMax, const char *yMin, const char *yMax,
              std::string *failure) {
  return replaceExpression(s->xMinText, &s->xMinExpr, xMin, failure) &&
         replaceExpression(s->xMaxText, &s->xMaxExpr, xMax, failure) &&
         (!yMin || replaceExpression(s->yMinText, &s->yMinExpr, yMin, failure)) &&
         (!yMax || replaceExpression(s->yMaxText, &s->yMaxExpr, yMax, failure));
}

int setComponent(Surface *s, int component, const char *text, std::string *failure) {
  return replaceExpression(componentText(s, component), &componentExpr(s, component), text, failure);
}

// X runs around the ring and Y around the tube. Radii 5 and 2 give (5+2COS(Y))COS(X),
// (5+2COS(Y))SIN(X) and 2SIN(Y). The ring radius appears in two components and the circle radius
// in all three, which a Question, tied to one component, cannot express.
int defineTorus(Surface *s, std::string *failure) {
  int ring = askNumber("Enter torus radius:", 1, MAX_ANSWER);
  int circle = askNumber("Enter circle radius:", 1, MAX_ANSWER);
  // A circle radius of 1 is left out of the formulas, giving (5+COS(Y))COS(X) for a ring of 5. The
  // ring radius is a term of a sum, so it is written even when it is 1.
  if (circle == 1) {
    std::snprintf(exprState.EditBuffer, TEXT_BUFFER_SIZE, "(%d+COS(Y))COS(X)", ring);
    if (!setComponent(s, COMPONENT_F, exprState.EditBuffer, failure)) return 0;
    std::snprintf(exprState.EditBuffer, TEXT_BUFFER_SIZE, "(%d+COS(Y))SIN(X)", ring);
    return setComponent(s, COMPONENT_G, exprState.EditBuffer, failure) &&
           setComponent(s, COMPONENT_H, "SIN(Y)", failure);
  }
  // EditBuffer is shared by all three texts, so each one must be compiled before the next is
  // formatted over it.
  std::snprintf(exprState.EditBuffer, TEXT_BUFFER_SIZE, "(%d+%dCOS(Y))COS(X)", ring, circle);
  if (!setComponent(s, COMPONENT_F, exprState.EditBuffer, failure)) return 0;
  std::snprintf(exprState.EditBuffer, TEXT_BUFFER_SIZE, "(%d+%dCOS(Y))SIN(X)", ring, circle);
  if (!setComponent(s, COMPONENT_G, exprState.EditBuffer, failure)) return 0;
  std::snprintf(exprState.EditBuffer, TEXT_BUFFER_SIZE, "%dSIN(Y)", circle);
  return setComponent(s, COMPONENT_H, exprState.EditBuffer, failure);
}

}  // namespace

int definePredefinedSurface(int slot, std::string *failure) {
  int kind = chooseFromList("Choose surface:", SOLID_COUNT, SOLID_NAMES);
  if (kind == CHOICE_ESC) return 0;
  const Solid &solid = SOLIDS[kind];
  Surface *s = currentGraphRecord()->surfaces[slot];
  // The type has to be in place first, because the defaults depend on it. They also fill
  // components that no question covers, such as the disk's third.
  s->type = solid.type;
  if (!setSurfaceDefaults(slot, failure)) return -1;

  if (kind == SOLID_ELLIPSE || kind == SOLID_ELLIPSOID) {
    int part = chooseFromList(kind == SOLID_ELLIPSE ? "Part of Ellipse:" : "Part of Ellipsoid:", 5, PART_NAMES);
    // By now the slot already holds a type and default equations, so Esc leaves a half-built
    // surface for the caller to release.
    if (part == CHOICE_ESC) return 0;
    int set = kind == SOLID_ELLIPSE
                  ? setBounds(s, ELLIPSE_PARTS[part][0], ELLIPSE_PARTS[part][1], nullptr, nullptr, failure)
                  : setBounds(s, ELLIPSOID_PARTS[part][0], ELLIPSOID_PARTS[part][1], ELLIPSOID_PARTS[part][2],
                              ELLIPSOID_PARTS[part][3], failure);
    if (!set) return -1;
  } else if (!setBounds(s, solid.xMin, solid.xMax, solid.yMin, solid.yMax, failure)) {
    return -1;
  }

  s->dataPoints = 20;
  // The ellipse's -1 passes this test by, keeping the y count that suits a curve with one
  // parameter.
  if (solid.yDataPoints >= 0) s->yDataPoints = solid.yDataPoints;
  if (solid.skip) s->xSkip = s->ySkip = solid.skip;

  // The torus row has no questions, so the loop below would leave its components at their
  // defaults.
  if (kind == SOLID_TORUS) return defineTorus(s, failure) ? 1 : -1;
  for (int i = 0; i < solid.questionCount; i++) {
    const Question &q = solid.questions[i];
    int answer = askNumber(q.prompt, 1, MAX_ANSWER);
    // For the ellipse's x radius, 1 gives COS(X) and 3 gives 3COS(X). The ellipsoid has no
    // whenOne, so there 1 goes through the format as well and gives 1COS(X)SIN(Y).
    if (answer == 1 && q.whenOne) {
      if (!setComponent(s, q.component, q.whenOne, failure)) return -1;
    } else {
      std::snprintf(exprState.EditBuffer, TEXT_BUFFER_SIZE, q.form, answer);
      if (!setComponent(s, q.component, exprState.EditBuffer, failure)) return -1;
    }
  }
  return 1;
}

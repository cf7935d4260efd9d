// surface_predefined.cpp - the six predefined solids (ellipse, cone, disk,
// paraboloid, ellipsoid, torus): the user picks one, a part where it has
// parts, and whole-number radii; their equations and ranges are written out
// as ordinary expression texts and compiled.
#include <cstdio>

#include "expr/compiled_expr.h"
#include "platform/memory.h"
#include "surface/surface_commands.h"
#include "model/surface_compile.h"
#include "tui/tui.h"

namespace {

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
  const char *form;
};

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
const char *const ELLIPSOID_PARTS[5][4] = {
    {"0.0", "2PI", "0.0", "PI"},    {"0.0", "2PI", "0.0", "PI/2"},  {"0.0", "2PI", "PI/2", "PI"},
    {"-PI/2", "PI/2", "0.0", "PI"}, {"PI/2", "3PI/2", "0.0", "PI"},
};

// Replaces an expression's text with source, compiled.
void replaceExpression(char *&text, CompiledExpr *expr, const char *source) {
  freeBlock(text);
  text = compileOrExit(source, 1, 1, expr);
}

void setBounds(Surface *s, const char *xMin, const char *xMax, const char *yMin, const char *yMax) {
  replaceExpression(s->xMinText, &s->xMinExpr, xMin);
  replaceExpression(s->xMaxText, &s->xMaxExpr, xMax);
  if (yMin) replaceExpression(s->yMinText, &s->yMinExpr, yMin);
  if (yMax) replaceExpression(s->yMaxText, &s->yMaxExpr, yMax);
}

void setComponent(Surface *s, int component, const char *text) {
  replaceExpression(componentText(s, component), &componentExpr(s, component), text);
}

void defineTorus(Surface *s) {
  int ring = askNumber("Enter torus radius:", 1, MAX_ANSWER);
  int circle = askNumber("Enter circle radius:", 1, MAX_ANSWER);
  if (circle == 1) {
    std::snprintf(EditBuffer, TEXT_BUFFER_SIZE, "(%d+COS(Y))COS(X)", ring);
    setComponent(s, COMPONENT_F, EditBuffer);
    std::snprintf(EditBuffer, TEXT_BUFFER_SIZE, "(%d+COS(Y))SIN(X)", ring);
    setComponent(s, COMPONENT_G, EditBuffer);
    setComponent(s, COMPONENT_H, "SIN(Y)");
  } else {
    std::snprintf(EditBuffer, TEXT_BUFFER_SIZE, "(%d+%dCOS(Y))COS(X)", ring, circle);
    setComponent(s, COMPONENT_F, EditBuffer);
    std::snprintf(EditBuffer, TEXT_BUFFER_SIZE, "(%d+%dCOS(Y))SIN(X)", ring, circle);
    setComponent(s, COMPONENT_G, EditBuffer);
    std::snprintf(EditBuffer, TEXT_BUFFER_SIZE, "%dSIN(Y)", circle);
    setComponent(s, COMPONENT_H, EditBuffer);
  }
}

}  // namespace

int definePredefinedSurface(int slot) {
  int kind = chooseFromList("Choose surface:", SOLID_COUNT, SOLID_NAMES);
  if (kind == CHOICE_ESC) return 0;
  const Solid &solid = SOLIDS[kind];
  Surface *s = currentGraphRecord()->surfaces[slot];
  s->type = solid.type;
  setSurfaceDefaults(slot);

  if (kind == SOLID_ELLIPSE || kind == SOLID_ELLIPSOID) {
    int part = chooseFromList(kind == SOLID_ELLIPSE ? "Part of Ellipse:" : "Part of Ellipsoid:", 5, PART_NAMES);
    if (part == CHOICE_ESC) return 0;
    if (kind == SOLID_ELLIPSE)
      setBounds(s, ELLIPSE_PARTS[part][0], ELLIPSE_PARTS[part][1], nullptr, nullptr);
    else
      setBounds(s, ELLIPSOID_PARTS[part][0], ELLIPSOID_PARTS[part][1], ELLIPSOID_PARTS[part][2],
                ELLIPSOID_PARTS[part][3]);
  } else {
    setBounds(s, solid.xMin, solid.xMax, solid.yMin, solid.yMax);
  }

  s->dataPoints = 20;
  if (solid.yDataPoints >= 0) s->yDataPoints = solid.yDataPoints;
  if (solid.skip) s->xSkip = s->ySkip = solid.skip;

  if (kind == SOLID_TORUS) {
    defineTorus(s);
    return 1;
  }
  for (int i = 0; i < solid.questionCount; i++) {
    const Question &q = solid.questions[i];
    int answer = askNumber(q.prompt, 1, MAX_ANSWER);
    if (answer == 1 && q.whenOne) {
      setComponent(s, q.component, q.whenOne);
    } else {
      std::snprintf(EditBuffer, TEXT_BUFFER_SIZE, q.form, answer);
      setComponent(s, q.component, EditBuffer);
    }
  }
  return 1;
}

// equation_types.cpp - what each equation type means for a surface's three
// components (which the user gives, which the type fixes), the grid steps
// from the ranges, and releasing a surface with its texts.
#include <initializer_list>

#include "expr/compiled_expr.h"
#include "platform/memory/memory.h"
#include "model/equation_types.h"

int typedComponents(char type, int components[3]) {
  switch (type) {
    case ExplicitCurve: components[0] = COMPONENT_G; return 1;
    case ExplicitSurface: components[0] = COMPONENT_H; return 1;
    case PlaneCurve:
    case PlaneMap:
      components[0] = COMPONENT_F;
      components[1] = COMPONENT_G;
      return 2;
    default:  // SpaceCurve, ParametricSurface
      components[0] = COMPONENT_F;
      components[1] = COMPONENT_G;
      components[2] = COMPONENT_H;
      return 3;
  }
}

const char *fixedComponentText(int component) {
  static const char *const texts[3] = {"X", "Y", "0.0"};
  return texts[component];
}

char *&componentText(Surface *s, int component) {
  if (component == COMPONENT_F) return s->fText;
  if (component == COMPONENT_G) return s->gText;
  return s->hText;
}

CompiledExpr &componentExpr(Surface *s, int component) {
  if (component == COMPONENT_F) return s->fExpr;
  if (component == COMPONENT_G) return s->gExpr;
  return s->hExpr;
}

namespace {
float boundValue(const CompiledExpr &bound) {
  return static_cast<float>(evaluate(bound.entries, bound.count, 0.0, 0.0));
}
}  // namespace

void setSurfaceSteps(Surface *s) {
  float xMin = boundValue(s->xMinExpr), xMax = boundValue(s->xMaxExpr);
  float yMin = boundValue(s->yMinExpr), yMax = boundValue(s->yMaxExpr);
  s->xStep = (xMax - xMin) / static_cast<float>(s->dataPoints);
  s->yStep = (yMax - yMin) / static_cast<float>(s->dataPoints);
}

// equation_types.h - what the equation types mean for a surface's stored and
// typed components, its grid steps, and releasing a surface record.
#pragma once

#include "expr/compiled_expr.h"
#include "model/records.h"

// Components of a surface: the X, Y and Z coordinate expressions.
constexpr int COMPONENT_F = 0;
constexpr int COMPONENT_G = 1;
constexpr int COMPONENT_H = 2;

// 1 for the types with a y parameter: z = f(x,y) and the two T[x,y] forms.
inline int isTwoParameterType(char type) {
  return type == ExplicitSurface || type == PlaneMap || type == ParametricSurface;
}
// 1 for the types whose Z is not fixed at 0: z = f(x,y) and the two
// three-component forms.
inline int isThreeDimensionalType(char type) {
  return type == ExplicitSurface || type == SpaceCurve || type == ParametricSurface;
}

// The components the user gives for a type, in the order the summary shows
// them and graph.dat stores them (COMPONENT_F..H). Returns how many (1 to 3).
int typedComponents(char type, int components[3]);
// The text the type fixes for a component the user does not give: "X" for
// the first, "Y" for the second, "0.0" for the third.
const char *fixedComponentText(int component);
// The text and the compiled form of component c of s.
char *&componentText(Surface *s, int component);
CompiledExpr &componentExpr(Surface *s, int component);

// Sets xStep and yStep from the bounds (evaluated at x = y = 0, as floats),
// both divided by dataPoints.
void setSurfaceSteps(Surface *s);

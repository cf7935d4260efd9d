// surface_commands.h - what the equation types mean for the stored and typed
// components, the surface summary and its in-place editor, the Surface menu's
// add, change and delete commands, and the predefined solids.
#pragma once
#include <cstdint>

#include "shell/records.h"
#include "tui/fields.h"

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
// Releases the seven expression texts of s and then the record itself.
void releaseSurface(Surface *s);

// Draws the summary of the current surface of the current graph inside the
// summary window; without a current surface, only the graph's name.
void showSurfaceSummary();
// The Surface menu's Edit: edits the current surface in place on its summary.
void editSurface();
// Edits an expression at (column, row) of the summary until its text
// compiles; stores the normalised text and the compiled form. Returns the
// key the field was finally left with.
FieldExit editEquationField(int column, int row, int maxLength, char *&text, CompiledExpr *expr,
                            int16_t xAllowed, int16_t yAllowed);

// Adds a surface to the current graph and edits it. Returns 1 when added, 0
// when refused or cancelled (nothing changed then).
int addSurface();
// Menu handlers of the Surface menu.
void addSurfaceCommand();
void changeSurface();
void deleteSurface();

// Builds one of the six solids in surface slot `slot` of the current graph
// from the user's answers. Returns 1 when defined, 0 when the user pressed
// Esc in the solid or part list (the caller abandons the surface).
int definePredefinedSurface(int slot);

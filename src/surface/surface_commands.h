// surface_commands.h - the surface summary and its in-place editor, the
// Surface menu's add, change and delete commands, and the predefined solids.
#pragma once
#include <cstdint>
#include <string>

#include "model/equation_types.h"
#include "model/records.h"
#include "tui/fields.h"

// Draws the summary of the current surface of the current graph inside the
// summary window; without a current surface, only the graph's name.
void showSurfaceSummary();
// The Surface menu's Edit: edits the current surface in place on its summary.
void editSurface();
// Edits an expression at (column, row) of the summary until its text
// compiles; stores the normalised text and the compiled form. F1 shows the
// formula language's card. Returns the key the field was finally left with.
FieldExit editEquationField(int column, int row, int maxLength, char *&text, CompiledExpr *expr, int16_t xAllowed,
                            int16_t yAllowed);

// Adds a surface to the current graph and edits it. Returns 1 when added, 0
// when refused or cancelled (nothing changed then), -1 when the program's own
// equations could not be compiled (out of memory), with *failure saying so
// and nothing changed.
int addSurface(std::string *failure);
// Menu handlers of the Surface menu.
void changeSurface();
void deleteSurface();

// Builds one of the six solids in surface slot `slot` of the current graph
// from the user's answers. Returns 1 when defined, 0 when the user pressed
// Esc in the solid or part list, -1 when an equation could not be compiled,
// with *failure set (the caller abandons the surface in both cases).
int definePredefinedSurface(int slot, std::string *failure);

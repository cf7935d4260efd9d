// surface_editor.cpp - the summary of the current surface in the summary
// window, and the form that edits it in place: names, equations (compiled as
// each field is left), ranges, skips, data points and centre, moved through
// with Up and Down and ended with Esc. F1 in any of its fields shows the card
// of the formula language.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "expr/compiled_expr.h"
#include "platform/console/console.h"
#include "platform/memory/memory.h"
#include "surface/summary_window.h"
#include "surface/surface_commands.h"
#include "tui/fields.h"
#include "tui/tui.h"
#include "model/model_state.h"

namespace {

// The form's fields. Positions are (column, row) within the interior.
enum EditorField {
  FIELD_GRAPH_NAME,
  FIELD_SURFACE_NAME,
  FIELD_FIRST,
  FIELD_SECOND,
  FIELD_THIRD,
  FIELD_X_MIN,
  FIELD_X_MAX,
  FIELD_X_SKIP,
  FIELD_Y_MIN,
  FIELD_Y_MAX,
  FIELD_Y_SKIP,
  FIELD_DATA_POINTS,
  FIELD_CENTRE_X,
  FIELD_CENTRE_Y,
  FIELD_CENTRE_Z,
  FIELD_COUNT
};

struct FieldPlace {
  int column, row;
};
const FieldPlace FIELD_PLACES[FIELD_COUNT] = {
    {9, 1},  {11, 2},  {0, 7},   {0, 8},   {0, 9},   {2, 11},  {21, 11}, {48, 11},
    {2, 13}, {21, 13}, {48, 13}, {16, 15}, {12, 17}, {24, 17}, {36, 17},
};

constexpr int EQUATION_LENGTH = 60;
constexpr int BOUND_LENGTH = 10;
constexpr int CENTRE_LENGTH = 10;

// Column of the function fields: after "f(x) = " or after "f(x,y) = ".
int functionColumn(char type) { return isTwoParameterType(type) ? 11 : 9; }

// The fields of a type in the order Up and Down move through them.
int fieldOrder(char type, int order[FIELD_COUNT]) {
  int typed[3], typedCount = typedComponents(type, typed), n = 0;
  order[n++] = FIELD_GRAPH_NAME;
  order[n++] = FIELD_SURFACE_NAME;
  for (int i = 0; i < typedCount; i++) order[n++] = FIELD_FIRST + i;
  order[n++] = FIELD_X_MIN;
  order[n++] = FIELD_X_MAX;
  if (isTwoParameterType(type))
    for (int f : {FIELD_X_SKIP, FIELD_Y_MIN, FIELD_Y_MAX, FIELD_Y_SKIP}) order[n++] = f;
  for (int f : {FIELD_DATA_POINTS, FIELD_CENTRE_X, FIELD_CENTRE_Y, FIELD_CENTRE_Z}) order[n++] = f;
  return n;
}

// Writes text at (column, row) in the attribute, over width blanks when
// width is given, and leaves the cursor at (column, row).
void writeField(int column, int row, int attribute, int width, const char *text) {
  setAttribute(attribute);
  moveCursor(column, row);
  if (width > 0) {
    consolePrint("%*s", width, "");
    moveCursor(column, row);
  }
  consolePrint("%s", text);
  moveCursor(column, row);
}

FieldExit editName(int column, int row, char *&name) {
  writeField(column, row, ATTR_DIALOG, 0, name);
  FieldExit exit = editString(column, row, name, MAX_NAME_LENGTH, 1, FIELD_HELP_FORMULAS);
  // The whole field is blanked: after Esc the old name may be shorter than
  // what was typed.
  writeField(column, row, ATTR_SUMMARY, MAX_NAME_LENGTH, name);
  return exit;
}

FieldExit editWhole(int column, int row, const char *format, int16_t &value, int minimum, int maximum, int width) {
  char text[8];
  std::snprintf(text, sizeof text, format, value);
  writeField(column, row, ATTR_DIALOG, 0, text);
  FieldExit exit;
  value = static_cast<int16_t>(editInteger(minimum, maximum, width, value, 1, 1, &exit, FIELD_HELP_FORMULAS));
  std::snprintf(text, sizeof text, format, value);
  writeField(column, row, ATTR_SUMMARY, 0, text);
  return exit;
}

FieldExit editCentre(int column, int row, float &value) {
  char text[48];
  std::snprintf(text, sizeof text, "%10.4f", static_cast<double>(value));
  writeField(column, row, ATTR_DIALOG, 0, text);
  FieldExit exit;
  value = static_cast<float>(editReal(column, row, CENTRE_LENGTH, value, 1, 1, &exit, FIELD_HELP_FORMULAS));
  std::snprintf(text, sizeof text, "%10.4f", static_cast<double>(value));
  writeField(column, row, ATTR_SUMMARY, 0, text);
  return exit;
}

// Edits one field of the current surface s; returns the key it was left with.
FieldExit editField(int field, Surface *s) {
  Graph *g = currentGraphRecord();
  int column = FIELD_PLACES[field].column, row = FIELD_PLACES[field].row;
  int16_t two = static_cast<int16_t>(isTwoParameterType(s->type));
  switch (field) {
    case FIELD_GRAPH_NAME:
      return editName(column, row, modelState.graphTable.graphNames[modelState.graphTable.currentGraph]);
    case FIELD_SURFACE_NAME: return editName(column, row, g->surfaceNames[modelState.graphTable.currentSurface]);
    case FIELD_FIRST:
    case FIELD_SECOND:
    case FIELD_THIRD: {
      int typed[3];
      typedComponents(s->type, typed);
      int c = typed[field - FIELD_FIRST];
      return editEquationField(functionColumn(s->type), row, EQUATION_LENGTH, componentText(s, c), &componentExpr(s, c),
                               1, two);
    }
    case FIELD_X_MIN: return editEquationField(column, row, BOUND_LENGTH, s->xMinText, &s->xMinExpr, 0, 0);
    case FIELD_X_MAX: return editEquationField(column, row, BOUND_LENGTH, s->xMaxText, &s->xMaxExpr, 0, 0);
    case FIELD_Y_MIN: return editEquationField(column, row, BOUND_LENGTH, s->yMinText, &s->yMinExpr, 0, 0);
    case FIELD_Y_MAX: return editEquationField(column, row, BOUND_LENGTH, s->yMaxText, &s->yMaxExpr, 0, 0);
    case FIELD_X_SKIP: return editWhole(column, row, "%d", s->xSkip, 1, 9, 1);
    case FIELD_Y_SKIP: return editWhole(column, row, "%d", s->ySkip, 1, 9, 1);
    case FIELD_DATA_POINTS: {
      int16_t points = s->dataPoints;
      FieldExit exit = editWhole(column, row, "%2d", points, 1, 40, 2);
      s->dataPoints = static_cast<int8_t>(points);
      if (two) s->yDataPoints = s->dataPoints;
      return exit;
    }
    default: return editCentre(column, row, s->centre[field - FIELD_CENTRE_X]);
  }
}

}  // namespace

void showSurfaceSummary() {
  setAttribute(ATTR_SUMMARY);
  useSummaryInterior();
  clearWindow();
  Graph *g = currentGraphRecord();
  if (!g) return;
  moveCursor(2, 1);
  consolePrint("Graph: %s", modelState.graphTable.graphNames[modelState.graphTable.currentGraph]);
  Surface *s = currentSurfaceRecord();
  if (!s) return;
  moveCursor(2, 2);
  consolePrint("Surface: %s", g->surfaceNames[modelState.graphTable.currentSurface]);
  moveCursor(1, 3);
  for (int i = 0; i < 74; i++) consolePutChar('_');
  moveCursor(2, 5);
  consolePrint("Current equation type: ");
  consolePrint("  %s", equationTypeNames[s->type - ExplicitCurve]);

  int two = isTwoParameterType(s->type);
  int typed[3], typedCount = typedComponents(s->type, typed);
  for (int i = 0; i < typedCount; i++) {
    moveCursor(2, 7 + i);
    consolePrint("%c(%s) = %s", "fgh"[i], two ? "x,y" : "x", componentText(s, typed[i]));
  }
  moveCursor(2, 11);
  consolePrint("%-10s", s->xMinText);
  consolePrint(" <= x <= ");
  consolePrint("%-10s\n", s->xMaxText);
  if (two) {
    moveCursor(40, 11);
    consolePrint("xskip - ");
    consolePrint("%d", s->xSkip);
    moveCursor(2, 13);
    consolePrint("%-10s", s->yMinText);
    consolePrint(" <= y <= ");
    consolePrint("%-10s", s->yMaxText);
    moveCursor(40, 13);
    consolePrint("yskip - ");
    consolePrint("%d", s->ySkip);
  }
  moveCursor(2, 15);
  consolePrint("Data Points - ");
  consolePrint("%2d", s->dataPoints);
  moveCursor(2, 17);
  consolePrint("Center - (%10.4f, %10.4f, %10.4f)", static_cast<double>(s->centre[0]),
               static_cast<double>(s->centre[1]), static_cast<double>(s->centre[2]));
}

FieldExit editEquationField(int column, int row, int maxLength, char *&text, CompiledExpr *expr, int16_t xAllowed,
                            int16_t yAllowed) {
  writeField(column, row, ATTR_DIALOG, 0, text);
  FieldExit exit;
  for (;;) {
    exit = editString(column, row, text, maxLength, 1, FIELD_HELP_FORMULAS);
    // Compiled aside, so the stored form changes only when the text compiles.
    CompiledExpr compiled;
    if (compileExpression(text, xAllowed, yAllowed, &compiled)) {
      *expr = compiled;
      size_t size = std::strlen(exprState.BackupBuffer) + 1;
      if (char *normalised = static_cast<char *>(allocBlock(size))) {
        std::memcpy(normalised, exprState.BackupBuffer, size);
        freeBlock(text);
        text = normalised;
      }
      break;
    }
    messageBox(exprState.errorString);
    useSummaryInterior();
  }
  useSummaryInterior();
  writeField(column, row, ATTR_SUMMARY, maxLength, text);
  return exit;
}

void editSurface() {
  useSummaryInterior();
  Surface *s = currentSurfaceRecord();
  if (!s) {
    messageBox("No current surface");
    return;
  }
  s->meshValid = 0;
  int order[FIELD_COUNT], count = fieldOrder(s->type, order), position = 0;
  for (;;) {
    FieldExit exit = editField(order[position], s);
    if (exit == KEY_ESC) break;
    if (exit == KEY_UP)
      position = position == 0 ? count - 1 : position - 1;
    else
      position = position == count - 1 ? 0 : position + 1;
  }
  setSurfaceSteps(s);
  modelState.graphTable.modified = 1;
}

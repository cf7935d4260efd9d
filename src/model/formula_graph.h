// formula_graph.h - a graph made from one z = f(x,y) formula, as the command
// line's --plot asks: a single surface over the given bounds with 40 data
// points, graph and surface named after the formula.
#pragma once
#include <string>

constexpr int FORMULA_DATA_POINTS = 40;

// The formula and the bounds of x and y, as typed (each an expression).
struct FormulaSurface {
  std::string formula;
  std::string xMin = "-2", xMax = "2", yMin = "-2", yMax = "2";
};

// Checks that the formula and the bounds compile, allocating nothing.
// Returns 1, or 0 with *error holding the parser's lines ("error parsing
// TEXT", "error string is MESSAGE").
int checkFormulaSurface(const FormulaSurface &f, std::string *error);

// The name the graph gets: the formula as typed, clipped as the editor's
// name field would.
std::string formulaGraphName(const std::string &formula);

// Adds the graph after those in memory, with its default angles and no kept
// view, and marks the graphs changed. Returns its position, or -1 with
// *error set (the parser's lines, "Can't have more than 100 graphs", or
// "Out of memory error!"); the table is then as it was.
int addFormulaGraph(const FormulaSurface &f, std::string *error);

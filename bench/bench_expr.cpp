// bench_expr.cpp - how fast compiled equations are evaluated over a 41 x 41
// grid stepped as mesh evaluation steps it: the row entry and per-point
// evaluate against hand-written C++ of the same formulas (the limit for these
// semantics) and against muparser. Prints a table of ratios at the end.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "expr/compiled_expr.h"

#ifdef HAVE_MUPARSER
#include <muParser.h>
#endif

// The exponent 2, read at run time: g++ rewrites pow(x, 2.0) as x*x, which
// differs from the maths library's pow in the last bit for about one argument
// in a thousand, and then the hand-written code would not compute the values
// the evaluator computes. handGrid reads it once, so the compiler may still
// move pow(x, 2) of a fixed x out of the loop over y.
double benchTwo = 2.0;

namespace {

constexpr int GRID = 41;                   // nodes along x and along y
constexpr double LOWER = -2.0;             // lower bound of x and of y
constexpr float STEP = 4.0f / (GRID - 1);  // grid step, single precision as stored

// The hand-written formulas: the operations of the compiled forms in the same
// order, pow for ^, the divisor floor and the absolute value under SQRT.
double sinCos(double x, double y, double) { return std::sin(x) * std::cos(y); }
double saddle(double x, double y, double two) { return std::pow(x, two) - std::pow(y, two); }
double bell(double x, double y, double two) { return std::exp(-(std::pow(x, two) + std::pow(y, two))); }
double cone(double x, double y, double two) { return std::sqrt(std::fabs(std::pow(x, two) + std::pow(y, two))); }
double reciprocal(double x, double, double) { return 1 / flooredDivisor(x); }
double torusX(double x, double y, double) { return (3 + std::cos(y)) * std::cos(x); }
double torusY(double x, double y, double) { return (3 + std::cos(y)) * std::sin(x); }
double torusZ(double, double y, double) { return std::sin(y); }
double ellipsoidX(double x, double y, double) { return 2 * std::cos(x) * std::sin(y); }
double ellipsoidY(double x, double y, double) { return 3 * std::sin(x) * std::sin(y); }
double ellipsoidZ(double, double y, double) { return 4 * std::cos(y); }
double parabola(double x, double, double two) { return 2 * std::pow(x, two) + 1; }
double monkey(double x, double y, double two) {
  return x * y * (std::pow(x, two) - std::pow(y, two)) / flooredDivisor(std::pow(x, two) + std::pow(y, two) + 1);
}

// Calls node(k, u, v) for node k of the grid at parameters (u, v), stepping
// u and v by repeated addition in double precision as mesh evaluation does.
template <class Node>
void walkGrid(Node node) {
  double u = LOWER;
  for (int i = 0; i < GRID; ++i) {
    double v = LOWER;
    for (int j = 0; j < GRID; ++j) {
      node(i * GRID + j, u, v);
      v = v + STEP;
    }
    u = u + STEP;
  }
}

// The whole grid through a hand-written formula, inlined into the loops.
template <double (*F)(double, double, double)>
void handGrid(double *out) {
  const double two = benchTwo;
  walkGrid([&](int k, double u, double v) { out[k] = F(u, v, two); });
}

struct Formula {
  const char *text;           // as typed in Meshview
  const char *muparserText;   // the same formula in muparser's syntax
  void (*hand)(double *out);  // hand-written grid
  CompiledExpr compiled;      // filled at start
};

Formula workload[] = {
    {"SIN(X)*COS(Y)", "sin(X)*cos(Y)", handGrid<sinCos>, {}},
    {"X^2-Y^2", "X^2-Y^2", handGrid<saddle>, {}},
    {"EXP(-(X^2+Y^2))", "exp(-(X^2+Y^2))", handGrid<bell>, {}},
    {"SQRT(X^2+Y^2)", "sqrt(X^2+Y^2)", handGrid<cone>, {}},
    {"1/X", "1/X", handGrid<reciprocal>, {}},
    {"(3+COS(Y))COS(X)", "(3+cos(Y))*cos(X)", handGrid<torusX>, {}},
    {"(3+COS(Y))SIN(X)", "(3+cos(Y))*sin(X)", handGrid<torusY>, {}},
    {"SIN(Y)", "sin(Y)", handGrid<torusZ>, {}},
    {"2COS(X)SIN(Y)", "2*cos(X)*sin(Y)", handGrid<ellipsoidX>, {}},
    {"3SIN(X)SIN(Y)", "3*sin(X)*sin(Y)", handGrid<ellipsoidY>, {}},
    {"4COS(Y)", "4*cos(Y)", handGrid<ellipsoidZ>, {}},
    {"2X^2+1", "2*X^2+1", handGrid<parabola>, {}},
    {"X*Y*(X^2-Y^2)/(X^2+Y^2+1)", "X*Y*(X^2-Y^2)/(X^2+Y^2+1)", handGrid<monkey>, {}},
};
constexpr int FORMULAS = sizeof workload / sizeof workload[0];

double grid[GRID * GRID];  // the values of the last grid evaluated

void evaluateGrid(const CompiledExpr &e, double *out) {
  walkGrid([&](int k, double u, double v) { out[k] = evaluate(e.entries, e.count, u, v); });
}

// One grid row at a time. Every row steps y from the same lower bound by the
// same step, so its y values are laid out once.
void rowGrid(const CompiledExpr &e, double *out) {
  double xs[GRID], ys[GRID];
  double v = LOWER;
  for (int j = 0; j < GRID; ++j) {
    ys[j] = v;
    v = v + STEP;
  }
  double u = LOWER;
  for (int i = 0; i < GRID; ++i) {
    for (int j = 0; j < GRID; ++j) xs[j] = u;
    evaluateRow(e.entries, e.count, xs, ys, GRID, out + i * GRID);
    u = u + STEP;
  }
}

#ifdef HAVE_MUPARSER
// muparser evaluates one node per Eval, its variables bound to x and y. It
// has no divisor floor, so 1/X and the last formula differ near zero.
struct MuparserFormula {
  mu::Parser parser;
  double x = 0.0, y = 0.0;
};
MuparserFormula muparserFormulas[FORMULAS];

void muparserGrid(MuparserFormula &m, double *out) {
  walkGrid([&](int k, double u, double v) {
    m.x = u;
    m.y = v;
    out[k] = m.parser.Eval();
  });
}
#endif

void runFormula(benchmark::State &state, int kind, int first, int last) {
  for (auto _ : state) {
    for (int f = first; f < last; ++f) {
      switch (kind) {
        case 0: workload[f].hand(grid); break;
        case 1: rowGrid(workload[f].compiled, grid); break;
        case 2: evaluateGrid(workload[f].compiled, grid); break;
#ifdef HAVE_MUPARSER
        case 3: muparserGrid(muparserFormulas[f], grid); break;
#endif
      }
      benchmark::DoNotOptimize(grid);
      benchmark::ClobberMemory();
    }
  }
}

const char *const kindNames[] = {"hand", "row", "evaluate", "muparser"};

// 1 when the row entry, per-point evaluate and the hand-written code give the
// same grid, bit for bit, for every formula.
int sameValues() {
  static double hand[GRID * GRID], row[GRID * GRID], point[GRID * GRID];
  int same = 1;
  for (Formula &f : workload) {
    f.hand(hand);
    rowGrid(f.compiled, row);
    evaluateGrid(f.compiled, point);
    if (std::memcmp(hand, row, sizeof hand) || std::memcmp(hand, point, sizeof hand)) {
      std::fprintf(stderr, "values differ for %s\n", f.text);
      same = 0;
    }
  }
  return same;
}

// Keeps the fastest time of each benchmark (repetitions included) while
// reporting as usual.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> fastest;  // CPU microseconds per iteration, by benchmark name
  void ReportRuns(const std::vector<Run> &runs) override {
    for (const Run &run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      std::string name = run.run_name.str();
      double us = run.GetAdjustedCPUTime();
      auto known = fastest.find(name);
      if (known == fastest.end() || us < known->second) fastest[name] = us;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  double time(int kind, const std::string &what) const {
    auto found = fastest.find(std::string(kindNames[kind]) + "/" + what);
    return found == fastest.end() ? 0.0 : found->second;
  }
};

void printRatios(const RatioReporter &r) {
  std::printf("\n| formula | hand-written (us per grid) | row entry | per-point evaluate | muparser |\n");
  std::printf("|---|---|---|---|---|\n");
  double worstRow = 0.0;
  for (int f = 0; f <= FORMULAS; ++f) {
    std::string what = f < FORMULAS ? workload[f].text : "whole workload";
    double hand = r.time(0, what);
    if (hand <= 0.0) continue;
    if (f < FORMULAS && r.time(1, what) / hand > worstRow) worstRow = r.time(1, what) / hand;
    std::printf("| %s | %.1f |", what.c_str(), hand);
    for (int kind = 1; kind < 4; ++kind) {
      double t = r.time(kind, what);
      if (t > 0.0)
        std::printf(" %.2f |", t / hand);
      else
        std::printf(" - |");
    }
    std::printf("\n");
  }
  const std::string all = "whole workload";
  double hand = r.time(0, all);
  if (hand <= 0.0) return;
  std::printf("\nrow entry / hand-written, whole workload: %.2f (goal at most 1.1)\n", r.time(1, all) / hand);
  std::printf("row entry / hand-written, worst formula: %.2f (goal at most 1.2)\n", worstRow);
  std::printf("per-point evaluate / hand-written, whole workload: %.2f (goal at most 1.5)\n", r.time(2, all) / hand);
  if (r.time(3, all) > 0.0)
    std::printf("row entry / muparser, whole workload: %.2f (goal below 1)\n", r.time(1, all) / r.time(3, all));
}

}  // namespace

int main(int argc, char **argv) {
  for (Formula &f : workload) {
    if (!compileExpression(f.text, 1, 1, &f.compiled)) {
      std::fprintf(stderr, "%s: %s\n", f.text, exprState.errorString);
      return 1;
    }
  }
  if (!sameValues()) return 1;
#ifdef HAVE_MUPARSER
  for (int f = 0; f < FORMULAS; ++f) {
    MuparserFormula &m = muparserFormulas[f];
    m.parser.DefineVar("X", &m.x);
    m.parser.DefineVar("Y", &m.y);
    m.parser.SetExpr(workload[f].muparserText);
    m.parser.Eval();  // the first Eval parses; later ones run the byte code
  }
#endif
  // Formula by formula, so that the times compared are taken close together.
  const int kinds = sizeof kindNames / sizeof kindNames[0];
  for (int f = 0; f <= FORMULAS; ++f) {
    for (int kind = 0; kind < kinds; ++kind) {
#ifndef HAVE_MUPARSER
      if (kind == 3) continue;
#endif
      std::string name = std::string(kindNames[kind]) + "/" + (f < FORMULAS ? workload[f].text : "whole workload");
      int first = f < FORMULAS ? f : 0, last = f < FORMULAS ? f + 1 : FORMULAS;
      benchmark::RegisterBenchmark(name.c_str(), runFormula, kind, first, last)->Unit(benchmark::kMicrosecond);
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  printRatios(reporter);
  benchmark::Shutdown();
  return 0;
}

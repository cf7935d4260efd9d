// trig_tables.cpp - the cosine and sine of every whole degree, used to turn
// the view; the quarter turns are exact so the flat views have no drift.
// The values are worked out here in double-double arithmetic (about 32
// digits) and rounded once, rather than taken from the C library, whose
// last bit differs between systems (glibc and the browser's musl differ in
// 21 of the 720): every build turns the view by exactly the same numbers.
// The compiler works the tables out, so starting the program costs nothing.
#include "model/trig_tables.h"

#include "model/model_state.h"

namespace {

// A number as the unevaluated sum hi + lo, |lo| at most half an ulp of hi.
struct Double2 {
  double hi, lo;
};

constexpr Double2 twoSum(double a, double b) {
  double s = a + b, v = s - a;
  return {s, (a - (s - v)) + (b - v)};
}

constexpr Double2 quickTwoSum(double a, double b) {
  double s = a + b;
  return {s, b - (s - a)};
}

// Dekker's exact product, without relying on a fused multiply-add.
constexpr Double2 twoProduct(double a, double b) {
  constexpr double SPLIT = 134217729.0;  // 2^27 + 1
  double p = a * b;
  double ta = SPLIT * a, ah = ta - (ta - a), al = a - ah;
  double tb = SPLIT * b, bh = tb - (tb - b), bl = b - bh;
  return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

constexpr Double2 add(Double2 a, Double2 b) {
  Double2 s = twoSum(a.hi, b.hi), t = twoSum(a.lo, b.lo);
  s.lo += t.hi;
  s = quickTwoSum(s.hi, s.lo);
  s.lo += t.lo;
  return quickTwoSum(s.hi, s.lo);
}

constexpr Double2 negate(Double2 a) { return {-a.hi, -a.lo}; }

constexpr Double2 multiply(Double2 a, Double2 b) {
  Double2 p = twoProduct(a.hi, b.hi);
  p.lo += a.hi * b.lo + a.lo * b.hi;
  return quickTwoSum(p.hi, p.lo);
}

constexpr Double2 divide(Double2 a, double b) {
  double q1 = a.hi / b;
  Double2 r = add(a, negate(twoProduct(q1, b)));
  double q2 = r.hi / b;
  r = add(r, negate(twoProduct(q2, b)));
  double q3 = r.hi / b;
  return add(quickTwoSum(q1, q2), Double2{q3, 0.0});
}

// Pi / 2 to about 107 bits.
constexpr Double2 HALF_PI = {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};

// sin r and cos r for |r| <= pi/4 by their series, to about 32 digits.
constexpr void sinCosSeries(Double2 r, Double2 *sine, Double2 *cosine) {
  Double2 r2 = multiply(r, r);
  Double2 term = r;  // r^n / n!, n odd
  *sine = r;
  for (int n = 3; n < 40; n += 2) {
    term = divide(negate(multiply(term, r2)), static_cast<double>((n - 1) * n));
    *sine = add(*sine, term);
  }
  term = {1.0, 0.0};  // n even
  *cosine = term;
  for (int n = 2; n < 40; n += 2) {
    term = divide(negate(multiply(term, r2)), static_cast<double>((n - 1) * n));
    *cosine = add(*cosine, term);
  }
}

// The correctly rounded sine and cosine of x, 0 <= x < 2 pi.
constexpr void sinCos(double x, double *sine, double *cosine) {
  // x less the nearest multiple k of pi/2, and the quadrant it names.
  int k = static_cast<int>(x / HALF_PI.hi + 0.5);
  Double2 r = add(Double2{x, 0.0}, negate(multiply(HALF_PI, Double2{static_cast<double>(k), 0.0})));
  Double2 s{}, c{};
  sinCosSeries(r, &s, &c);
  Double2 quadrant[4][2] = {{s, c}, {c, negate(s)}, {negate(s), negate(c)}, {negate(c), s}};
  *sine = quadrant[k % 4][0].hi + quadrant[k % 4][0].lo;
  *cosine = quadrant[k % 4][1].hi + quadrant[k % 4][1].lo;
}

// Degrees FIRST to FIRST + PART - 1. A compiler bounds the work of one
// constant, so the table is worked out a part at a time.
constexpr int PART = 30;
struct TablePart {
  double sine[PART]{}, cosine[PART]{};
};

template <int FIRST>
constexpr TablePart workedOut() {
  TablePart t;
  for (int k = 0; k < PART; k++) sinCos((FIRST + k) * DEG_TO_RAD, &t.sine[k], &t.cosine[k]);
  return t;
}

template <int FIRST>
constexpr TablePart part = workedOut<FIRST>();

constexpr const TablePart *PARTS[360 / PART] = {&part<0>,   &part<30>,  &part<60>,  &part<90>,  &part<120>, &part<150>,
                                                &part<180>, &part<210>, &part<240>, &part<270>, &part<300>, &part<330>};

}  // namespace

void buildTrigTables() {
  for (int d = 0; d < 360; d++) {
    modelState.SinTable[d] = PARTS[d / PART]->sine[d % PART];
    modelState.CosTable[d] = PARTS[d / PART]->cosine[d % PART];
  }
  modelState.CosTable[0] = modelState.SinTable[90] = 1.0;
  modelState.CosTable[180] = modelState.SinTable[270] = -1.0;
  modelState.CosTable[90] = modelState.CosTable[270] = modelState.SinTable[0] = modelState.SinTable[180] = 0.0;
}

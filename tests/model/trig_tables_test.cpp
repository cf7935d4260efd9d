// trig_tables_test.cpp - the view's sine and cosine tables: every entry the
// correctly rounded value for its angle (checked against the 64-bit
// long double functions, where the machine has them), the quarter turns
// exact; the same numbers on any C library, since none of it comes from one.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/model_state.h"
#include "model/trig_tables.h"

namespace {

TEST(TrigTables, EachEntryIsTheCorrectlyRoundedValue) {
  if constexpr (std::numeric_limits<long double>::digits < 64) {
    GTEST_SKIP() << "no wider floating point here to check against";
  } else {
    buildTrigTables();
    for (int d = 0; d < 360; d++) {
      if (d % 90 == 0) continue;
      long double x = d * DEG_TO_RAD;
      EXPECT_EQ(modelState.SinTable[d], static_cast<double>(sinl(x))) << d << " degrees";
      EXPECT_EQ(modelState.CosTable[d], static_cast<double>(cosl(x))) << d << " degrees";
    }
  }
}

TEST(TrigTables, QuarterTurnsAreExact) {
  buildTrigTables();
  const struct {
    int degrees;
    double cosine, sine;
  } cases[] = {{0, 1, 0}, {90, 0, 1}, {180, -1, 0}, {270, 0, -1}};
  for (const auto &c : cases) {
    EXPECT_EQ(modelState.CosTable[c.degrees], c.cosine) << c.degrees;
    EXPECT_EQ(modelState.SinTable[c.degrees], c.sine) << c.degrees;
  }
}

}  // namespace

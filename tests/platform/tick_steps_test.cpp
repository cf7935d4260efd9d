// tick_steps_test.cpp - round axis steps: 1, 2 or 5 times a power of ten,
// the ticks on a range with its ends, and their text.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/numbers/tick_steps.h"

namespace {

// The span over the parts is rounded up to 1, 2 or 5 times a power of ten: 10.05 / 5 is 2.01, just
// past 2, so the step is 5, while 4.5 / 9 is exactly 0.5 and stays. A span that is not positive
// and finite, or no parts, gives 0.
TEST(TickSteps, TheSmallestRoundStepThatCutsTheSpanIntoFewParts) {
  struct Case {
    double span;
    int parts;
    double step;
  } cases[] = {
      {10, 5, 2},    {10.05, 5, 5},    {1, 5, 0.2}, {1.73, 5, 0.5},   {17.3, 5, 5},  {100, 5, 20},
      {3, 5, 1},     {0.001, 5, 2e-4}, {7, 1, 10},  {4.5, 9, 0.5},    {2e9, 5, 5e8}, {5, 5, 1},
      {0.5, 5, 0.1}, {0, 5, 0},        {-1, 5, 0},  {INFINITY, 5, 0}, {NAN, 5, 0},   {1, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.span << " in " << c.parts);
    // The tolerance scales with the step, so an expected 0 must be met exactly.
    EXPECT_NEAR(tickStep(c.span, c.parts), c.step, c.step * 1e-12);
  }
}

TEST(TickSteps, TicksAreTheStepsMultiplesWithinTheRangeEndsIncluded) {
  EXPECT_EQ(ticksWithin(0, 10, 5), (std::vector<double>{0, 2, 4, 6, 8, 10}));
  EXPECT_EQ(ticksWithin(-1, 1, 4), (std::vector<double>{-1, -0.5, 0, 0.5, 1}));
  EXPECT_EQ(ticksWithin(0.3, 1.73, 5), (std::vector<double>{0.5, 1, 1.5}));
  EXPECT_EQ(ticksWithin(-7, -3, 4), (std::vector<double>{-7, -6, -5, -4, -3}));
  // 0.3 is three steps of 0.1 only up to rounding: still taken.
  std::vector<double> tenths = ticksWithin(0, 0.3, 3);
  // In doubles 0.3 / 0.1 falls just below 3, so a plain floor would lose the last tick and leave
  // three.
  ASSERT_EQ(tenths.size(), 4u);
  EXPECT_NEAR(tenths.back(), 0.3, 1e-15);
  EXPECT_TRUE(ticksWithin(1, 1, 5).empty());
  EXPECT_TRUE(ticksWithin(2, 1, 5).empty());
  EXPECT_TRUE(ticksWithin(0, NAN, 5).empty());
  std::vector<double> across = ticksWithin(-0.4, 1.6, 4);  // the first multiple is ceil(-0.8) = -0 steps
  ASSERT_EQ(across, (std::vector<double>{0, 0.5, 1, 1.5}));
  // The comparison above cannot tell -0 from 0, so the sign is checked on its own.
  EXPECT_FALSE(std::signbit(across[0]));
}

// A step of 0.5 gives 1 as "1.0"; a tiny negative value that rounds to zero loses its minus.
TEST(TickSteps, LabelsShowTheDecimalsOfTheStep) {
  struct Case {
    double value, step;
    const char *text;
  } cases[] = {
      {10, 2, "10"},         {0.5, 0.5, "0.5"},   {1, 0.5, "1.0"},      {-2.5, 0.5, "-2.5"},
      {0.3, 0.1, "0.3"},     {-0.0, 1, "0"},      {-1e-17, 0.1, "0.0"}, {0.0004, 2e-4, "0.0004"},
      {3e-7, 1e-7, "3e-07"}, {5e9, 1e9, "5e+09"}, {400, 100, "400"},
  };
  for (const Case &c : cases) EXPECT_EQ(tickLabel(c.value, c.step), c.text) << c.value << " by " << c.step;
}

}  // namespace

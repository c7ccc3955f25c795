/*
 * Checks the easing curves, called either by name or directly, as functions of time t, start b,
 * change c and duration d. One test runs through the whole name list for the start, end and
 * half-way rules; another compares single points with worked values. The rest cover overshoot,
 * optional shape parameters and the failure on unknown names.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "effects/MEquations.h"
#include "platform/core/FatalError.h"
#include "platform/core/Log.h"

namespace vt {
namespace {

// Names are matched exactly, including the lower-case i in "easeinElastic". The list holds two
// linear names and ten families of four, 42 in all, and a new curve must be added here to be
// covered.
const std::vector<std::string> ALL_NAMES = {
    "linear",          "easeNone",         "easeInQuad",       "easeOutQuad",      "easeInOutQuad",
    "easeOutInQuad",   "easeInCubic",      "easeOutCubic",     "easeInOutCubic",   "easeOutInCubic",
    "easeInQuart",     "easeOutQuart",     "easeInOutQuart",   "easeOutInQuart",   "easeInQuint",
    "easeOutQuint",    "easeInOutQuint",   "easeOutInQuint",   "easeInSine",       "easeOutSine",
    "easeInOutSine",   "easeOutInSine",    "easeInCirc",       "easeOutCirc",      "easeInOutCirc",
    "easeOutInCirc",   "easeInExpo",       "easeOutExpo",      "easeInOutExpo",    "easeOutInExpo",
    "easeinElastic",   "easeOutElastic",   "easeInOutElastic", "easeOutInElastic", "easeInBack",
    "easeOutBack",     "easeInOutBack",    "easeOutInBack",    "easeInBounce",     "easeOutBounce",
    "easeInOutBounce", "easeOutInBounce"};

// Every curve starts at b and ends at b + c, except the exponential In curve and the Out-In curve
// whose second half it is; every Out-In curve passes b + c/2 half-way.
TEST(MEquations, EveryCurveStartsAtBEndsAtBPlusCAndOutInPassesHalfWay) {
  ASSERT_EQ(ALL_NAMES.size(), 42u);
  const double b = 5, c = 10, d = 100;
  for (const std::string& name : ALL_NAMES) {
    SCOPED_TRACE(name);
    ASSERT_NE(MEquations::find(name), nullptr);
    EXPECT_NEAR(MEquations::byName(name, 0, b, c, d), b, 1e-9);
    double end = b + c;
    // This curve falls short by 0.001 of the change: with b 5 and c 10 it ends at 14.99.
    if (name == "easeInExpo") end = b + 0.999 * c;
    // Only the second half falls short, and it covers half the change: 5 + 5 + 0.999 * 5 = 14.995.
    if (name == "easeOutInExpo") end = b + 0.9995 * c;
    EXPECT_NEAR(MEquations::byName(name, d, b, c, d), end, 1e-9);
    if (name.starts_with("easeOutIn")) {
      EXPECT_NEAR(MEquations::byName(name, d / 2, b, c, d), b + c / 2, 1e-9);
    }
  }
}

// Since the duration is 1 in these rows, t is the elapsed fraction of the movement.
struct KnownValue {
  std::string name;
  double t;
  double expected;
};

// Values of the unit movement (b 0, c 1, d 1), worked out by hand from the published formulas.
TEST(MEquations, CurvesMatchKnownValues) {
  // In-Out and Out-In rows follow from the simple curves, each half being scaled to c/2.
  // easeOutInQuad at 0.25 is the Out curve at 0.5, halved: 0.75 / 2 = 0.375. easeOutInCubic at
  // 0.75 is 0.5 plus half of the In curve at 0.5: 0.5 + 0.125 / 2 = 0.5625. easeInBack at 0.5 is
  // negative, about -0.088, because it first moves backwards.
  const std::vector<KnownValue> table = {
      {"linear", 0.25, 0.25},           {"easeNone", 0.7, 0.7},
      {"easeInQuad", 0.5, 0.25},        {"easeOutQuad", 0.5, 0.75},          {"easeInOutQuad", 0.25, 0.125},
      {"easeInCubic", 0.5, 0.125},      {"easeOutCubic", 0.5, 0.875},        {"easeInOutCubic", 0.75, 0.9375},
      {"easeInQuart", 0.5, 0.0625},     {"easeOutQuart", 0.5, 0.9375},       {"easeInOutQuart", 0.25, 0.03125},
      {"easeInQuint", 0.5, 0.03125},    {"easeOutQuint", 0.5, 0.96875},      {"easeInOutQuint", 0.75, 0.984375},
      {"easeInSine", 0.5, 1 - std::sqrt(0.5)}, {"easeOutSine", 0.5, std::sqrt(0.5)}, {"easeInOutSine", 0.5, 0.5},
      {"easeInCirc", 0.5, 1 - std::sqrt(0.75)}, {"easeOutCirc", 0.5, std::sqrt(0.75)},
      {"easeInExpo", 0.5, 1.0 / 32 - 0.001},   {"easeOutExpo", 0.5, 1.001 * (1 - 1.0 / 32)},
      {"easeInOutExpo", 0.5, 0.50025},
      {"easeinElastic", 0.5, -1.0 / 64},       {"easeOutElastic", 0.5, 1 + 1.0 / 64},
      {"easeInBack", 0.5, 0.25 * (2.70158 * 0.5 - 1.70158)},
      {"easeOutBack", 0.5, 1 + 0.25 * (1.70158 - 2.70158 * 0.5)},
      {"easeOutBounce", 0.5, 0.765625},        {"easeInBounce", 0.5, 0.234375},
      {"easeOutBounce", 0.2, 7.5625 * 0.04},   {"easeInOutBounce", 0.25, 0.5 * 0.234375},
      {"easeOutInQuad", 0.25, 0.375},          {"easeOutInCubic", 0.75, 0.5625},
  };
  for (const KnownValue& row : table) {
    SCOPED_TRACE(row.name + " at " + std::to_string(row.t));
    EXPECT_NEAR(MEquations::byName(row.name, row.t, 0, 1, 1), row.expected, 1e-9);
  }
}

TEST(MEquations, OvershootingCurvesLeaveTheRangeAndParametersChangeTheShape) {
  double highest = 0;
  // The peak lies somewhere inside the movement, so the whole duration is sampled; the next check
  // shows that the end is still exact.
  for (int t = 0; t <= 100; ++t) highest = std::max(highest, MEquations::easeOutBack(t, 0, 1, 100));
  EXPECT_GT(highest, 1.05);
  EXPECT_DOUBLE_EQ(MEquations::easeOutBack(100, 0, 1, 100), 1);
  // Just after the start the exponential In curve dips below b by about 0.001c - 2^-10 c.
  EXPECT_LT(MEquations::easeInExpo(0.001, 0, 100, 1000), 0);
  // The factor 1.001 lifts the curve slightly over its goal just before the end: 100 * 1.001 * (1
  // - 2^-9.999) is about 100.002.
  EXPECT_GT(MEquations::easeOutExpo(999.9, 0, 100, 1000), 100);
  EasingParams gentle;
  // Without overshoot the back formula loses its extra term and leaves the plain cubic, 0.875 at
  // half time.
  gentle.overshoot = 0;
  EXPECT_DOUBLE_EQ(MEquations::easeOutBack(0.5, 0, 1, 1, &gentle), MEquations::easeOutCubic(0.5, 0, 1, 1));
  EasingParams wide;
  wide.amplitude = 2;
  wide.period = 0.3;
  EXPECT_NE(MEquations::easeOutElastic(0.3, 0, 1, 1, &wide), MEquations::easeOutElastic(0.3, 0, 1, 1));
}

TEST(MEquations, UnknownNamesAreFailures) {
  LogCapture capture;
  // The first name fails on its capital I, the third on its capital E and the last on its trailing
  // space, so names are neither trimmed nor matched without regard to case.
  for (const std::string name : {"easeInElastic", "", "EaseInQuad", "easeInQuad "}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(MEquations::byName(name, 1, 0, 1, 2), FatalError);
    EXPECT_TRUE(capture.contains("equation name '" + name + "' not found"));
  }
}

}  // namespace
}  // namespace vt

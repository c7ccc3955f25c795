/*
 * Computes movement curves as stateless functions from elapsed time, start value, total change and
 * duration to the current value. The polynomial, sine, circular, exponential, elastic and back
 * families write out their In, Out and in-out forms, while the bounce In and in-out forms are
 * derived from easeOutBounce. The out-in forms all pass through outIn, which joins the Out and In
 * curve of the family. Only the elastic and back curves use the optional parameters, which param
 * replaces by defaults where they are missing.
 */
#include "effects/MEquations.h"

#include <cmath>
#include <numbers>

namespace vt {
namespace {

constexpr double PI = std::numbers::pi;

// NaN marks a field as not given, because 0 can be a deliberate value such as no overshoot. It has
// to be tested with isnan, as NaN never compares equal to anything. A null p gives the fallback
// for each field.
double param(const EasingParams* p, double EasingParams::*field, double fallback) {
  if (p == nullptr || std::isnan(p->*field)) return fallback;
  return p->*field;
}

// The fourth variant of every family: the Out curve to half-way, then the In curve.
template <MEquations::Curve Out, MEquations::Curve In>
double outIn(double t, double b, double c, double d, const EasingParams* p) {
  // Time runs at double speed and each half covers c / 2. With easeOutInQuad, b = 0, c = 100 and d
  // = 100, t = 25 becomes Out(50, 0, 50, 100) = 37.5, and t = 75 becomes In(50, 50, 50, 100) =
  // 62.5. At exactly d / 2 the In curve takes over at its own time 0.
  if (t < d / 2) return Out(t * 2, b, c / 2, d, p);
  return In(t * 2 - d, b + c / 2, c / 2, d, p);
}

// The resolved wave of an elastic curve; period and shift are in the unit of d, amplitude in the
// unit of c.
struct Elastic {
  double period, amplitude, shift;
};

// The shift is chosen so that amplitude * sin(-shift * 2 * PI / period) equals -c, which lets the
// Out curve begin at b. The period is a divisor in the curves, so it must not be 0.
Elastic elastic(double c, double defaultPeriod, const EasingParams* p) {
  Elastic e{param(p, &EasingParams::period, defaultPeriod), param(p, &EasingParams::amplitude, 0), 0};
  // A missing, zero, negative or too small amplitude becomes c itself, sign included, and the
  // shift a quarter period. This also keeps c / amplitude below within -1..1, the range asin
  // accepts. With c = 50 and amplitude 100, asin(0.5) gives a shift of period / 12.
  if (e.amplitude == 0 || e.amplitude < std::abs(c)) {
    e.amplitude = c;
    e.shift = e.period / 4;
  } else {
    e.shift = e.period / (2 * PI) * std::asin(c / e.amplitude);
  }
  return e;
}

double overshoot(const EasingParams* p) { return param(p, &EasingParams::overshoot, 1.70158); }

}  // namespace

// Dividing by d means that d must not be 0; at t = 0 that would be 0 / 0, which is NaN.
double MEquations::linear(double t, double b, double c, double d, const EasingParams*) { return c * t / d + b; }

double MEquations::easeInQuad(double t, double b, double c, double d, const EasingParams*) {
  t /= d;
  return c * t * t + b;
}
double MEquations::easeOutQuad(double t, double b, double c, double d, const EasingParams*) {
  t /= d;
  return -c * t * (t - 2) + b;
}
double MEquations::easeInOutQuad(double t, double b, double c, double d, const EasingParams*) {
  // Here t runs from 0 to 2, so 1 is the half-way point. Both branches give b + c / 2 there, so
  // the curve has no jump. For c = 100 and three quarters of the time, t is 1.5, then 0.5, and the
  // result is b + 87.5.
  t /= d / 2;
  if (t < 1) return c / 2 * t * t + b;
  t -= 1;
  return -c / 2 * (t * (t - 2) - 1) + b;
}
double MEquations::easeOutInQuad(double t, double b, double c, double d, const EasingParams* p) {
  return outIn<easeOutQuad, easeInQuad>(t, b, c, d, p);
}

double MEquations::easeInCubic(double t, double b, double c, double d, const EasingParams*) {
  t /= d;
  return c * t * t * t + b;
}
double MEquations::easeOutCubic(double t, double b, double c, double d, const EasingParams*) {
  // Shifting t to -1..0 mirrors the In curve: the cube rises from -1 to 0, and adding 1 makes it 0
  // to 1. Half-way this gives 0.875 of c.
  t = t / d - 1;
  return c * (t * t * t + 1) + b;
}
double MEquations::easeInOutCubic(double t, double b, double c, double d, const EasingParams*) {
  t /= d / 2;
  if (t < 1) return c / 2 * t * t * t + b;
  t -= 2;
  return c / 2 * (t * t * t + 2) + b;
}
double MEquations::easeOutInCubic(double t, double b, double c, double d, const EasingParams* p) {
  return outIn<easeOutCubic, easeInCubic>(t, b, c, d, p);
}

double MEquations::easeInQuart(double t, double b, double c, double d, const EasingParams*) {
  t /= d;
  return c * t * t * t * t + b;
}
double MEquations::easeOutQuart(double t, double b, double c, double d, const EasingParams*) {
  t = t / d - 1;
  // An even power loses the sign of t, so the fourth power falls from 1 to 0 and the whole term is
  // negated, unlike in the cubic and quintic forms.
  return -c * (t * t * t * t - 1) + b;
}
double MEquations::easeInOutQuart(double t, double b, double c, double d, const EasingParams*) {
  t /= d / 2;
  if (t < 1) return c / 2 * t * t * t * t + b;
  t -= 2;
  return -c / 2 * (t * t * t * t - 2) + b;
}
double MEquations::easeOutInQuart(double t, double b, double c, double d, const EasingParams* p) {
  return outIn<easeOutQuart, easeInQuart>(t, b, c, d, p);
}

double MEquations::easeInQuint(double t, double b, double c, double d, const EasingParams*) {
  t /= d;
  return c * t * t * t * t * t + b;
}
double MEquations::easeOutQuint(double t, double b, double c, double d, const EasingParams*) {
  t = t / d - 1;
  return c * (t * t * t * t * t + 1) + b;
}
double MEquations::easeInOutQuint(double t, double b, double c, double d, const EasingParams*) {
  t /= d / 2;
  if (t < 1) return c / 2 * t * t * t * t * t + b;
  t -= 2;
  return c / 2 * (t * t * t * t * t + 2) + b;
}
double MEquations::easeOutInQuint(double t, double b, double c, double d, const EasingParams* p) {
  return outIn<easeOutQuint, easeInQuint>(t, b, c, d, p);
}

double MEquations::easeInSine(double t, double b, double c, double d, const EasingParams*) {
  return -c * std::cos(t / d * (PI / 2)) + c + b;
}
double MEquations::easeOutSine(double t, double b, double c, double d, const EasingParams*) {
  return c * std::sin(t / d * (PI / 2)) + b;
}
double MEquations::easeInOutSine(double t, double b, double c, double d, const EasingParams*) {
  return -c / 2 * (std::cos(PI * t / d) - 1) + b;
}
double MEquations::easeOutInSine(double t, double b, double c, double d, const EasingParams* p) {
  return outIn<easeOutSine, easeInSine>(t, b, c, d, p);
}

double MEquations::easeInCirc(double t, double b, double c, double d, const EasingParams*) {
  t /= d;
  // The root needs t / d within -1..1; a time past d makes it NaN, so the caller has to keep t in
  // range.
  return -c * (std::sqrt(1 - t * t) - 1) + b;
}
double MEquations::easeOutCirc(double t, double b, double c, double d, const EasingParams*) {
  t = t / d - 1;
  return c * std::sqrt(1 - t * t) + b;
}
double MEquations::easeInOutCirc(double t, double b, double c, double d, const EasingParams*) {
  t /= d / 2;
  if (t < 1) return -c / 2 * (std::sqrt(1 - t * t) - 1) + b;
  t -= 2;
  return c / 2 * (std::sqrt(1 - t * t) + 1) + b;
}
double MEquations::easeOutInCirc(double t, double b, double c, double d, const EasingParams* p) {
  return outIn<easeOutCirc, easeInCirc>(t, b, c, d, p);
}

// The exponential curves never reach their end by the formula alone; the small corrections make
// In start exactly at b and Out end exactly at b + c (In ends at b + 0.999c).
double MEquations::easeInExpo(double t, double b, double c, double d, const EasingParams*) {
  // At t = 0 the formula would give c / 1024 - c / 1000, slightly off b, hence the early return.
  if (t == 0) return b;
  return c * std::pow(2, 10 * (t / d - 1)) + b - c * 0.001;
}
double MEquations::easeOutExpo(double t, double b, double c, double d, const EasingParams*) {
  if (t == d) return b + c;
  return c * 1.001 * (1 - std::pow(2, -10 * t / d)) + b;
}
double MEquations::easeInOutExpo(double t, double b, double c, double d, const EasingParams*) {
  if (t == 0) return b;
  if (t == d) return b + c;
  t /= d / 2;
  if (t < 1) return c / 2 * std::pow(2, 10 * (t - 1)) + b - c * 0.0005;
  return c / 2 * 1.0005 * (2 - std::pow(2, -10 * (t - 1))) + b;
}
double MEquations::easeOutInExpo(double t, double b, double c, double d, const EasingParams* p) {
  return outIn<easeOutExpo, easeInExpo>(t, b, c, d, p);
}

double MEquations::easeInElastic(double t, double b, double c, double d, const EasingParams* p) {
  if (t == 0) return b;
  t /= d;
  if (t == 1) return b + c;
  // The default period is 0.3 of the duration, so 120 for a movement of 400.
  const Elastic e = elastic(c, d * 0.3, p);
  t -= 1;
  return -(e.amplitude * std::pow(2, 10 * t) * std::sin((t * d - e.shift) * (2 * PI) / e.period)) + b;
}
double MEquations::easeOutElastic(double t, double b, double c, double d, const EasingParams* p) {
  if (t == 0) return b;
  t /= d;
  if (t == 1) return b + c;
  const Elastic e = elastic(c, d * 0.3, p);
  return e.amplitude * std::pow(2, -10 * t) * std::sin((t * d - e.shift) * (2 * PI) / e.period) + c + b;
}
double MEquations::easeInOutElastic(double t, double b, double c, double d, const EasingParams* p) {
  if (t == 0) return b;
  t /= d / 2;
  if (t == 2) return b + c;
  // The in-out form stretches the default period to 0.45 of the duration. Its two halves meet at b
  // + c / 2 when t reaches 0 below.
  const Elastic e = elastic(c, d * (0.3 * 1.5), p);
  t -= 1;
  const double wave = std::sin((t * d - e.shift) * (2 * PI) / e.period);
  if (t < 0) return -0.5 * (e.amplitude * std::pow(2, 10 * t) * wave) + b;
  return e.amplitude * std::pow(2, -10 * t) * wave * 0.5 + c + b;
}
double MEquations::easeOutInElastic(double t, double b, double c, double d, const EasingParams* p) {
  return outIn<easeOutElastic, easeInElastic>(t, b, c, d, p);
}

double MEquations::easeInBack(double t, double b, double c, double d, const EasingParams* p) {
  const double s = overshoot(p);
  t /= d;
  // The factor is negative while t / d is below s / (s + 1), about 0.63 by default, so the value
  // first moves to the far side of b. Half-way it is about b - 0.088c.
  return c * t * t * ((s + 1) * t - s) + b;
}
double MEquations::easeOutBack(double t, double b, double c, double d, const EasingParams* p) {
  const double s = overshoot(p);
  t = t / d - 1;
  return c * (t * t * ((s + 1) * t + s) + 1) + b;
}
double MEquations::easeInOutBack(double t, double b, double c, double d, const EasingParams* p) {
  const double s = overshoot(p) * 1.525;
  t /= d / 2;
  if (t < 1) return c / 2 * (t * t * ((s + 1) * t - s)) + b;
  t -= 2;
  return c / 2 * (t * t * ((s + 1) * t + s) + 2) + b;
}
double MEquations::easeOutInBack(double t, double b, double c, double d, const EasingParams* p) {
  return outIn<easeOutBack, easeInBack>(t, b, c, d, p);
}

// Four parabolas of equal steepness, since 7.5625 is 2.75 squared. Each reaches c at its borders,
// and the added constants 0.75, 0.9375 and 0.984375 are the low points of the three rebounds. At
// half the duration the second one applies and gives 0.765625 of c.
double MEquations::easeOutBounce(double t, double b, double c, double d, const EasingParams*) {
  t /= d;
  if (t < 1 / 2.75) return c * (7.5625 * t * t) + b;
  if (t < 2 / 2.75) {
    t -= 1.5 / 2.75;
    return c * (7.5625 * t * t + 0.75) + b;
  }
  if (t < 2.5 / 2.75) {
    t -= 2.25 / 2.75;
    return c * (7.5625 * t * t + 0.9375) + b;
  }
  t -= 2.625 / 2.75;
  return c * (7.5625 * t * t + 0.984375) + b;
}
double MEquations::easeInBounce(double t, double b, double c, double d, const EasingParams*) {
  // The Out curve is run backwards in time and subtracted from c. It is called with a start of 0
  // so that b is added only once.
  return c - easeOutBounce(d - t, 0, c, d) + b;
}
double MEquations::easeInOutBounce(double t, double b, double c, double d, const EasingParams*) {
  if (t < d / 2) return easeInBounce(t * 2, 0, c, d) * 0.5 + b;
  return easeOutBounce(t * 2 - d, 0, c, d) * 0.5 + c * 0.5 + b;
}
double MEquations::easeOutInBounce(double t, double b, double c, double d, const EasingParams* p) {
  return outIn<easeOutBounce, easeInBounce>(t, b, c, d, p);
}

}  // namespace vt

/*
 * Declares the game's easing curves, the names by which data selects them and the optional
 * parameters that shape some of them. The curves share one signature, so a single pointer type can
 * refer to any of them and a lookup table can hold them side by side. Ten families come in four
 * variants, next to one linear curve. A caller can call a curve directly, fetch it once with find
 * and reuse the pointer, or go through byName, which looks the name up again on each call.
 */
#pragma once
#include <string>

namespace vt {

// Optional shape parameters of the elastic and back curves; a field left as NaN takes its default.
struct EasingParams {
  // Length of one swing, in the unit of d. By default it is 0.3 of the duration, or 0.45 for the
  // in-out curve. The out-in curve runs its halves at double speed, so with d = 1000 its default
  // of 300 lasts 150 in real time.
  double period = __builtin_nan("");
  // Takes effect only when it is at least as large as the change, sign ignored. The out-in curve
  // compares it with half the change: for a change of 100, a value of 60 counts there but is
  // replaced in the other elastic curves.
  double amplitude = __builtin_nan("");
  // How strongly the back curves run past their ends, 1.70158 by default. With 0 they turn into
  // the plain cubic curves. The in-out curve multiplies it by 1.525, which makes the default about
  // 2.595.
  double overshoot = __builtin_nan("");
};

// The easing curves of the whole game. Each curve gives the value at elapsed time `t` of a movement
// that starts at `b`, changes by `c` in total and lasts `d` (t and d in milliseconds). Curves do not
// clamp t. Data picks a curve by its name text through byName.
class MEquations {
 public:
  // The class holds only static members, so no object of it can be made.
  MEquations() = delete;

  using Curve = double (*)(double t, double b, double c, double d, const EasingParams* params);

  // The easing names. Comparison is exact; note the lower-case i of "easeinElastic".
  static inline const std::string LINEAR = "linear";
  // A second name for the linear curve; both names lead to the same function.
  static inline const std::string EASENONE = "easeNone";
  // In each family, In starts slowly, Out ends slowly, in-out does both, and out-in is slow around
  // the middle. The bounce, elastic and back families follow the same pattern with their swings at
  // those places.
  static inline const std::string IN_QUAD = "easeInQuad", OUT_QUAD = "easeOutQuad", IN_OUT_QUAD = "easeInOutQuad",
                                  OUT_IN_QUAD = "easeOutInQuad";
  static inline const std::string IN_CUBIC = "easeInCubic", OUT_CUBIC = "easeOutCubic",
                                  IN_OUT_CUBIC = "easeInOutCubic", OUT_IN_CUBIC = "easeOutInCubic";
  static inline const std::string IN_QUART = "easeInQuart", OUT_QUART = "easeOutQuart",
                                  IN_OUT_QUART = "easeInOutQuart", OUT_IN_QUART = "easeOutInQuart";
  static inline const std::string IN_QUINT = "easeInQuint", OUT_QUINT = "easeOutQuint",
                                  IN_OUT_QUINT = "easeInOutQuint", OUT_IN_QUINT = "easeOutInQuint";
  static inline const std::string IN_SINE = "easeInSine", OUT_SINE = "easeOutSine", IN_OUT_SINE = "easeInOutSine",
                                  OUT_IN_SINE = "easeOutInSine";
  static inline const std::string IN_CIRC = "easeInCirc", OUT_CIRC = "easeOutCirc", IN_OUT_CIRC = "easeInOutCirc",
                                  OUT_IN_CIRC = "easeOutInCirc";
  static inline const std::string IN_EXPO = "easeInExpo", OUT_EXPO = "easeOutExpo", IN_OUT_EXPO = "easeInOutExpo",
                                  OUT_IN_EXPO = "easeOutInExpo";
  static inline const std::string IN_ELASTIC = "easeinElastic", OUT_ELASTIC = "easeOutElastic",
                                  IN_OUT_ELASTIC = "easeInOutElastic", OUT_IN_ELASTIC = "easeOutInElastic";
  static inline const std::string IN_BACK = "easeInBack", OUT_BACK = "easeOutBack", IN_OUT_BACK = "easeInOutBack",
                                  OUT_IN_BACK = "easeOutInBack";
  static inline const std::string IN_BOUNCE = "easeInBounce", OUT_BOUNCE = "easeOutBounce",
                                  IN_OUT_BOUNCE = "easeInOutBounce", OUT_IN_BOUNCE = "easeOutInBounce";

  static double linear(double t, double b, double c, double d, const EasingParams* p = nullptr);
  // The power families differ only in steepness. Half-way through, the In curves have covered
  // 0.25, 0.125, 0.0625 and 0.03125 of c, from Quad to Quint.
  static double easeInQuad(double t, double b, double c, double d, const EasingParams* p = nullptr);
  static double easeOutQuad(double t, double b, double c, double d, const EasingParams* p = nullptr);
  static double easeInOutQuad(double t, double b, double c, double d, const EasingParams* p = nullptr);
  static double easeOutInQuad(double t, double b, double c, double d, const EasingParams* p = nullptr);
  static double easeInCubic(double t, double b, double c, double d, const EasingParams* p = nullptr);
  static double easeOutCubic(double t, double b, double c, double d, const EasingParams* p = nullptr);
  static double easeInOutCubic(double t, double b, double c, double d, const EasingParams* p = nullptr);
  static double easeOutInCubic(double t, double b, double c, double d, const EasingParams* p = nullptr);
  static double easeInQuart(double t, double b, double c, double d, const EasingParams* p = nullptr);
  static double easeOutQuart(double t, double b, double c, double d, const EasingParams* p = nullptr);
  static double easeInOutQuart(double t, double b, double c, double d, const EasingParams* p = nullptr);
  static double easeOutInQuart(double t, double b, double c, double d, const EasingParams* p = nullptr);
  static double easeInQuint(double t, double b, double c, double d, const EasingParams* p = nullptr);
  static double easeOutQuint(double t, double b, double c, double d, const EasingParams* p = nullptr);
  static double easeInOutQuint(double t, double b, double c, double d, const EasingParams* p = nullptr);
  static double easeOutInQuint(double t, double b, double c, double d, const EasingParams* p = nullptr);
  // A quarter of a cosine wave, gentler than Quad: half-way it has covered about 0.29 of c.
  static double easeInSine(double t, double b, double c, double d, const EasingParams* p = nullptr);
  static double easeOutSine(double t, double b, double c, double d, const EasingParams* p = nullptr);
  static double easeInOutSine(double t, double b, double c, double d, const EasingParams* p = nullptr);
  static double easeOutInSine(double t, double b, double c, double d, const EasingParams* p = nullptr);
  // Follows a quarter circle, so the speed grows without limit towards the end. The circular
  // curves take a square root and need t within 0..d.
  static double easeInCirc(double t, double b, double c, double d, const EasingParams* p = nullptr);
  static double easeOutCirc(double t, double b, double c, double d, const EasingParams* p = nullptr);
  static double easeInOutCirc(double t, double b, double c, double d, const EasingParams* p = nullptr);
  static double easeOutInCirc(double t, double b, double c, double d, const EasingParams* p = nullptr);
  static double easeInExpo(double t, double b, double c, double d, const EasingParams* p = nullptr);
  static double easeOutExpo(double t, double b, double c, double d, const EasingParams* p = nullptr);
  static double easeInOutExpo(double t, double b, double c, double d, const EasingParams* p = nullptr);
  // At t = d this gives b + 0.9995c, because its second half is an In curve over c / 2 and that
  // one stops at 0.999 of its change.
  static double easeOutInExpo(double t, double b, double c, double d, const EasingParams* p = nullptr);
  // The elastic curves return the exact start at t = 0 and the exact end at t = d; in between they
  // may swing outside the range from b to b + c.
  static double easeInElastic(double t, double b, double c, double d, const EasingParams* p = nullptr);
  static double easeOutElastic(double t, double b, double c, double d, const EasingParams* p = nullptr);
  static double easeInOutElastic(double t, double b, double c, double d, const EasingParams* p = nullptr);
  static double easeOutInElastic(double t, double b, double c, double d, const EasingParams* p = nullptr);
  // The back curves leave the range from b to b + c on purpose, so a value driven by them must
  // tolerate this, for instance a size or an opacity.
  static double easeInBack(double t, double b, double c, double d, const EasingParams* p = nullptr);
  static double easeOutBack(double t, double b, double c, double d, const EasingParams* p = nullptr);
  static double easeInOutBack(double t, double b, double c, double d, const EasingParams* p = nullptr);
  static double easeOutInBack(double t, double b, double c, double d, const EasingParams* p = nullptr);
  // The bounce curves stay between b and b + c and touch the border several times.
  static double easeInBounce(double t, double b, double c, double d, const EasingParams* p = nullptr);
  static double easeOutBounce(double t, double b, double c, double d, const EasingParams* p = nullptr);
  static double easeInOutBounce(double t, double b, double c, double d, const EasingParams* p = nullptr);
  static double easeOutInBounce(double t, double b, double c, double d, const EasingParams* p = nullptr);

  // The curve named `name`, or null when the name is not an easing name.
  static Curve find(const std::string& name);
  // The value of the named curve. A name outside the vocabulary is a failure (Loging::fail).
  static double byName(const std::string& name, double t, double b, double c, double d,
                       const EasingParams* params = nullptr);
};

}  // namespace vt

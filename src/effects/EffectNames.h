#pragma once
#include <optional>
#include <string>
#include <vector>

namespace vt {

class EffectExpansion;

// The vocabulary of effect names: for each name (or name prefix) the default strength and the
// builder that appends its stages. The matching table lives in EffectNamesTables.cpp.
class EffectNames {
 public:
  EffectNames() = delete;

  enum class Test { BeginsWith, Equals };
  // How the `during` modifier reaches a row: through the shared handling, the row's own, or not at all
  // (the "reset" names, which also take no after-stage).
  enum class Modifiers { Shared, Own, None };
  using Builder = void (*)(EffectExpansion&);

  struct Row {
    Test test;
    std::vector<std::string> names;
    std::optional<double> defaultStrength;
    Modifiers modifiers;
    Builder build;
  };

  // The first row that accepts the name, or null.
  static const Row* match(const std::string& name);

  static void spriteAnim(EffectExpansion& e);
  static void spriteCell(EffectExpansion& e);
  static void pan(EffectExpansion& e);
  static void panDirection(EffectExpansion& e);
  static void popUpS(EffectExpansion& e);
  static void moveOrShake(EffectExpansion& e);
  static void hop(EffectExpansion& e);
  static void bounce(EffectExpansion& e);
  static void shootUp(EffectExpansion& e);
  static void drop(EffectExpansion& e);
  static void shakeSlow(EffectExpansion& e);
  static void shakeSlowXY(EffectExpansion& e);
  static void rotate(EffectExpansion& e);
  static void shakeRotate(EffectExpansion& e);
  static void spinMoveRandom(EffectExpansion& e);
  static void spinMove(EffectExpansion& e);
  static void scale(EffectExpansion& e);
  static void squash(EffectExpansion& e);
  static void popUp(EffectExpansion& e);
  static void burst(EffectExpansion& e);
  static void pointBurst(EffectExpansion& e);
  static void bulge(EffectExpansion& e);
  static void flip(EffectExpansion& e);
  static void zoom(EffectExpansion& e);
  static void dim(EffectExpansion& e);
  static void dimModulate(EffectExpansion& e);
  static void fade(EffectExpansion& e);
  static void flash(EffectExpansion& e);
  static void blur(EffectExpansion& e);
  static void glow(EffectExpansion& e);
  static void delay(EffectExpansion& e);
  static void invisible(EffectExpansion& e);
  static void forceVisible(EffectExpansion& e);
  static void reset(EffectExpansion& e);
};

}  // namespace vt

#pragma once
#include <cmath>
#include <optional>
#include <string>

#include "effects/TweenStageParams.h"

namespace vt {

// The effect player's one working value per stage key. Each stage's record overwrites the keys it
// carries; a key it leaves out keeps the value of the stage before (of this list, an earlier list or
// an earlier cycle: the values are never reset).
struct TweenWorkingValues {
  static constexpr double NONE = __builtin_nan("");

  std::string effect;
  double duration = NONE;
  double startX = NONE, startY = NONE, endX = NONE, endY = NONE;
  std::optional<std::string> tFunction;
  bool reverse = false;
  bool hideAtEnd = false;
  double originX = NONE, originY = NONE;
  double startAngle = NONE, changeAngle = NONE;
  double scaleStart = NONE, scaleChange = NONE;
  double adjustment = 0;
  double color = NONE;
  double glowSize = NONE;
  bool glowCutOut = false;
  double blurSize = NONE;
  double blinkRate = 500;
  double dimLevel = NONE;
  double pLocationX = 0, pLocationY = 0;
  std::optional<Rectangle> startView;
  double spriteFrames = NONE;
  double spriteStartFrame = 0;
  double spriteDuration = NONE;
  std::optional<std::string> effectFunction;

  // Takes in one stage record. Returns the first key that is not a stage key (nothing is taken
  // then), or nothing when the record was read.
  std::optional<std::string> read(const TweenStageParams& record);

  bool holds(const std::string& token) const { return effect.find(token) != std::string::npos; }
  // The easing of tokens that take the stage's one: none or empty means linear.
  const std::string& easing() const;
};

}  // namespace vt

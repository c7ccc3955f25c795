#pragma once
#include <optional>
#include <string>

#include "effects/TweenStageParams.h"

namespace vt {

// The description of one pick item, from which CreateItem::NewItem builds it. Picture and sound
// names are looked up under the asking screen's game name; effect chains are made by
// EffectParams::Get. Only x, y, Idle and win are required; every other field may stay unset.
struct PickItemSettings {
  // The top-left corner of the item's pictures, in design pixels.
  int x = 0;
  int y = 0;
  // Whether the idle picture shows at start; unset shows it.
  std::optional<bool> startVisible;
  std::string Idle;
  TweenStageListPtr IdleParams;
  // Delay before the idle chain first plays; unset or 0 starts it at once.
  std::optional<double> IdleDelay;
  std::optional<std::string> mouseOver;
  TweenStageListPtr mouseOverParams;
  std::optional<std::string> mouseSound;
  std::optional<std::string> selected;
  TweenStageListPtr selectedParams;
  std::optional<std::string> selectedSound;
  std::optional<std::string> beforeResult;
  TweenStageListPtr beforeResultParams;
  std::optional<std::string> beforeResultSound;
  std::string win;
  TweenStageListPtr winParams;
  std::optional<std::string> winSound;
  std::optional<std::string> lose;
  TweenStageListPtr loseParams;
  std::optional<std::string> loseSound;
  // The result delay in ms; unset or 0 gives the default.
  std::optional<double> resultDelay;
  // The item's mode and caption mode; unset or not-a-number keeps the item's default.
  std::optional<double> mode;
  std::optional<double> captionDefault;
};

}  // namespace vt

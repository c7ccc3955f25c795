/*
 * Maps the tokens of an effect string to easing curves, with one table for moves, one for
 * rotations and one for scales. Each table is a constant local to its function, built on the first
 * call and handed out by reference, so callers share it and may keep the reference. Tokens end in
 * a space, which keeps them apart under a substring test such as TweenWorkingValues::holds:
 * "moveLinear " does not contain "move ".
 */
#include "effects/MTweenTables.h"

namespace vt {

const std::vector<MoveToken>& moveTokens() {
  // x and y are eased separately, so unequal curves bend the path. For "moveYBeforeLinearX " at
  // half time, linear has x at 0.5 of its way while easeOutCubic has y at 1 - 0.5^3 = 0.875.
  static const std::vector<MoveToken> TABLE = {
      {"move ", "", ""},
      {"moveLinear ", "linear", "linear"},
      {"moveToRandomPoint ", "", ""},
      {"moveCurveY ", "linear", "easeOutBack"},
      {"moveCurveX ", "easeOutBack", "linear"},
      {"moveYBeforeLinearX ", "linear", "easeOutCubic"},
      {"moveLinearXBeforeY ", "linear", "easeInCubic"},
      {"moveXBeforeLinearY ", "easeOutCubic", "linear"},
      {"moveLinearYBeforeX ", "easeInCubic", "linear"},
      {"moveRandomPath0 ", "easeOutInBounce", "easeOutBounce"},
      {"moveRandomPath1 ", "easeOutBounce", "easeOutInBounce"},
      {"moveRandomPath2 ", "easeOutInBounce", "easeInOutBack"},
      {"moveRandomPath3 ", "easeInOutBack", "easeOutInBounce"},
      {"moveRandomPath4 ", "easeInBounce", "easeOutBounce"},
      {"moveRandomPath5 ", "easeInBounce", "easeOutBack"},
      {"moveRandomPath6 ", "easeOutInBounce", "easeOutInBounce"},
      {"moveBounce ", "easeOutBounce", "easeOutBounce"},
      {"moveOverShoot ", "easeOutBack", "easeOutBack"},
      {"moveUnderShootOverShoot ", "easeInOutBack", "easeInOutBack"},
      {"moveFastStart ", "easeOutCubic", "easeOutCubic"},
      {"moveSlowStart ", "easeInCubic", "easeInCubic"},
      {"moveSlowQuickSlow ", "easeInOutCubic", "easeInOutCubic"},
      {"moveQuickSlow ", "easeOutInCubic", "easeOutInCubic"},
      {"moveFastOverShoot ", "easeOutElastic", "easeOutElastic"},
  };
  return TABLE;
}

const std::vector<CurveToken>& rotateTokens() {
  static const std::vector<CurveToken> TABLE = {
      {"rotate ", ""},
      {"rotateLinear ", "linear"},
      {"rotateFastStart ", "easeOutCubic"},
      {"rotateSlowStart ", "easeInCubic"},
      {"rotateSlowQuickSlow ", "easeInOutCubic"},
      {"rotateOverShoot ", "easeOutBack"},
      {"rotateUnderShootOverShoot ", "easeInOutBack"},
      {"rotateBounce ", "easeOutBounce"},
  };
  return TABLE;
}

const std::vector<ScaleToken>& scaleTokens() {
  // "scaleX " and "scaleY " differ from "scale " in the axis flags alone.
  static const std::vector<ScaleToken> TABLE = {
      {"scale ", "", true, true},
      {"scaleX ", "", true, false},
      {"scaleY ", "", false, true},
      {"scaleLinear ", "linear", true, true},
      {"scaleBounceOut ", "easeOutBounce", true, true},
      {"scaleBounceIn ", "easeInBounce", true, true},
      {"scaleFast ", "easeOutQuint", true, true},
      {"scaleSlow ", "easeInQuart", true, true},
  };
  return TABLE;
}

}  // namespace vt

#pragma once
#include <string>
#include <vector>

namespace vt {

// The token tables of the effect player's frame steps: for each token, the easing curve it uses.
// An empty curve name stands for the stage's own easing (`tFunction`).
struct MoveToken {
  std::string token, xCurve, yCurve;
};
struct CurveToken {
  std::string token, curve;
};
// The scale tokens: which axes take the eased scale (the other keeps the saved one).
struct ScaleToken {
  std::string token, curve;
  bool x, y;
};

const std::vector<MoveToken>& moveTokens();
const std::vector<CurveToken>& rotateTokens();
const std::vector<ScaleToken>& scaleTokens();

}  // namespace vt

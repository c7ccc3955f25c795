#pragma once
#include "games/picklayers/PickFxTrigger.h"

namespace vt {

// The moments of a pick at which the screen walks its effect layers, each with its start code and
// the codes it lets run on.
struct PickFxMoments {
  static const PickFxMoment& itemSelected();
  static const PickFxMoment& beforeResult();
  static const PickFxMoment& winLoseStarted(bool win);
  static const PickFxMoment& winLoseEnded(bool win);
  static const PickFxMoment& gameEnd();
};

}  // namespace vt

#pragma once
#include "app/maths/GameMaths.h"
#include "effects/MTween.h"
#include "platform/core/Clock.h"
#include "widgets/MWindow.h"
#include "widgets/ProgressWindow.h"

namespace vt {

// The game level on a pick screen: the level window's bar (level / number of levels) and number,
// and, when the screen announces level changes, a level above the last one shown put into the
// final-win window as its description, with the window's effect played and stopped when it ends.
// Either way the current level becomes the last one shown.
class PickLevelDisplay {
 public:
  struct FinalWin {
    MWindow* window;
    MTweenPtr tween;
    TweenStageListPtr chain;
  };

  // Answers how long the announcement takes; 0 when nothing is announced. A screen without a level
  // window, or a maths with one level, shows no level.
  static Millis show(GameMaths& maths, ProgressWindow* levelWindow, const FinalWin& finalWin, bool announce);
  // Stops the announcement's effect, putting the window back as it was, and forgets the stop.
  static void removeFinalWinWindowFx(const MTweenPtr& tween);
};

}  // namespace vt

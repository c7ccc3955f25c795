/*
 * Brings the level window up to date and, on a rise in level, plays the final-win window's effect
 * once and returns its length. The level is recorded on every path, so a later call compares with
 * this one.
 */
#include "games/picklayers/PickLevelDisplay.h"

#include <string>

#include "app/strings/MSTable.h"
#include "effects/EffectParams.h"
#include "effects/MTween.h"

namespace vt {

namespace {

const std::string LEVEL_CHANGE = "levelChange";

}  // namespace

Millis PickLevelDisplay::show(GameMaths& maths, ProgressWindow* levelWindow, const FinalWin& finalWin, bool announce) {
  Millis duration = 0;
  if (levelWindow && maths.maxNumGameLevels() > 1) {
    // The cast keeps the fraction: level 2 of 4 gives 0.5, where integer division would give 0.
    levelWindow->setProgressAmount(static_cast<double>(maths.gameLevel()) / maths.maxNumGameLevels());
    levelWindow->setText(MString(std::to_string(maths.gameLevel())));
    if (announce && maths.gameLevel() > maths.lastGameLevel() && finalWin.window && finalWin.tween && finalWin.chain) {
      finalWin.window->setText(MSTable::translate(maths.gameLevelDesc()));
      // The player holds this listener, so a strong pointer inside it would keep the player alive
      // for ever.
      std::weak_ptr<MTween> player = finalWin.tween;
      finalWin.tween->addEventListener(
          MTween::FINISH_TWEENING,
          [player](Event&) {
            if (auto tween = player.lock()) removeFinalWinWindowFx(tween);
          },
          {finalWin.tween.get(), LEVEL_CHANGE});
      finalWin.tween->start(finalWin.chain);
      duration = static_cast<Millis>(EffectParams::getEffectsDuration(*finalWin.chain));
    }
  }
  maths.setLastGameLevel(maths.gameLevel());
  return duration;
}

void PickLevelDisplay::removeFinalWinWindowFx(const MTweenPtr& tween) {
  if (!tween) return;
  // The pair must match the one used when adding, or the listener would stay.
  tween->removeEventListener(MTween::FINISH_TWEENING, {tween.get(), LEVEL_CHANGE});
  resetAndStop(tween);
}

}  // namespace vt

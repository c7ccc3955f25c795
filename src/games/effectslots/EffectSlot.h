#pragma once
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "effects/MTween.h"
#include "effects/TweenStageParams.h"
#include "games/effectslots/EffectSlotSettings.h"
#include "platform/display/DisplayObject.h"
#include "platform/sound/Sound.h"

namespace vt {

// One reel-cell copy of a symbol-bound slot: its own picture, player and chain.
struct EffectSlotClone {
  DisplayObjectPtr picture;
  MTweenPtr tween;
  TweenStageListPtr chain;
  Point offset;
};

// One effect slot as built on the screen: its table row, what was made of it, and its player.
struct EffectSlot {
  static constexpr int REELS = 5;
  static constexpr int CELLS = 15;  // 5 reels x 3 rows; cell = reel + row * 5

  const EffectSlotSettings* settings = nullptr;
  int index = 0;
  bool backdrop = false;
  DisplayObjectPtr picture;  // clip, labelled picture or value window; none when absent
  bool isClip = false;
  Point clipOffset;
  Point nominalSize;  // a clip's authored size
  std::shared_ptr<Sound> sound;
  TweenStageListPtr chain;
  MTweenPtr tween;
  std::array<EffectSlotClone, CELLS> clones;
  // What a delayed symbol trigger noted during the spin: the symbol (NaN: none) and the cells
  // that showed it within the slot's reels.
  double delayedSymbol = std::nan("");
  std::vector<int> delayedCells;
  // Started since its last stop, whether or not it still plays.
  bool startedSinceStop = false;

  int trigger() const { return settings->trigger; }
  bool symbolBound() const;
  bool hasClones() const;
};

}  // namespace vt

#pragma once
#include "slots/SlotsMaths.h"

namespace vt {

// This game's slot maths: 21 levels raising the stake limit from 100 to 100000000 cents per line
// and the lines from 9 to 18, one fixed ladder of 35 stakes, the jackpot open from a total bet of
// 1000 cents and reset to 100000, the total bet handed on as a bonus game's stake, and every engine
// extra switched off.
class MainSlotsMaths : public SlotsMaths {
 public:
  static constexpr double JACKPOT_OPENING_BET = 1000;
  static constexpr double JACKPOT_RESET = 100000;

  // A maths object on a new pay table of this machine (the application's factory for "MainSlots").
  static std::shared_ptr<MainSlotsMaths> make(Money balance, Money bonus);

  const GameLevelConfigTable& gameLevelConfigs() const override;
  int maxLines() const override;
  Money maxStake() const override;
  Money minStake() const override { return Money(10); }
  bool randomBonusNonFreeSpin() const override { return false; }
  bool randomBonusInFreeSpin() const override { return false; }
  int endFreespinsTrigger() const override { return 0; }
  bool randomSymbolAtStickyEnd() const override { return false; }
  bool scatterX2WinsInFreeSpins() const override { return !levelConfig().fsFixMult; }
  bool useScatterEndBonusSymbol() const override { return true; }
  int endBonusSymbol() const override { return 0; }
  int winPerCollectable() const override { return 0; }
  Money progressiveReset() const override { return Money(JACKPOT_RESET); }
  bool progressiveAvailable() const override;
  bool stakeToBonus() const override { return true; }
  int hiddenEnabledMode() const override { return 0; }

  // The 35 stake steps, the same at every level.
  static const std::vector<double>& stakeLadder();

 protected:
  MainSlotsMaths(Money balance, Money bonus, PayTablePtr normal);

  std::vector<Money> setupStakeSteps() const override;
  std::shared_ptr<IReelPositions> createReelPositions(const PayTable& paytable) const override;
  int numSteps() const override { return 50; }
  int stepTime() const override { return 100; }

 private:
  std::vector<Money> internalStakeSetup() const;
};

}  // namespace vt

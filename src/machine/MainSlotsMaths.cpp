#include "machine/MainSlotsMaths.h"

#include <cmath>

#include "machine/MainSlotsPayTable.h"
#include "machine/MainSlotsReelPositions.h"

namespace vt {

MainSlotsMaths::MainSlotsMaths(Money balance, Money bonus, PayTablePtr normal)
    : SlotsMaths(balance, bonus, std::move(normal)) {}

std::shared_ptr<MainSlotsMaths> MainSlotsMaths::make(Money balance, Money bonus) {
  return create<MainSlotsMaths>(balance, bonus, PayTablePtr(PayTable::create<MainSlotsPayTable>()));
}

int MainSlotsMaths::maxLines() const {
  const int lines = levelConfig().maxLines;
  return lines != 0 ? lines : 18;
}

Money MainSlotsMaths::maxStake() const {
  const double stake = levelConfig().maxStake;
  return Money(stake != 0 ? stake : 500);
}

std::vector<Money> MainSlotsMaths::setupStakeSteps() const { return internalStakeSetup(); }

std::vector<Money> MainSlotsMaths::internalStakeSetup() const {
  std::vector<Money> steps;
  for (const double cents : stakeLadder()) steps.emplace_back(cents);
  return steps;
}

std::shared_ptr<IReelPositions> MainSlotsMaths::createReelPositions(const PayTable& paytable) const {
  return std::make_shared<MainSlotsReelPositions>(5, paytable.currentReels(), paytable.numRows());
}

bool MainSlotsMaths::progressiveAvailable() const {
  // The total bet in whole cents, at full width: a bet beyond 32 bits of cents opens it as well.
  return std::floor(stake().value() * lines()) >= JACKPOT_OPENING_BET;
}

}  // namespace vt

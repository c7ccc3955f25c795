// The random pick bonus: a spin whose result is a random bonus lays a pick overlay over the cells
// of the trigger symbol; the player's pick (or the time-out) removes it and the spin goes on to its
// report.
#include <cmath>
#include <limits>

#include "app/log/Loging.h"
#include "games/mainslots/MainSlots.h"
#include "slots/pick/BonusPickerEvent.h"
#include "slots/pick/PickABonus.h"

namespace vt {

using C = MainSlotsConstants;

bool MainSlots::showPlayerPick(Millis timeout) {
  const auto& maths = *_slotsMaths;
  const PayTable& paytable = *maths.currentPaytable();
  const OptionalSymbol trigger = paytable.randomBonusTriggerSymbol();
  if (!hasSymbol(trigger)) return false;
  // Middle row first, then the top and the bottom row, reels left to right.
  const ReelRange all = getReelsMaxMin(std::numeric_limits<double>::quiet_NaN());
  std::vector<BonusPickLocation> cells;
  for (const auto& cell : getSymbolScreenLocations(static_cast<int>(trigger), all.min, all.max, _scatters.screenLines))
    if (cell) cells.push_back(*cell);
  const OptionalSymbol selector = paytable.randomBonusSelectorSym();
  _bonusPicker = std::make_shared<PickABonus>(_reels->overlayView(), std::move(cells),
                                              hasSymbol(selector) ? static_cast<int>(selector) : 0,
                                              maths.randomBonusSelectedSyms(), maths.randomBonusNotSelectedSyms(),
                                              nullptr, nullptr, static_cast<int>(timeout));
  addChild(_bonusPicker);
  _bonusPicker->addEventListener(BonusPickerEvent::BONUS_PICKED,
                                 [this](Event& e) { bonusSelected(e.as<BonusPickerEvent>().itemPicked()); },
                                 {this, "picked"});
  _bonusFxTimer.after(timeout, [this] { bonusSelected(std::numeric_limits<double>::quiet_NaN()); });
  return true;
}

void MainSlots::bonusSelected(double itemPicked) {
  _bonusFxTimer.clean();
  removeBonusPicker();
  const bool picked = !std::isnan(itemPicked);
  Loging::log(" player picked item " + (picked ? std::to_string(static_cast<int>(itemPicked)) : std::string("NaN")));
  doFreeSpinFX();
  doAfterSpinWinFx();
  if (_slotsMaths->freeSpinModeActive())
    _bonusFxTimer.after(C::RANDOM_PICK_FREE_SPIN_WAIT, [this] { endRound(); });
  else
    endRound();
}

void MainSlots::removeBonusPicker() {
  if (_bonusPicker) releaseOverlay(std::move(_bonusPicker));
}

}  // namespace vt

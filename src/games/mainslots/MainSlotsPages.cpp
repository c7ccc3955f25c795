// The pages the player opens from the screen: the help hub and the menu, which the screen leaves
// for through a report, and the pay-table pages, which it lays over itself.
#include "app/log/Loging.h"
#include "app/util/Disposable.h"
#include "games/mainslots/MainSlots.h"
#include "platform/analytics/Analytics.h"
#include "platform/core/Scheduler.h"

namespace vt {

void MainSlots::showHelpScreen() { leaveForScreen("Show Help", "ShowHelp"); }

// The game flow leads "ShowMenu" straight back to this screen.
void MainSlots::showMenuScreen() { leaveForScreen("Show Game Menu", "ShowMenu"); }

// Without a spin summary, the return to the screen books nothing and goes back to between bets.
void MainSlots::leaveForScreen(const std::string& analyticsEvent, const std::string& result) {
  _analytics->logEvent(analyticsEvent);
  stopEffects();
  _buttonMng->disableAll();
  _lastWin.reset();
  const auto maths = _slotsMaths;  // the report may replace it
  maths->showScreen(result);
}

void MainSlots::showPaytable() {
  if (!_services.makePayTablePages) {
    Loging::log("MainSlots has no pay-table pages to show");
    return;
  }
  _analytics->logEvent("Show Help");
  _buttonMng->disableAll();
  _paytableScreen = _services.makePayTablePages(*_assets, _slotsMaths->currentPaytable(), _reels->overlayView());
  addChild(_paytableScreen);
  _paytableScreen->addEventListener(PAYTABLE_CLOSING, [this](Event&) { hidePaytable(); }, {this, "paytable"});
}

void MainSlots::hidePaytable() {
  if (!_paytableScreen) return;
  dropPaytable();
  _buttonMng->notInBet();
  updateDisplay();
}

void MainSlots::dropPaytable() {
  if (_paytableScreen) releaseOverlay(std::move(_paytableScreen));
}

// An overlay may be raising the event that removes it: it is kept alive to the end of the tick.
void MainSlots::releaseOverlay(std::shared_ptr<Container> overlay) {
  overlay->removeListenersOf(this);
  if (auto* disposable = dynamic_cast<Disposable*>(overlay.get())) disposable->dispose();
  if (getChildIndex(overlay) >= 0) removeChild(overlay);
  if (Scheduler* scheduler = Scheduler::installed()) scheduler->keepAlive(overlay);
}

}  // namespace vt

/*
 * Decides which of a slot game's named buttons are enabled and which blink, from the current
 * control state. Methods that change the state, the tables or the extra bars end in apply, which
 * works out every button afresh, so no button depends on what it was before. Clicks on the spin
 * button take a separate path through spinClick, which picks one of three handlers by state and by
 * the spinning flags. Buttons have to be registered before a state call can affect them.
 */
#include "slots/SlotButtonState.h"

#include <algorithm>

#include "app/log/Loging.h"
#include "platform/display/MouseEvent.h"

namespace vt {

namespace {
constexpr int BLINK_PERIOD_MS = 500;
}  // namespace

SlotButtonState::SlotButtonState(std::shared_ptr<Sound> clickSound, bool blinking, double disabledBrightness)
    : ButtonManager(std::move(clickSound), blinking ? BLINK_PERIOD_MS : 0, false, false, disabledBrightness),
      _blinking(blinking) {}

void SlotButtonState::addNamedButton(const std::string& name, const ButtonPtr& button, ClickHandler onClick) {
  addButton(button, std::move(onClick));
  // A null button gets no name, so registered and apply treat it as not on screen.
  if (!button) return;
  // Adding a name again replaces its button but keeps its place in the order, so apply visits each
  // name once.
  if (!_named.contains(name)) _order.push_back(name);
  _named[name] = button;
}

void SlotButtonState::addSpinButton(const ButtonPtr& button, ClickHandler normal, ClickHandler skipWin,
                                    ClickHandler skipSpin) {
  _normal = std::move(normal);
  _skipWin = std::move(skipWin);
  _skipSpin = std::move(skipSpin);
  // The button gets one handler that chooses at click time, so a state change needs no new
  // registration.
  addNamedButton(SPIN, button, [this](Event& click) { spinClick(click); });
}

void SlotButtonState::fakeSpinPush() {
  auto spin = _named.find(SPIN);
  // A simulated push obeys the same enabled flag as a real one.
  if (spin == _named.end() || !spin->second->enabled()) return;
  MouseEvent click(MouseEvent::CLICK, 0, 0);
  spinClick(click);
}

void SlotButtonState::spinClick(Event& click) {
  // Skipping a win display comes first, even if a spin skip is armed; without a handler the click
  // is dropped.
  if (_state == SlotControlState::WIN_DISPLAY_SKIP || _state == SlotControlState::FREE_SPIN_WIN_DISPLAY_SKIP) {
    if (_skipWin) _skipWin(click);
  } else if (_skipSpinArmed) {
    // Without a handler to hurry the reels the click is lost and the next one may try again.
    if (!_skipSpin) return;
    // Disarmed before the call, so a click arriving from inside the handler cannot run it a second
    // time.
    _skipSpinArmed = false;
    _skipSpin(click);
  } else if (!_reelsSpinning) {
    if (_normal) _normal(click);
  }
}

void SlotButtonState::enterState(const std::string& state) {
  _state = state;
  apply();
}

void SlotButtonState::disableAll() { enterState(SlotControlState::GAME_NOT_ACTIVE); }
void SlotButtonState::notInBet() { enterState(SlotControlState::BETWEEN_BETS); }
void SlotButtonState::pendingHolds() { enterState(SlotControlState::PENDING_HOLDS); }
void SlotButtonState::skipWinDisplay() { enterState(SlotControlState::WIN_DISPLAY_SKIP); }
void SlotButtonState::freeSpinSkipWinDisplay() { enterState(SlotControlState::FREE_SPIN_WIN_DISPLAY_SKIP); }
void SlotButtonState::StartCollectFreeCoins() { enterState(SlotControlState::COLLECTING_FREE_COINS); }
void SlotButtonState::EndCollectFreeCoins() { enterState(SlotControlState::BETWEEN_BETS); }

void SlotButtonState::reelsFinished() {
  // Both flags are cleared so that the next spin click can reach the normal handler rather than a
  // leftover skip.
  _skipSpinArmed = false;
  _reelsSpinning = false;
  enterState(SlotControlState::REELS_FINISHED);
}

void SlotButtonState::startSpin(bool stickyEnabled) {
  _reelsSpinning = true;
  enterState(stickyEnabled ? SlotControlState::STICKY_SPIN : SlotControlState::SPIN);
}

void SlotButtonState::startFreeSpin() {
  _reelsSpinning = true;
  enterState(SlotControlState::FREE_SPIN);
}

void SlotButtonState::waitingForGameEnd(bool stickyEnabled) {
  _reelsSpinning = false;
  enterState(stickyEnabled ? SlotControlState::WAITING_FOR_GAME_END_WITH_STICKY
                           : SlotControlState::WAITING_FOR_GAME_END);
}

// Only the tables change; the control state stays and is looked up in the new ones. Leaving the
// ordinary enable table also suspends the credit rule in offForCredit.
void SlotButtonState::startAutoplay() {
  _enableTable = &AutoplayStates();
  _blinkTable = &AutoplayFlashStates();
  apply();
}

void SlotButtonState::stopAutoplay() {
  _enableTable = &States();
  _blinkTable = &FlashStates();
  apply();
}

void SlotButtonState::forceIf(bool condition, const std::string& name) {
  // This only adds a bar. Callers erase the old one first, which is how a button comes back once
  // its limit is left.
  if (condition) _forcedOff.insert(name);
}

void SlotButtonState::lineState(const std::string& state) {
  _forcedOff.erase(LINES_UP);
  _forcedOff.erase(LINES_DOWN);
  // With a single lines button the count wraps around, so it stays usable at both limits.
  forceIf(state == MAX_LINES && registered(LINES_DOWN), LINES_UP);
  forceIf(state == MIN_LINES && registered(LINES_UP), LINES_DOWN);
  apply();
}

void SlotButtonState::stakeState(const std::string& state) {
  for (const std::string* name : {&BET_UP, &BET_DOWN})
    if (registered(*name)) _forcedOff.erase(*name);
  // A limit bars a button only when its opposite exists. At MAX_STAKE with both present, BET_UP
  // goes off and BET_DOWN can bring the stake back; a lone BET_UP stays usable.
  const bool both = registered(BET_UP) && registered(BET_DOWN);
  forceIf(state == MAX_STAKE && both, BET_UP);
  forceIf(state == MIN_STAKE && both, BET_DOWN);
  apply();
}

void SlotButtonState::menuState(const std::string& state) {
  _forcedOff.erase(MENU);
  forceIf(state == DISABLE_MENU && registered(MENU), MENU);
  apply();
}

void SlotButtonState::freeBonusState(const std::string& state) {
  _forcedOff.erase(FREEBONUS);
  forceIf(state == DISABLE_FREEBONUS && registered(FREEBONUS), FREEBONUS);
  apply();
}

void SlotButtonState::creditState(const std::string& state) {
  // Any other value lifts the shortage.
  _shortOfCredit = state == NOT_ENOUGH_CREDIT;
  apply();
}

bool SlotButtonState::offForCredit(const std::string& name) const {
  // The table is compared by address, so the rule holds only while the ordinary table is in use.
  if (!_shortOfCredit || _enableTable != &States()) return false;
  const auto row = ShortOfCreditStates().find(_state);
  return row != ShortOfCreditStates().end() && std::ranges::find(row->second, name) != row->second.end();
}

void SlotButtonState::setFlashing(bool doSpinFlash, bool doFreeBonusFlash) {
  if (!_blinking) return;
  // Writes into the flash table itself, leaving names other than these two as they were. The
  // buttons follow at the next apply.
  for (auto& [name, flag] : FlashStates()[SlotControlState::BETWEEN_BETS])
    flag = name == SPIN ? doSpinFlash : name == FREEBONUS ? doFreeBonusFlash : flag;
  for (auto& [name, flag] : FlashStates()[SlotControlState::PENDING_HOLDS])
    if (name == SPIN) flag = doSpinFlash;
}

void SlotButtonState::apply() {
  if (!_enableTable) return;  // disposed
  // Looked up before any button is touched, so a state the table lacks throws with the screen
  // unchanged.
  const auto& row = _enableTable->at(_state);
  std::string unknown;
  for (const std::string& name : _order) {
    const ButtonPtr& button = _named.at(name);
    auto flag = row.find(name);
    bool enable = false;
    // The checks run in order of strength: a name missing from the row is disabled and reported,
    // then bars and short credit switch off, then spin skipping switches on, and only then does
    // the table's flag count. A barred spin button therefore stays off even with skipping enabled.
    if (flag == row.end()) {
      if (unknown.empty()) unknown = name;
    } else if (_forcedOff.contains(name) || offForCredit(name)) {
      enable = false;
    } else if (_skipSpinEnabled && name == SPIN && _state.find("Spin") != std::string::npos) {
      enable = true;
    } else {
      enable = flag->second;
    }
    if (enable)
      enableButton(button);
    else
      disableButton(button);
  }
  if (_blinking) flashAllButtons();
  // Reported after every other button has taken its state, so the screen stays consistent.
  Loging::assertTrue(unknown.empty(), "Unknown button on screen. Button " + unknown);
}

void SlotButtonState::flashAllButtons() {
  if (!_blinkTable) return;
  auto row = _blinkTable->find(_state);
  // A state without a row leaves the blinking as it was; flags for names not on screen are passed
  // over below.
  if (row == _blinkTable->end()) return;
  for (const auto& [name, flag] : row->second) {
    auto button = _named.find(name);
    if (button == _named.end()) continue;
    if (flag)
      flashButton(button->second);
    else
      resetButton(button->second);
  }
}

void SlotButtonState::dispose() {
  _forcedOff.clear();
  // A null table makes apply return early, so a state call during or after disposal touches no
  // button.
  _enableTable = nullptr;
  _blinkTable = nullptr;
  // Releases whatever the handlers captured.
  _normal = _skipWin = _skipSpin = nullptr;
  ButtonManager::dispose();
  _named.clear();
  _order.clear();
}

}  // namespace vt

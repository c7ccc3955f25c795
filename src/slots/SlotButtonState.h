#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "widgets/ButtonManager.h"

namespace vt {

// The control states the game reports to its slot buttons.
struct SlotControlState {
  static inline const std::string GAME_NOT_ACTIVE = "GameNotActive";
  static inline const std::string BETWEEN_BETS = "BetweenBets";
  static inline const std::string PENDING_HOLDS = "PendingHolds";
  static inline const std::string SPIN = "Spin";
  static inline const std::string FREE_SPIN = "FreeSpin";
  static inline const std::string STICKY_SPIN = "StickySpin";
  static inline const std::string REELS_FINISHED = "ReelsFinished";
  static inline const std::string WIN_DISPLAY_SKIP = "WinDisplaySkip";
  static inline const std::string FREE_SPIN_WIN_DISPLAY_SKIP = "FreeSpinWinDisplaySkip";
  static inline const std::string WAITING_FOR_GAME_END = "WaitingForGameEnd";
  static inline const std::string WAITING_FOR_GAME_END_WITH_STICKY = "WaitingForGameEndWithSticky";
  static inline const std::string COLLECTING_FREE_COINS = "CollectingFreeCoins";
};

// The slot machine's control buttons as one group. The game registers each button under a fixed
// name and then only says what it is doing (a control state); a table decides which buttons are
// enabled in each state (another table while autoplay runs), forced-off marks keep a button off at
// a limit, and a blink table makes some buttons blink. The group also decides what a Spin click
// means: skip the win display, hurry the stopping reels, or start a spin.
class SlotButtonState : public ButtonManager {
 public:
  // Button names.
  static inline const std::string SPIN = "Spin";
  static inline const std::string LINES_UP = "LinesUp";
  static inline const std::string LINES_DOWN = "LinesDown";
  static inline const std::string BET_UP = "BetUp";
  static inline const std::string BET_DOWN = "BetDown";
  static inline const std::string COLLECT = "Collect";
  static inline const std::string PAYTABLE = "PayTable";
  static inline const std::string MAX_BET = "MaxBet";
  static inline const std::string AUTOPLAY = "Autoplay";
  static inline const std::string HELP = "Help";
  static inline const std::string WEB_BTN = "webBtn";
  static inline const std::string MENU = "Menu";
  static inline const std::string FREEBONUS = "FreeBonus";

  // Values of the forced-off switches.
  static inline const std::string MAX_LINES = "Max Lines";
  static inline const std::string MIN_LINES = "Min Lines";
  static inline const std::string NORMAL_LINES = "Normal Lines";
  static inline const std::string MAX_STAKE = "Max Stake";
  static inline const std::string MIN_STAKE = "Min Stake";
  static inline const std::string NORMAL_STAKE = "Normal Stake";
  static inline const std::string DISABLE_MENU = "Disable Menu";
  static inline const std::string DISABLE_FREEBONUS = "Disable FreeBonus";
  static inline const std::string ENABLE_FREEBONUS = "Enable FreeBonus";
  static inline const std::string ENOUGH_CREDIT = "Enough Credit";
  static inline const std::string NOT_ENOUGH_CREDIT = "Not Enough Credit";

  // For each control state, each button's enabled flag.
  using EnableTable = std::map<std::string, std::map<std::string, bool>>;
  // For each control state that has a row, buttons in order with their blink flag.
  using BlinkTable = std::map<std::string, std::vector<std::pair<std::string, bool>>>;
  // For each control state that has a row, the buttons a switch keeps off in it.
  using OffTable = std::map<std::string, std::vector<std::string>>;

  // The class-wide tables, shared by every group: a change by one group is seen by all.
  static const EnableTable& States();
  static const EnableTable& AutoplayStates();
  static BlinkTable& FlashStates();
  static BlinkTable& AutoplayFlashStates();
  // The buttons that would start play, in the states where they start it: off while the balance
  // cannot cover the total bet (a press would do nothing). Not used while autoplay runs, whose
  // Autoplay button stops it.
  static const OffTable& ShortOfCreditStates();

  SlotButtonState(std::shared_ptr<Sound> clickSound, bool blinking, double disabledBrightness = 0.7);

  void addNamedButton(const std::string& name, const ButtonPtr& button, ClickHandler onClick);
  void addSpinButton(const ButtonPtr& button, ClickHandler normal, ClickHandler skipWin,
                     ClickHandler skipSpin = nullptr);
  // A Spin click without the click sound, when the Spin button is enabled.
  void fakeSpinPush();

  // State operations: each sets the control state and applies it.
  void disableAll() override;
  void notInBet();
  void pendingHolds();
  void reelsFinished();
  void skipWinDisplay();
  void freeSpinSkipWinDisplay();
  void startSpin(bool stickyEnabled = false);
  void startFreeSpin();
  void waitingForGameEnd(bool stickyEnabled = false);
  void StartCollectFreeCoins();
  void EndCollectFreeCoins();

  // Arms skip-spin: the next Spin click hurries the reels.
  void canSkipSpinNow() { _skipSpinArmed = true; }
  void startAutoplay();
  void stopAutoplay();
  // Keeps Spin enabled in every state whose name contains "Spin", from the next apply on.
  void enableSkipSpin(bool spinSkipEnabled) { _skipSpinEnabled = spinSkipEnabled; }

  // The forced-off switches; each applies the state.
  void lineState(const std::string& state);
  void stakeState(const std::string& state);
  void menuState(const std::string& state);
  void freeBonusState(const std::string& state);
  bool freeBonusEnabled() const { return !_forcedOff.contains(FREEBONUS); }
  // Whether the balance covers the total bet (ENOUGH_CREDIT) or not (NOT_ENOUGH_CREDIT).
  void creditState(const std::string& state);
  bool shortOfCredit() const { return _shortOfCredit; }
  // Keeps the button off from the next apply on, until its switch (if it has one) clears it.
  void forceDisableButton(const std::string& buttonName) { _forcedOff.insert(buttonName); }

  // Sets the normal blink table's Spin and FreeBonus flags; only on a group made with blinking.
  void setFlashing(bool doSpinFlash, bool doFreeBonusFlash);

  const std::string& currentState() const { return _state; }

  void dispose() override;

 protected:
  void flashAllButtons() override;

 private:
  void enterState(const std::string& state);
  void apply();
  void spinClick(Event& click);
  bool registered(const std::string& name) const { return _named.contains(name); }
  void forceIf(bool condition, const std::string& name);
  bool offForCredit(const std::string& name) const;

  std::string _state = SlotControlState::BETWEEN_BETS;
  bool _skipSpinArmed = false;
  bool _skipSpinEnabled = false;
  bool _blinking;
  bool _reelsSpinning = false;
  bool _shortOfCredit = false;
  std::map<std::string, ButtonPtr> _named;
  // Names in registration order, so that an apply visits buttons in a repeatable order.
  std::vector<std::string> _order;
  const EnableTable* _enableTable = &States();
  BlinkTable* _blinkTable = &FlashStates();
  std::set<std::string> _forcedOff;
  ClickHandler _normal, _skipWin, _skipSpin;
};

}  // namespace vt

#pragma once
#include <memory>
#include <optional>
#include <string>

#include "app/money/Money.h"
#include "app/strings/TString.h"
#include "platform/core/Timer.h"
#include "widgets/MWindow.h"

namespace vt {

// The slot screen's one-line status text: an invitation to play (or a request for credit), the
// last win, the free spins left, what the free spins or a bonus paid. While blinking is on the
// message takes turns with an empty text every second; with blinking off it stays. The window
// keeps a message template and its values and composes, translates and formats the text itself.
class MessageWindow : public MWindow {
 public:
  static inline const TString NormalMessage{"PLAY GAME"};
  static inline const TString NoMoney{"INSERT CASH"};
  static inline const TString StopDisplay{""};
  static inline const TString WinMessage{"TOTAL WIN {0}"};
  static inline const TString LoseMessage{"GAME OVER"};
  static inline const TString FreeSpinMessage{"{0} FREE SPINS LEFT"};
  static inline const TString LastFreeSpinMessageBut1{"{0} FREE SPIN LEFT."};
  static inline const TString LastFreeSpinMessage{"LAST FREE SPIN"};
  static inline const TString FreeSpinWinMessage{"BONUS WIN {0}"};
  static inline const TString EndFreeSpinMessage{"FREE SPINS OVER"};
  static inline const TString FreeSpinStageWinMessage{"WINNINGS {0}"};
  static inline const TString BonusWinMessage{"WIN {0}"};
  static inline const TString CollectablesWinMessage{"{0} COLLECTABLES. FREE SPINS TOTAL {1}"};
  static inline const TString FSScatterMultMessage{"FREE SPIN SCATTERS ARE X{0}"};
  static inline const TString FSScatterInfoMessage{"{0} FREE SPINS. SCATTERS ARE X{1}"};
  static inline const TString MoreFreeSpinsMessage{"YOU WON {0} FREE SPINS"};
  static inline const TString StartFreeSpinsMessage{"FREE SPINS"};

  static constexpr Millis FLASH_PERIOD_MS = 1000;

  MessageWindow(const WindowSettings& settings, const FontFxSettings* fontFx);
  ~MessageWindow() override;

  bool flipEnabled() const { return _flipEnabled; }
  // Takes effect at the next blink step.
  void setFlipEnabled(bool on) { _flipEnabled = on; }
  bool upperCase() const { return _upperCase; }
  void setUpperCase(bool on) { _upperCase = on; }

  void normalDisplay();
  void notEnoughCredit();
  void enoughCredit();
  // With an amount (of any value) the total win, with none "GAME OVER".
  void displayBetResult(std::optional<Money> win);
  void displayFreeSpinsResult(const Money& win);
  void displayFreeSpinStageResult(const Money& win);
  void displayBonusStageResult(const Money& win);
  void displayCollectablesResult(const Money& win, int collectables);
  void displayFSScatterMult(int multiplier);
  void displayFSScatterInfo(int multiplier, int spins);
  void displayFreeSpins(int spins);
  void displayJustWonFreeSpins(int spins);
  void displayStartFreeSpins();
  // Empties the window and stops blinking until the next display operation.
  void stopDisplay();

  void dispose() override;

 private:
  // How a template takes its values.
  enum class Values { None, Win, WinIfPositive, FreeSpins, CollectablesAndWin, Multiplier, SpinsAndMultiplier };
  static Values valuesOf(const TString& templateText);

  void show(const TString& templateText);
  void creditCheck();
  void blinkStep();
  std::string compose() const;
  void checkMultiplier(int multiplier) const;

  bool _inCredit = false;
  int _freeSpins = 0;
  int _collectables = 0;
  int _fsScatterMult = 0;
  bool _upperCase = false;
  bool _flipEnabled = true;
  bool _disposed = false;
  std::unique_ptr<Timer> _flashTime;
  TString _template = NormalMessage;
  std::optional<Money> _lastWin = Money::zero;
};

using MessageWindowPtr = std::shared_ptr<MessageWindow>;

}  // namespace vt

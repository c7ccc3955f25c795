#pragma once
#include <array>
#include <functional>
#include <optional>

#include "app/money/Money.h"
#include "app/strings/TString.h"

namespace vt {

// What the effect slots read of the round and the maths, as the slot screen sees it when a slot is
// started or stopped. The screen fills a fresh copy for every dispatch (see MainSlotsEffectSlots).
struct EffectSlotRound {
  // ---- the current spin (none after a return from a help screen) ----
  bool hasSpinResult = false;
  Money win;                 // the spin's win
  Money progressiveWin;      // the jackpot part of it
  bool progressiveTriggered = false;
  bool winIsCapped = false;
  bool hasLineResults = false;
  Money lineWinTotal;        // the spin's line wins
  int maxRun = 0;            // longest line run
  int numberOfMaxLineRunWins = 0;
  Money totalScatterWin;
  // Scatter and line wins by bonus symbol id 0 to 5.
  std::array<Money, 6> bonusScatterWins{};
  std::array<Money, 6> bonusLineWins{};

  // ---- bet and pay table ----
  Money totalBet;
  int lines = 0;
  int maxLines = 0;
  int numReels = 5;

  // ---- free spins, holds, sticky and collectable play ----
  int freeSpins = 0;  // free spins left
  bool freeSpinModeActive = false;
  bool inFreeSpin = false;
  int lastFreeSpins = 0;
  double freeSpinsWinMultiplier = 1;
  double freeSpinsScatterMultiplier = 1;
  double wildWinMultiplier = 1;
  bool freeSpinsWinMultiplierChanged = false;
  bool stickyEnabled = false;
  bool stickyStart = false;
  bool stickySpinsEnded = false;
  bool lastSpinWasStickyEnd = false;
  bool hiddenEnabled = false;
  bool areWildHolds = false;
  bool areScatterHolds = false;
  int collectables = 0;
  bool newCollectables = false;

  // ---- the round ----
  Money interimWinAmount;  // the round's running win
  Money totalGameWin;      // the round's total
  bool freeSpinsJustEnded = false;
  bool gameLevelChangedDuringFS = false;
  bool startInFreespins = false;
  bool freeBonusButtonVisible = false;  // exists and is shown
  bool freeBonusButtonPressed = false;

  // ---- level and free coins ----
  int gameLevel = 0;
  int lastGameLevel = 0;
  TString gameLevelDesc;
  Money currentFreeCoins;

  // The maths' cap of a win threshold; none returns the amount unchanged.
  std::function<Money(const Money&)> cappedValue;
  Money capped(const Money& amount) const { return cappedValue ? cappedValue(amount) : amount; }
};

}  // namespace vt

// Free spins still owed: the record of a series' spins not yet drawn and its terms, taken back by
// a later run and played out there without the reels.
#include <cmath>

#include "app/log/Loging.h"
#include "slots/SlotsMaths.h"

namespace vt {

namespace {
bool whole(double value, double lowest, double highest) {
  return std::isfinite(value) && value == std::floor(value) && value >= lowest && value <= highest;
}
}  // namespace

bool SlotsMaths::doublesFreeSpinMultiplier(const ScreenSymbols& survey) const {
  return _inFreeSpin && survey.mainScatterOnScreen && scatterX2WinsInFreeSpins() && !stickyEnabled();
}

// A drawn screen not yet settled counts with what its settling evaluation will award.
GameMaths::PlayRecord SlotsMaths::owedPlay() const {
  const int spins = _freeSpins + (_drawSettled ? 0 : _awardOnSettling);
  if (spins <= 0) return {};
  const int multiplier = _drawSettled ? _freeSpinsWinMultiplier : _multiplierOnSettling;
  return {{OWED_FREE_SPINS, spins},
          {OWED_STAKE, _stake.value()},
          {OWED_LINES, _lines},
          {OWED_MULTIPLIER, multiplier},
          {OWED_STRIP_SET, seriesStripSet()},
          {OWED_LEVEL, gameLevel()}};
}

bool SlotsMaths::resumeOwedPlay(const RecordField& field) {
  const double level = field(OWED_LEVEL);
  const double spins = field(OWED_FREE_SPINS);
  const double stake = field(OWED_STAKE);
  const double lines = field(OWED_LINES);
  const double multiplier = field(OWED_MULTIPLIER);
  const double stripSet = field(OWED_STRIP_SET);
  if (!whole(level, 0, 1e6) || !whole(spins, 1, MAX_OWED_FREE_SPINS) || !whole(stake, 1, 1e15) ||
      !whole(lines, minLines(), _paytable->MaxLines()) || !whole(multiplier, 1, MAX_OWED_MULTIPLIER) ||
      !whole(stripSet, 0, _paytable->numReelStrips() - 1)) {
    Loging::log("A record of owed free spins that cannot be right was refused");
    return false;
  }
  // The level first: it decides the rules of the series (retriggers, multipliers) and is held
  // once the series is under way.
  GameMaths::setGameLevel(static_cast<std::int32_t>(level));
  settingsChanged();
  updateStakeSteps();
  _stake = Money(stake);
  _lines = static_cast<int>(lines);
  _freeSpins = static_cast<int>(spins);
  _freeSpinsWinMultiplier = _oldFreeSpinsWinMultiplier = static_cast<int>(multiplier);
  _freeSpinModeActive = true;
  _owedStripSet = static_cast<int>(stripSet);
  return true;
}

std::optional<GameMaths::PlayedPart> SlotsMaths::playOwedPart() {
  if (_freeSpins <= 0) return std::nullopt;
  if (++_owedSpinsPlayed > MAX_OWED_FREE_SPINS) {
    Loging::log("Owed free spins stopped after " + std::to_string(MAX_OWED_FREE_SPINS) + " spins");
    _freeSpins = 0;
    return std::nullopt;
  }
  if (!_inFreeSpin) startFreeSpinsOn(_owedStripSet.value_or(seriesStripSet()));
  // Each spin the screen plays has a maths of its own, which starts unheld.
  clearHolds();
  doFreeSpin();
  drawStops();
  const CalcWinResult& result = calcWin(false);
  if (result.progressiveWin.value() > 0) resetProgressive();
  return PlayedPart{result.winTotal, result.bonusResult, bonusStakeFor(result.winTotal)};
}

}  // namespace vt

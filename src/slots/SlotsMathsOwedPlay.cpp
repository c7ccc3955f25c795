// Free spins still owed: the record of a series' spins not yet drawn and its terms, taken back by
// a later run, whose slot screen then starts inside the series by itself and plays it out on the
// reels.
#include <cmath>

#include "slots/SlotsMaths.h"

namespace vt {

bool SlotsMaths::doublesFreeSpinMultiplier(const ScreenSymbols& survey) const {
  return _inFreeSpin && survey.mainScatterOnScreen && scatterX2WinsInFreeSpins() && !stickyEnabled();
}

// A drawn screen not yet settled counts with what its settling evaluation will award.
GameMaths::PlayRecord SlotsMaths::owedPlay() const {
  const int spins = _freeSpins + (_drawSettled ? 0 : _awardOnSettling);
  if (spins <= 0) return {};
  const int multiplier = _drawSettled ? _freeSpinsWinMultiplier : _multiplierOnSettling;
  const Money won = _drawSettled ? _freeSpinWin : _seriesWinOnSettling;
  return {{OWED_FREE_SPINS, spins},
          {OWED_STAKE, _stake.value()},
          {OWED_LINES, _lines},
          {OWED_MULTIPLIER, multiplier},
          {OWED_STRIP_SET, seriesStripSet()},
          {OWED_LEVEL, gameLevel()},
          {OWED_SERIES_WIN, won.value()}};
}

// The record has passed refusedOwedPlay: its terms are ones this game offers.
bool SlotsMaths::resumeOwedPlay(const RecordField& field) {
  if (!refusedOwedPlay(field).empty()) return false;
  // The level first: it decides the rules of the series (retriggers, multipliers) and is held
  // once the series is under way.
  GameMaths::setGameLevel(static_cast<std::int32_t>(field(OWED_LEVEL)));
  settingsChanged();
  updateStakeSteps();
  _stake = Money(field(OWED_STAKE));
  _lines = static_cast<int>(field(OWED_LINES));
  _freeSpins = static_cast<int>(field(OWED_FREE_SPINS));
  _freeSpinsWinMultiplier = _oldFreeSpinsWinMultiplier = static_cast<int>(field(OWED_MULTIPLIER));
  _freeSpinModeActive = true;
  _owedStripSet = static_cast<int>(field(OWED_STRIP_SET));
  // A record of an earlier version holds no win: the series counts on from nothing.
  const double won = field(OWED_SERIES_WIN);
  _freeSpinWin = Money(std::isnan(won) ? 0 : won);
  _startsByItself = true;
  return true;
}

}  // namespace vt

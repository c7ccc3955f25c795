// What a record of this slot game may hold: the bounds its own tables set on a series' terms, on a
// stake it hands on to a bonus game, and on the most one spin can win. A record outside them was
// not written by this game.
#include <algorithm>
#include <cmath>

#include "slots/SlotsMaths.h"
#include "slots/SlotsMathsLiveBonus.h"

namespace vt {

namespace {

bool whole(double value, double lowest, double highest) {
  return std::isfinite(value) && value == std::floor(value) && value >= lowest && value <= highest;
}

}  // namespace

template <typename Answer>
auto SlotsMaths::atLevel(std::int32_t level, const Answer& answer) {
  const std::int32_t was = gameLevel();
  GameMaths::setGameLevel(level);
  auto result = answer();
  GameMaths::setGameLevel(was);
  return result;
}

std::vector<std::int32_t> SlotsMaths::levels() const {
  std::vector<std::int32_t> all;
  const auto& table = gameLevelConfigs();
  for (std::int32_t level = 0; level < std::max(maxNumGameLevels(), 1); ++level)
    if (table.empty() || table.contains(level)) all.push_back(level);
  return all;
}

// A stake per line the player can have set: a step of a level's ladder, or a level's maximum (the
// max bet, which need not be on the ladder). The stake stays when the level drops (the maths keeps
// the bet inside no limit), so any level's.
bool SlotsMaths::stakeOfSomeLevel(double stake) {
  for (const std::int32_t level : levels()) {
    const bool offered = atLevel(level, [&] {
      const auto steps = setupStakeSteps();
      return maxStake().value() == stake ||
             std::any_of(steps.begin(), steps.end(), [&](const Money& step) { return step.value() == stake; });
    });
    if (offered) return true;
  }
  return false;
}

int SlotsMaths::mostLinesOfAnyLevel() {
  int most = 0;
  for (const std::int32_t level : levels()) most = std::max(most, atLevel(level, [&] { return maxLines(); }));
  return most;
}

Money SlotsMaths::largestStake() {
  double stake = 0;
  for (const std::int32_t level : levels()) {
    stake = std::max(stake, atLevel(level, [&] {
      const auto steps = setupStakeSteps();
      return std::max(maxStake().value(), steps.empty() ? 0 : steps.back().value());
    }));
  }
  return Money(stake * mostLinesOfAnyLevel());
}

// A level's stake goes up its ladder no further than its maximum (Bet+ shows off there, and Max Bet
// sets it), on no more than its lines.
Money SlotsMaths::largestStakeAt(std::int32_t level) {
  return atLevel(level, [&] { return maxStake() * maxLines(); });
}

bool SlotsMaths::handsOnStake(Money stake) {
  if (!stakeToBonus()) return stake.value() >= 0 && stake <= largestWin(largestStake());
  const int lines = mostLinesOfAnyLevel();
  for (int n = minLines(); n <= lines; ++n) {
    const double perLine = stake.value() / n;
    if (perLine == std::floor(perLine) && stakeOfSomeLevel(perLine)) return true;
  }
  return false;
}

int SlotsMaths::bestLinePay() const {
  int best = 0;
  const auto& table = *_paytable;
  for (int symbol = 0; symbol < table.getPayTableSymbolCount(); ++symbol)
    for (int count = 1; count <= SymbolPays::MAX_COUNT; ++count)
      best = std::max(best, table.getSymbolWins(symbol).multiplier(count));
  return best;
}

double SlotsMaths::bestScreenPays() const {
  double pays = 0;
  for (const LiveBonus& bonus : _liveBonuses)
    if (bonus.countsOnScreen) pays += *std::max_element(bonus.pays.begin(), bonus.pays.end());
  return pays;
}

// Every line paying the best pay of the table with the largest wild multiplier, every symbol that
// pays on the screen paying its best with the largest scatter multiplier, all times the largest
// multiplier a series can reach: no spin can win more. A jackpot comes on top.
Money SlotsMaths::largestWin(Money totalBet) {
  int wild = 1, scatter = 1;
  for (const std::int32_t level : levels()) {
    wild = std::max(wild, atLevel(level, [&] { return wildWinMultiplier(); }));
    const GameLevelConfig row = atLevel(level, [&] { return levelConfig(); });
    scatter = std::max({scatter, row.fsScatMult, row.fsScatMRange});
  }
  return totalBet * (bestLinePay() * wild + bestScreenPays() * scatter) * largestSeriesMultiplier();
}

// The same with the multipliers of one level.
Money SlotsMaths::largestWinAt(std::int32_t level, Money totalBet) {
  const int wild = std::max(1, atLevel(level, [&] { return wildWinMultiplier(); }));
  const GameLevelConfig row = atLevel(level, [&] { return levelConfig(); });
  const int scatter = std::max({1, row.fsScatMult, row.fsScatMRange});
  return totalBet * (bestLinePay() * wild + bestScreenPays() * scatter) * largestSeriesMultiplierAt(level);
}

int SlotsMaths::largestSeriesMultiplier() {
  int largest = 1;
  for (const std::int32_t level : levels()) largest = std::max(largest, largestSeriesMultiplierAt(level));
  return largest;
}

int SlotsMaths::largestSeriesMultiplierAt(std::int32_t level) {
  const bool doubles = atLevel(level, [&] { return scatterX2WinsInFreeSpins(); });
  return std::max(1, doubles ? MAX_OWED_MULTIPLIER : atLevel(level, [&] { return baseFreeSpinsWinMultiplier(); }));
}

// The total bet itself where the bonus game is played for it, else the spin's win.
Money SlotsMaths::largestHandedOn(std::int32_t level, Money totalBet) {
  return stakeToBonus() ? totalBet : largestWinAt(level, totalBet);
}

std::optional<GameMaths::RecordTerms> SlotsMaths::owedPlayTerms(const RecordField& field) {
  return RecordTerms{static_cast<std::int32_t>(field(OWED_LEVEL)), Money(field(OWED_STAKE) * field(OWED_LINES))};
}

std::string SlotsMaths::refusedOwedPlay(const RecordField& field) {
  const double level = field(OWED_LEVEL), spins = field(OWED_FREE_SPINS), stake = field(OWED_STAKE);
  const double lines = field(OWED_LINES), multiplier = field(OWED_MULTIPLIER), stripSet = field(OWED_STRIP_SET);
  const auto all = levels();
  if (!std::isfinite(level) || std::find(all.begin(), all.end(), level) == all.end())
    return "the series' level " + std::to_string(level) + " is no level of the game";
  const auto at = static_cast<std::int32_t>(level);
  if (!whole(lines, minLines(), mostLinesOfAnyLevel())) return "no level plays " + std::to_string(lines) + " lines";
  if (!std::isfinite(stake) || !stakeOfSomeLevel(stake)) return "the stake " + std::to_string(stake) + " is not one the game offers";
  // Without retriggers a series is never longer than one award; with them, as long as a record may be.
  const bool retriggers = atLevel(at, [&] { return respinTrigger(); });
  if (!whole(spins, 1, retriggers ? MAX_OWED_FREE_SPINS : largestAward()))
    return std::to_string(spins) + " free spins cannot be owed at level " + std::to_string(at);
  const int base = atLevel(at, [&] { return baseFreeSpinsWinMultiplier(); });
  const bool doubles = atLevel(at, [&] { return scatterX2WinsInFreeSpins(); });
  bool reachable = multiplier == base;
  for (double m = base * 2.0; doubles && m <= MAX_OWED_MULTIPLIER; m *= 2) reachable = reachable || multiplier == m;
  if (!reachable) return "the multiplier " + std::to_string(multiplier) + " cannot be reached at level " + std::to_string(at);
  // What the series has won so far: an amount (none in a record of an earlier version).
  if (const double won = field(OWED_SERIES_WIN); !std::isnan(won) && !whole(won, 0, Money::MAX_EXACT_CENTS))
    return "the series' win " + std::to_string(won) + " is not an amount of money";
  // The free-spin set, or the sticky set on a machine with sticky symbols.
  const bool sticky = !_paytable->getStickySyms().empty() && stripSet == _paytable->stickyReelId();
  if (stripSet != _paytable->freeSpinReelId() && !sticky)
    return "free spins are not played on strip set " + std::to_string(stripSet);
  return {};
}

int SlotsMaths::largestAward() const {
  int largest = 0;
  for (const int award : _paytable->lineFreeSpins()) largest = std::max(largest, award);
  for (int id = 0; id < _paytable->numOfBonusSymbols(); ++id)
    for (const int award : _paytable->freeSpinsOf(id)) largest = std::max(largest, award);
  return largest;
}

}  // namespace vt

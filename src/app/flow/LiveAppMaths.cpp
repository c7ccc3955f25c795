#include "app/flow/LiveAppMaths.h"

#include <cmath>

#include "app/log/Loging.h"
#include "app/store/DataStore.h"
#include "platform/core/Random.h"

namespace vt {

LiveAppMaths::LiveAppMaths(double initialBalance, std::shared_ptr<DataStore> data)
    : AppMaths("MainSlots", initialBalance, std::move(data)), _gameToMaths(screenFactories()) {}

void LiveAppMaths::setMathsFactory(const std::string& game, MathsFactory factory) {
  _gameToMaths[game] = std::move(factory);
}

const GameFlowRow* LiveAppMaths::resultsForGame(const std::string& game) const {
  const auto& table = flowTable();
  const auto found = table.find(game);
  return found == table.end() ? nullptr : &found->second;
}

std::shared_ptr<GameMaths> LiveAppMaths::createMaths(const std::string& game, Money balance, Money bonus) {
  const auto found = _gameToMaths.find(game);
  if (found == _gameToMaths.end() || !found->second) Loging::fail("No maths factory for game " + game);
  return found->second(balance, bonus);
}

void LiveAppMaths::updateFakeJackpot() {
  const auto& current = maths();
  if (!current || current->freeSpinModeActive()) return;
  const double totalBet = current->slotTotalBet().value_or(Money::zero).value();
  const std::vector<Money> jackpots = current->progressiveJackpots();
  for (std::size_t i = 0; i < jackpots.size(); ++i) {
    double increment = std::floor(Random::shared().next() * largestDrift(Money(totalBet)).value() + 0.5);
    if (!betSinceLastPoll()) increment = std::floor(0.1 * increment + 0.5);
    current->updateProgressive(jackpots[i] + Money(increment), POLL_INTERVAL, static_cast<std::int32_t>(i));
  }
  // The drift goes out with the next write, and never during a round: from the draw of a
  // jackpot until its booking the pool in memory is the one being paid, and the round's own
  // record (which starts the pool again) must not be overwritten by it.
  if (data() && !isInBet() && !current->progressiveJackpots().empty())
    data()->stage({{PROGRESSIVE_KEY, current->progressiveJackpots()[0].value()}});
}

}  // namespace vt
